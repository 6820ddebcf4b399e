#pragma once
// One equipment slot of the wardrobe (helmet, armour, legs, main hand, off hand, accessory): its
// candidate items in ranking order, the equipped item and its quality (0..5), a lock and three
// jewel sockets. A locked slot keeps its item, quality and sockets through filter ranking,
// clearing and global quality changes; only the detail pages and applying a code change it.
// The slot owns its items and sockets; the widgets belong to the wardrobe's scene object.
#include "planner/Item.h"
#include "planner/ItemJewelSlot.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

struct ItemFromCode;
class Jewel;

class ItemType {
public:
    static constexpr int kJewelSlotCount = 3;

    explicit ItemType(int type) : mType(type) {}

    /// The items under the slot, in scene order (a position becomes an id at OnStart); replaces
    /// any the slot had. Content, before OnStart.
    void SetItems(std::vector<std::unique_ptr<Item>> items);
    /// Set-up: cleared, sockets cleared, the items of the slot's kind become the candidates with
    /// their scene position as id (an item of another kind is left out), lock marker hidden.
    void OnStart();

    /// Unless locked: nothing equipped, quality = the global quality. Sockets are not touched.
    void Clear();
    /// Unless locked (or forced): `newQuality` (when not negative) becomes the slot's quality;
    /// the frame follows.
    void OnQualityChanged(int newQuality, bool isForce);
    void OnLocked(bool isLocked);
    /// Unlocks the slot and its three sockets.
    void UnLockWithJewels();
    /// Fills socket `slotId` with `jewel` unless the slot is locked (or forced); a slot without
    /// an item gets an empty socket unless forced. A locked socket keeps its jewel.
    void SetJewel(Jewel* jewel, int slotId, bool isForce);
    /// Equips the candidate at position `id` (none for -1 or past the end). From the filter,
    /// position 0 is equipped only while its score is above 0. Recomputes when `isRecalc`. Works
    /// on a locked slot too (the item page browses locked slots).
    void OnItemsChanged(int id, bool isRecalc, bool isFromFilter);
    /// Unless locked: ranks the candidates by the filter (exchange sort, best first) and equips
    /// the best one when its score is above 0.
    void ApplyFilter();
    /// Applies one parsed code slot to a slot already unlocked, cleared and emptied: the named
    /// item moves to position 0 and is equipped with its quality, lock and jewels. An id that names
    /// no item leaves the slot empty. No recompute.
    void OnItemsChangedFromCode(const ItemFromCode& pattern);
    /// The item with id `itemId`; nullptr for a negative id or no match.
    Item* GetItem(int itemId) const;
    /// The equipped item's bonuses at the slot's quality; empty without an item.
    const ItemProperties& GetParams() const;
    /// Opens the item page for this slot.
    void Select(bool isCanEdit);

    /// Shows the slot's frame, item picture and kind name.
    void Refresh();

    int mType;
    QPointer<QWidget> mSlot;
    /// Shows the equipped item's picture.
    QPointer<QLabel> mItemImage;
    QPointer<QWidget> mLock;
    /// Shows the kind's name.
    QPointer<QLabel> mCaption;
    std::vector<Item*> mItems;
    Item* mSelectedItem = nullptr;
    int mSelectedCounter = -1;
    bool mLocked = false;
    int mQuality = 4;
    std::array<ItemJewelSlot, kJewelSlotCount> mJewelSlots;

private:
    /// Nothing equipped, the global quality; the widgets are not touched.
    void Unequip();

    std::vector<std::unique_ptr<Item>> mOwnedItems;
};
