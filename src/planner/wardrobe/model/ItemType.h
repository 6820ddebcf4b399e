#pragma once
// One equipment slot of the wardrobe (helmet, armour, legs, main hand, off hand, accessory): its
// candidate items in ranking order, the equipped item and its quality (0..5), a lock and three
// jewel sockets. A locked slot keeps its item, quality and sockets through filter ranking,
// clearing and global quality changes; only the detail pages and applying a code change it.
// The slot owns its items and sockets. It knows no widget: its view subscribes to `mOnChanged`,
// and the caller of an operation recomputes the totals.
#include "planner/model/ExchangeSort.h"
#include "planner/model/Fill.h"
#include "planner/model/Filter.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/ItemJewelSlot.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

struct ItemFromCode;
class Jewel;

/// Who equips: the filter equips its best candidate only while it scores above 0.
enum class EquipFrom { User, Filter };

class ItemType {
public:
    static constexpr int kJewelSlotCount = 3;

    explicit ItemType(int type) : mType(type) {}

    /// The items under the slot, in content order (a position becomes an id at OnStart);
    /// replaces any the slot had. Content, before OnStart.
    void SetItems(std::vector<std::unique_ptr<Item>> items);
    /// Set-up: cleared, sockets cleared, the items of the slot's kind become the candidates with
    /// their content position as id (an item of another kind is left out).
    void OnStart(int globalQuality);

    /// Unless locked: nothing equipped, quality = `globalQuality`. Sockets are not touched.
    void Clear(int globalQuality);
    /// Unless locked (or forced): `newQuality` (when not negative) becomes the slot's quality.
    void OnQualityChanged(int newQuality, Fill fill);
    void OnLocked(bool isLocked);
    /// Unlocks the slot and its three sockets.
    void UnLockWithJewels();
    /// Fills socket `slotId` with `jewel` unless the slot is locked (or forced); a slot without
    /// an item gets an empty socket unless forced. A locked socket keeps its jewel. Filled
    /// sockets take `globalQuality` (at most gold).
    void SetJewel(Jewel* jewel, int slotId, Fill fill, int globalQuality);
    /// Equips the candidate at position `id` (none for -1 or past the end). From the filter,
    /// position 0 is equipped only while its score is above 0. Works on a locked slot too (the
    /// item page browses locked slots).
    void OnItemsChanged(int id, EquipFrom from);
    /// Unless locked: ranks the candidates by `filter` (exchange sort, best first) for a player
    /// of `playerLevel` and equips the best one when its score is above 0.
    void ApplyFilter(const Filter& filter, int playerLevel, int globalQuality);
    /// Applies one parsed code slot to a slot already unlocked, cleared and emptied: the named
    /// item moves to position 0 and is equipped with its quality, lock and jewels; what the code
    /// leaves out takes `globalQuality`. An id that names no item leaves the slot empty.
    void OnItemsChangedFromCode(const ItemFromCode& pattern, int globalQuality);
    /// The item with id `itemId`; nullptr for a negative id or no match.
    Item* GetItem(int itemId) const;
    /// The equipped item's bonuses at the slot's quality; empty without an item.
    const ItemProperties& GetParams() const;

    /// Tells the slot's view that its state changed.
    void Refresh() const;

    int mType;
    std::vector<Item*> mItems;
    Item* mSelectedItem = nullptr;
    int mSelectedCounter = -1;
    bool mLocked = false;
    int mQuality = 4;
    std::array<ItemJewelSlot, kJewelSlotCount> mJewelSlots;
    /// Called after every change of item, quality or lock.
    std::function<void()> mOnChanged;

private:
    /// Nothing equipped, `globalQuality`; the view is not told.
    void Unequip(int globalQuality);

    std::vector<std::unique_ptr<Item>> mOwnedItems;
};
