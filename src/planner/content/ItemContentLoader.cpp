/*
 * Builds the item catalogue from JSON, all or nothing. ParseItemCatalogue takes the list of slots
 * and hands each entry to ParseSlot, which finds the slot's type, marks it in the shared `seen`
 * array and appends the records that ParseItem makes. The first problem at any level is passed up
 * as text and ends the parse. Slots may come in any order, but items may not: an item's position
 * in its list is its id.
 */
#include "planner/content/ItemContentLoader.h"

#include "planner/content/EntryReader.h"
#include "planner/content/PictureNames.h"

#include <QJsonArray>
#include <QJsonObject>
#include <limits>

namespace {

// An equipment code writes an empty slot as FF, which reads as id 255: a slot may hold ids 0..254.
constexpr int32_t MaxItemsPerSlot = 255;
constexpr int32_t MinLevel = 1;
constexpr int32_t MaxLevel = 60;

// Names a slot by its type, for problems found once the type is known. Until then ParseSlot can
// only name the entry by its position in the list.
QString SlotPlace(const QString& fileName, EnumItemType type) {
    return QStringLiteral("%1: slot %2").arg(fileName, QLatin1String(ItemTypeName(type)));
}

ContentResult<ItemRecord> ParseItem(const QJsonValue& value, EnumItemType type, int32_t position,
                                    const QString& fileName) {
    const EntryPlace where = [&fileName, position, type] {
        return QStringLiteral("%1: item %2 (slot %3)")
            .arg(fileName)
            .arg(position)
            .arg(QLatin1String(ItemTypeName(type)));
    };
    if (!value.isObject()) {
        return ContentResult<ItemRecord>::Failure(where() + QStringLiteral(": must be an object"));
    }
    EntryReader entry(value.toObject(), where);
    ItemRecord item;
    item.mType = type;
    item.mId = entry.Number(QStringLiteral("id"), 0, MaxItemsPerSlot - 1);
    // Requiring id and position to match rules out duplicates and gaps in one test: an id 5 at
    // position 4 fails, whether or not another 5 follows. The records of a slot can therefore be
    // indexed by id.
    if (!entry.Failed() && item.mId != position) {
        entry.Fail(
            QStringLiteral("id %1 where %2 was expected: an id is the item's position in its "
                           "slot, so items are only ever added at the end")
                .arg(item.mId)
                .arg(position));
    }
    item.mNameId = entry.Number(QStringLiteral("name"), 0, std::numeric_limits<int32_t>::max());
    item.mSet = static_cast<EnumItemSet>(entry.Number(QStringLiteral("set"), 0, ItemSetCount - 1));
    item.mLevel = entry.Number(QStringLiteral("level"), MinLevel, MaxLevel);
    item.mIsDonate = entry.Flag(QStringLiteral("donate"));
    // Read leniently: content from before item pictures, or naming a picture this build lacks,
    // still loads and shows the slot's plain picture.
    item.mPicture =
        entry.OptionalNumber(QStringLiteral("picture"), 0, ItemPictureCount(type) - 1, 0);
    item.mParams = entry.BonusLists<ItemQualityCount>(QStringLiteral("bonuses"));
    // One check covers all the reads above. After a failure the fields hold defaults, such as set
    // 0 or level 1, so the record must not be used before this point.
    if (entry.Failed()) {
        return ContentResult<ItemRecord>::Failure(entry.Error());
    }
    return ContentResult<ItemRecord>::Success(std::move(item));
}

/// Reads one slot object into `catalogue`; returns the problem, empty when none.
QString ParseSlot(const QJsonValue& value, qsizetype position, const QString& fileName,
                  std::array<bool, static_cast<std::size_t>(EnumItemType::COUNT)>& seen,
                  ItemCatalogue& catalogue) {
    const QString where = QStringLiteral("%1: slot entry %2").arg(fileName).arg(position);
    if (!value.isObject()) {
        return where + QStringLiteral(": must be an object");
    }
    EntryReader slot(value.toObject(), where);
    // On a bad type the cast value is just the default 0; it is not used as an index until the
    // check below has passed.
    const auto type = static_cast<EnumItemType>(
        slot.Number(QStringLiteral("type"), 0, static_cast<int32_t>(EnumItemType::COUNT) - 1));
    const QJsonArray items = slot.List(QStringLiteral("items"));
    if (slot.Failed()) {
        return slot.Error();
    }
    const auto index = static_cast<std::size_t>(type);
    // Tested before any item is read, so a repeated slot cannot append to the records of the first
    // one.
    if (seen[index]) {
        return SlotPlace(fileName, type) + QStringLiteral(" appears twice");
    }
    seen[index] = true;
    // Exactly 255 items still fit, with ids 0..254. Checking the size first also keeps every
    // position within the id range that ParseItem accepts.
    if (items.size() > MaxItemsPerSlot) {
        return SlotPlace(fileName, type) +
               QStringLiteral(": %1 items, at most %2 fit in an equipment code")
                   .arg(items.size())
                   .arg(MaxItemsPerSlot);
    }
    std::vector<ItemRecord>& records = catalogue.mSlots[index];
    for (qsizetype i = 0; i < items.size(); ++i) {
        ContentResult<ItemRecord> item =
            ParseItem(items.at(i), type, static_cast<int32_t>(i), fileName);
        if (!item.IsOk()) {
            // Items read before this one stay in `catalogue`; that does no harm, because the
            // caller drops the whole catalogue on a problem.
            return item.Error();
        }
        records.push_back(item.TakeValue());
    }
    return {};
}

} // namespace

ContentResult<ItemCatalogue> ParseItemCatalogue(const QByteArray& json, const QString& fileName) {
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, QStringLiteral("slots"));
    if (!list.IsOk()) {
        return ContentResult<ItemCatalogue>::Failure(list.Error());
    }
    const QJsonArray& slotEntries = list.Value();
    ItemCatalogue catalogue;
    // The braces set every flag to false; ParseSlot relies on that to spot repeats, and the loop
    // at the end to spot gaps.
    std::array<bool, static_cast<std::size_t>(EnumItemType::COUNT)> seen{};
    for (qsizetype i = 0; i < slotEntries.size(); ++i) {
        const QString problem = ParseSlot(slotEntries.at(i), i, fileName, seen, catalogue);
        if (!problem.isEmpty()) {
            return ContentResult<ItemCatalogue>::Failure(problem);
        }
    }
    // Extra entries have already failed as repeats or unknown types, so only absent slots are left
    // to find. The one with the lowest type value is reported.
    for (std::size_t k = 0; k < seen.size(); ++k) {
        if (!seen[k]) {
            return ContentResult<ItemCatalogue>::Failure(
                SlotPlace(fileName, static_cast<EnumItemType>(k)) + QStringLiteral(" missing"));
        }
    }
    return ContentResult<ItemCatalogue>::Success(std::move(catalogue));
}

ContentResult<ItemCatalogue> LoadItemCatalogue(const QString& path) {
    // ParseItemCatalogue receives only the file name part of the path, so messages read the same
    // whichever folder the file came from.
    return LoadContentFile<ItemCatalogue>(path, ParseItemCatalogue);
}
