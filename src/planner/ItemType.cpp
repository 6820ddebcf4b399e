/*
 * Ranks one slot's candidate items, equips one of them and keeps the widgets in step. The
 * candidates in mItems are raw pointers to items held by mOwnedItems; ranking changes their order
 * but not their ids. A filter run or an applied code first brings the wanted item to position 0,
 * then calls OnItemsChanged, which sets the selection and redraws through Refresh. SetItems has to
 * run before OnStart, which builds the candidate list.
 */
#include "planner/ItemType.h"

#include "localisation/LocalizeManager.h"
#include "planner/GuiPageItemInfo.h"
#include "planner/GuiPageWardrobe.h"
#include "planner/ItemFromCode.h"
#include "planner/Pictures.h"

void ItemType::SetItems(std::vector<std::unique_ptr<Item>> items) {
    // The raw pointers go first, because replacing mOwnedItems destroys the items they point to.
    mItems.clear();
    mSelectedItem = nullptr;
    mSelectedCounter = -1;
    mOwnedItems = std::move(items);
}

void ItemType::OnStart() {
    Clear();
    for (ItemJewelSlot& socket : mJewelSlots) {
        socket.Clear();
    }
    mItems.clear();
    // The id counts skipped items too: with kinds 0, 1, 0 a slot of kind 0 gets ids 0 and 2.
    for (std::size_t p = 0; p < mOwnedItems.size(); ++p) {
        Item* item = mOwnedItems[p].get();
        if (item->mType == mType) {
            item->Init(this, static_cast<int>(p));
            mItems.push_back(item);
        }
    }
    if (mLock) {
        mLock->hide();
    }
}

void ItemType::Clear() {
    if (mLocked) {
        return;
    }
    Unequip();
    Refresh();
}

void ItemType::Unequip() {
    mSelectedCounter = -1;
    mQuality = GuiPageWardrobe::sGlobalQuality;
    mSelectedItem = nullptr;
}

void ItemType::OnQualityChanged(int newQuality, bool isForce) {
    if (mLocked && !isForce) {
        return;
    }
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
    if (mLock) {
        mLock->setVisible(isLocked);
    }
}

void ItemType::UnLockWithJewels() {
    mLocked = false;
    if (mLock) {
        mLock->hide();
    }
    for (ItemJewelSlot& socket : mJewelSlots) {
        socket.OnLocked(false);
    }
}

void ItemType::SetJewel(Jewel* jewel, int slotId, bool isForce) {
    if (mLocked && !isForce) {
        return;
    }
    // An unforced call on a slot without an item still goes on, with nullptr, so it empties the
    // socket instead of leaving it as it was.
    if (!mSelectedItem && !isForce) {
        jewel = nullptr;
    }
    mJewelSlots[static_cast<std::size_t>(slotId)].SetJewel(jewel);
}

void ItemType::OnItemsChanged(int id, bool isRecalc, bool isFromFilter) {
    mSelectedItem = nullptr;
    const bool inRange = id >= 0 && id < static_cast<int>(mItems.size());
    // The range test comes first, so mItems[0] exists when its score is read. With a score of 0 at
    // position 0, the filter equips nothing, while a choice by hand still equips it.
    if (inRange && (id != 0 || !isFromFilter || mItems[0]->mImportance > 0.0f)) {
        mSelectedItem = mItems[static_cast<std::size_t>(id)];
        mSelectedCounter = id;
    } else {
        mSelectedCounter = -1;
    }
    // The picture follows the change even on a locked slot (the item page edits locked slots).
    Refresh();
    if (isRecalc) {
        GuiPageWardrobe::RecalcTotals();
    }
}

void ItemType::ApplyFilter() {
    if (mLocked) {
        return;
    }
    // Shown once, after ranking: a slot that keeps its item keeps its frame without a flicker.
    Unequip();
    if (mItems.empty()) {
        Refresh();
        return;
    }
    // Unequip has just set mQuality to the global quality, so the scores are taken at that
    // quality.
    for (Item* item : mItems) {
        item->ApplyFilter(mQuality);
    }
    // Exchange sort, as the ranking has always been done: equal scores need not keep their order.
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        // After each pass position i holds the best score left: 1, 3, 2 becomes 3, 1, 2 and then
        // 3, 2, 1.
        for (std::size_t j = i + 1; j < mItems.size(); ++j) {
            if (mItems[j]->mImportance > mItems[i]->mImportance) {
                std::swap(mItems[i], mItems[j]);
            }
        }
    }
    OnItemsChanged(0, false, true);
}

void ItemType::OnItemsChangedFromCode(const ItemFromCode& pattern) {
    if (pattern.mId < 0) {
        OnItemsChanged(-1, false, true);
        return;
    }
    bool found = false;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        if (!found && mItems[i]->mId == pattern.mId) {
            // The item displaced from position 0 was already visited and has score 0, so moving it
            // to i skips nothing.
            std::swap(mItems[0], mItems[i]);
            // A score above 0 is what lets OnItemsChanged equip position 0 when called as from the
            // filter.
            mItems[0]->mImportance = 1.0f;
            found = true;
            mQuality = pattern.mQuality >= 0 ? pattern.mQuality : GuiPageWardrobe::sGlobalQuality;
            OnLocked(pattern.mIsLock);
        } else {
            mItems[i]->mImportance = 0.0f;
        }
    }
    OnItemsChanged(found ? 0 : -1, false, true);
    if (!found) {
        return;
    }
    for (std::size_t k = 0; k < mJewelSlots.size(); ++k) {
        if (!pattern.mJewels[k]) {
            continue;
        }
        // Forced, because the slot may just have been locked by the code. The socket's own lock
        // comes last, since a locked socket keeps its jewel.
        SetJewel(pattern.mJewels[k], static_cast<int>(k), true);
        const int quality = pattern.mJewelsQuality[k];
        mJewelSlots[k].SetQuality(quality >= 0 ? quality : GuiPageWardrobe::sGlobalQuality);
        mJewelSlots[k].OnLocked(pattern.mJewelsLocked[k]);
    }
}

Item* ItemType::GetItem(int itemId) const {
    if (itemId < 0) {
        return nullptr;
    }
    // Searched by id, not by position, as ranking reorders the list.
    for (Item* item : mItems) {
        if (item->mId == itemId) {
            return item;
        }
    }
    return nullptr;
}

const ItemProperties& ItemType::GetParams() const {
    // Static, so the returned reference stays valid after the call.
    static const ItemProperties kNothing;
    return mSelectedItem ? mSelectedItem->GetParams(mQuality) : kNothing;
}

void ItemType::Select(bool isCanEdit) {
    if (!mSelectedItem) {
        mSelectedCounter = -1;
    }
    GuiPageItemInfo::Instance->Select(this, isCanEdit);
}

void ItemType::Refresh() {
    if (mCaption) {
        LocalizeManager::FixArabic(mCaption, LocalizeManager::GetItemType(mType));
    }
    pictures::ShowItem(mSlot, mItemImage, mSelectedItem, mQuality, mType);
}
