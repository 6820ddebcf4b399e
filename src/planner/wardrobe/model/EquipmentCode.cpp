/*
 * Turns slots into equipment code text and back. AppendSlot writes one slot, and Read splits a
 * whole code on ":" and passes each chunk to ReadSlot, which in turn passes its socket chunks to
 * ReadSocket. Parsing touches no slot: the results go into ItemFromCode values, where -1 marks
 * what the text did not give, and the caller applies them.
 */
#include "planner/wardrobe/model/EquipmentCode.h"

#include "planner/model/CodeFields.h"
#include "planner/wardrobe/model/ItemType.h"
#include "planner/wardrobe/model/Jewel.h"

#include <QStringList>

namespace EquipmentCode {

namespace {
using code_fields::Flag;
using code_fields::ReadFlag;
using code_fields::ReadInRange;

// Kinds 0 to 32 are accepted on reading. AppendSlot writes a jewel's kind unchecked, so content
// with a higher kind needs this raised, or its jewels are dropped when the code is read back.
constexpr int kJewelKindCount = 33;

void ReadSocket(const QString& chunk, int socket, const JewelLookup& jewelOfKind,
                ItemFromCode& slot) {
    // Splitting keeps empty parts and yields at least one, so parts[0] exists even for an empty
    // chunk.
    const QStringList parts = chunk.split(u'@');
    const std::optional<int> kind = ReadInRange(parts[0], 0, kJewelKindCount - 1);
    Jewel* jewel = kind ? jewelOfKind(*kind) : nullptr;
    // Without a jewel the socket's quality and lock are dropped as well, so the socket keeps its
    // "not given" defaults.
    if (!jewel) {
        return;
    }
    const auto k = static_cast<std::size_t>(socket);
    slot.mJewels[k] = jewel;
    if (parts.size() > 1) {
        slot.mJewelsQuality[k] = ReadInRange(parts[1], 0, Jewel::sQualityCount - 1).value_or(-1);
    }
    if (parts.size() > 2) {
        slot.mJewelsLocked[k] = ReadFlag(parts[2]);
    }
}

ItemFromCode ReadSlot(const QString& chunk, int itemCount, const JewelLookup& jewelOfKind) {
    ItemFromCode slot;
    const QStringList pieces = chunk.split(u'.');
    const QStringList head = pieces[0].split(u'@');
    const std::optional<int> id = code_fields::ReadHexId(head[0]);
    if (!id || *id < 0 || *id >= itemCount) {
        return slot;
    }
    slot.mId = *id;
    if (head.size() > 1) {
        slot.mQuality = ReadInRange(head[1], 0, Item::sQualityCount - 1).value_or(-1);
    }
    for (int socket = 0; socket < ItemType::kJewelSlotCount; ++socket) {
        const qsizetype piece = socket + 1;
        if (piece < pieces.size() && !pieces[piece].isEmpty()) {
            ReadSocket(pieces[piece], socket, jewelOfKind, slot);
        }
    }
    if (pieces.size() > 4) {
        slot.mIsLock = ReadFlag(pieces[4]);
    }
    return slot;
}

} // namespace

void AppendSlot(QString& code, const ItemType& slot) {
    if (!slot.mSelectedItem) {
        code += QStringLiteral("FF");
        return;
    }
    code_fields::AppendHexId(code, slot.mSelectedItem->mId);
    code += u'@';
    code += QString::number(slot.mQuality);
    code += u'.';
    for (const ItemJewelSlot& socket : slot.mJewelSlots) {
        if (socket.mSelectedJewel) {
            code += QString::number(socket.mSelectedJewel->mType);
            code += u'@';
            code += QString::number(socket.mQuality);
            code += u'@';
            code += Flag(socket.mIsLocked);
        }
        // Written for an empty socket too, since the reader finds sockets and lock by counting
        // dots.
        code += u'.';
    }
    code += Flag(slot.mLocked);
}

std::optional<Slots> Read(const QString& code, const std::array<int, kSlotCount>& itemCounts,
                          const JewelLookup& jewelOfKind) {
    if (code.isEmpty()) {
        return std::nullopt;
    }
    const QStringList chunks = code.split(u':');
    if (chunks.size() != kSlotCount) {
        return std::nullopt;
    }
    Slots parsed;
    for (std::size_t k = 0; k < parsed.size(); ++k) {
        parsed[k] = ReadSlot(chunks[static_cast<qsizetype>(k)], itemCounts[k], jewelOfKind);
    }
    return parsed;
}

} // namespace EquipmentCode
