/*
 * Keeps one slot's candidates in ranking order and decides which of them is equipped. SetItems
 * takes ownership and OnStart fills mItems from the owned items. After that, ApplyFilter and
 * OnItemsChangedFromCode each bring their choice to position 0 and let OnItemsChanged select it.
 * Positions in mItems move with the ranking while an item's mId stays, so the two must not be
 * mixed up.
 */
#include "planner/wardrobe/model/ItemType.h"

#include "planner/wardrobe/model/ItemFromCode.h"

void ItemType::SetItems(std::vector<std::unique_ptr<Item>> items) {
    // The raw pointers go before the items they point to are destroyed. The slot then has no
    // candidates until OnStart.
    mItems.clear();
    mSelectedItem = nullptr;
    mSelectedCounter = -1;
    mOwnedItems = std::move(items);
}

void ItemType::OnStart(int globalQuality) {
    Clear(globalQuality);
    for (ItemJewelSlot& socket : mJewelSlots) {
        socket.Clear(globalQuality);
    }
    mItems.clear();
    for (std::size_t p = 0; p < mOwnedItems.size(); ++p) {
        Item* item = mOwnedItems[p].get();
        if (item->mType == mType) {
            // The id is the position among the owned items, so an item that is left out still uses
            // up its number.
            item->Init(this, static_cast<int>(p));
            mItems.push_back(item);
        }
    }
    Refresh();
}

void ItemType::Clear(int globalQuality) {
    if (mLocked) {
        return;
    }
    Unequip(globalQuality);
    Refresh();
}

void ItemType::Unequip(int globalQuality) {
    mSelectedCounter = -1;
    mQuality = globalQuality;
    mSelectedItem = nullptr;
}

void ItemType::OnQualityChanged(int newQuality, Fill fill) {
    if (mLocked && fill == Fill::Automatic) {
        return;
    }
    // A negative value keeps the current quality, and one above 5 becomes 5.
    if (newQuality >= 0) {
        mQuality = std::min(newQuality, Item::sQualityCount - 1);
    }
    Refresh();
}

void ItemType::OnLocked(bool isLocked) {
    if (isLocked == mLocked) {
        return;
    }
    mLocked = isLocked;
    Refresh();
}

void ItemType::UnLockWithJewels() {
    mLocked = false;
    for (ItemJewelSlot& socket : mJewelSlots) {
        socket.OnLocked(false);
    }
    Refresh();
}

void ItemType::SetJewel(Jewel* jewel, int slotId, Fill fill, int globalQuality) {
    if (mLocked && fill == Fill::Automatic) {
        return;
    }
    if (!mSelectedItem && fill == Fill::Automatic) {
        jewel = nullptr;
    }
    mJewelSlots[static_cast<std::size_t>(slotId)].SetJewel(jewel, globalQuality);
}

void ItemType::OnItemsChanged(int id, EquipFrom from) {
    mSelectedItem = nullptr;
    const bool inRange = id >= 0 && id < static_cast<int>(mItems.size());
    // The score test guards position 0 alone, where the ranking puts its best candidate; a best
    // score of 0 therefore equips nothing. A user's pick of position 0 skips the test.
    if (inRange && (id != 0 || from == EquipFrom::User || mItems[0]->mImportance > 0.0f)) {
        mSelectedItem = mItems[static_cast<std::size_t>(id)];
        mSelectedCounter = id;
    } else {
        mSelectedCounter = -1;
    }
    // The picture follows the change even on a locked slot (the item page edits locked slots).
    Refresh();
}

void ItemType::ApplyFilter(const Filter& filter, int playerLevel, int globalQuality) {
    if (mLocked) {
        return;
    }
    // Shown once, after ranking: a slot that keeps its item keeps its frame without a flicker.
    Unequip(globalQuality);
    if (mItems.empty()) {
        Refresh();
        return;
    }
    // Unequip has just set mQuality, so the candidates are scored at the global quality, not at
    // the one the slot had before.
    for (Item* item : mItems) {
        item->ApplyFilter(filter, mQuality, playerLevel);
    }
    // Exchange sort, as the ranking has always been done: equal scores need not keep their order.
    ExchangeSortByImportance(mItems);
    OnItemsChanged(0, EquipFrom::Filter);
}

void ItemType::OnItemsChangedFromCode(const ItemFromCode& pattern, int globalQuality) {
    if (pattern.mId < 0) {
        OnItemsChanged(-1, EquipFrom::Filter);
        return;
    }
    bool found = false;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        if (!found && mItems[i]->mId == pattern.mId) {
            std::swap(mItems[0], mItems[i]);
            // A score above 0 is needed for OnItemsChanged to accept position 0 from the filter.
            // If the named item is at position 3, it trades places with the item at 0, whose score
            // was already zeroed in the first pass of the loop.
            mItems[0]->mImportance = 1.0f;
            found = true;
            mQuality = pattern.mQuality >= 0 ? pattern.mQuality : globalQuality;
            mLocked = pattern.mIsLock;
        } else {
            mItems[i]->mImportance = 0.0f;
        }
    }
    OnItemsChanged(found ? 0 : -1, EquipFrom::Filter);
    if (!found) {
        return;
    }
    for (std::size_t k = 0; k < mJewelSlots.size(); ++k) {
        // A socket the code gives no jewel is left as it is, which is why the caller empties the
        // sockets beforehand.
        if (!pattern.mJewels[k]) {
            continue;
        }
        // SetJewel also resets the quality to the global one, so the code's quality has to follow
        // it. The lock comes last, because a locked socket would refuse the jewel.
        SetJewel(pattern.mJewels[k], static_cast<int>(k), Fill::Forced, globalQuality);
        const int quality = pattern.mJewelsQuality[k];
        mJewelSlots[k].SetQuality(quality >= 0 ? quality : globalQuality);
        mJewelSlots[k].OnLocked(pattern.mJewelsLocked[k]);
    }
}

Item* ItemType::GetItem(int itemId) const {
    if (itemId < 0) {
        return nullptr;
    }
    for (Item* item : mItems) {
        if (item->mId == itemId) {
            return item;
        }
    }
    return nullptr;
}

const ItemProperties& ItemType::GetParams() const {
    static const ItemProperties kNothing;
    return mSelectedItem ? mSelectedItem->GetParams(mQuality) : kNothing;
}

void ItemType::Refresh() const {
    if (mOnChanged) {
        mOnChanged();
    }
}
