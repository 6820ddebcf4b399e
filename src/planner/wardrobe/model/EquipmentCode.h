#pragma once
// The equipment code: the wardrobe's state as text, six slot chunks (helmet .. accessory) joined by
// ":". An empty slot is "FF"; a slot with an item is its id in upper-case hexadecimal (at least two
// digits), "@", its quality, ".", three socket chunks and its lock flag ("1" or "0"). A socket
// chunk is "." when empty, else jewel kind "@" quality "@" lock ".". Example:
//   0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF
// Reading is lenient: every field is optional and a bad field is ignored; only a text that is
// empty or has other than six chunks is refused as a whole.
#include "planner/wardrobe/model/ItemFromCode.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class ItemType;

namespace EquipmentCode {

constexpr int kSlotCount = 6;
using Slots = std::array<ItemFromCode, kSlotCount>;
/// The jewel of a kind (the first in ranking order), nullptr when none has it.
using JewelLookup = std::function<Jewel*(int kind)>;

/// Appends the chunk of `slot` (without the separator).
void AppendSlot(QString& code, const ItemType& slot);

/// Reads `code` against slots holding `itemCounts[k]` items: ids at or past the count, negative
/// or unreadable leave the slot empty; qualities outside 0..5 (jewels 0..4) and jewel kinds
/// outside 0..32 or without a jewel are ignored. Nothing for an empty text or a chunk count
/// other than six.
std::optional<Slots> Read(const QString& code, const std::array<int, kSlotCount>& itemCounts,
                          const JewelLookup& jewelOfKind);

} // namespace EquipmentCode
