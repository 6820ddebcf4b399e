/*
 * Shows one wardrobe slot in detail and lets the user change its item, quality, jewels and lock.
 * Select stores the slot and the edit right, and Refresh redraws the page from the slot, so Select
 * has to come before the handlers that use it. Item and quality edits go to the model, then
 * through OnEquipmentEdited for the recompute, and end in Refresh. Hovering a candidate is
 * different: it works on a copy of the build and leaves the slot as it is.
 */
#include "planner/wardrobe/GuiPageItemInfo.h"

#include "gui/GuiSound.h"
#include "gui/QualityHelper.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/DetailWidgets.h"
#include "planner/Pictures.h"
#include "planner/wardrobe/EquipmentPlanner.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"
#include "planner/wardrobe/model/ItemType.h"
#include "planner/wardrobe/model/Jewel.h"
#include "shell/Player.h"

using detail_widgets::SetCheckedSilently;
using detail_widgets::SetShown;

void GuiPageItemInfo::Init() {
    Register(this);
    GuiPage::Init();
}

// The slot is stored before Refresh, which reads it without a null check. The planner page is
// passed on as the page to return to.
void GuiPageItemInfo::Select(ItemType* itemType, bool isCanEdit) {
    mIsCanEdit = isCanEdit;
    SetShown(mQualityRoot, isCanEdit);
    mItemType = itemType;
    Refresh();
    GuiPage::Select(EquipmentPlanner::sCurrent->PlannerPage());
}

QString GuiPageItemInfo::GetTitleText() {
    return LocalizeManager::GetText(32, mItemType ? LocalizeManager::GetItemType(mItemType->mType)
                                                  : QString());
}

// The description gets more specific with what is known: the page alone without a slot, the slot's
// kind without an item, and otherwise the item's name id with "kind: name".
QString GuiPageItemInfo::GetFixInfo() {
    if (!mItemType) {
        return GuiPageFix::About(mType, QString());
    }
    const QString kind = LocalizeManager::GetItemType(mItemType->mType);
    const Item* item = mItemType->mSelectedItem;
    if (!item) {
        return GuiPageFix::About(mType, kind);
    }
    return GuiPageFix::About(mType, item->mNameId,
                             kind + QStringLiteral(": ") +
                                 LocalizeManager::GetItemName(item->mNameId));
}

// Redraws the whole page from mItemType, which must be set. Nothing is kept from the previous
// state, so it can follow any edit.
void GuiPageItemInfo::Refresh() {
    MarkTextsCurrent();
    const Item* item = mItemType->mSelectedItem;
    if (mHeading) {
        mHeading->setText(GetTitleText());
    }
    if (!item) {
        LocalizeManager::FixArabic(mName, 31);
        if (mLvlTypeSet) {
            mLvlTypeSet->clear();
        }
        mBonuses->Hide();
        // An empty slot is the position before the first item: there is nothing to step back to,
        // but Next can still take item 0.
        SetShown(mButtonPrev, false);
        SetShown(mButtonNext, mIsCanEdit);
        SetShown(mLock, mIsCanEdit);
        // An empty slot shows as unlocked here, whatever its mLocked says.
        SetCheckedSilently(mLock, false);
    } else {
        LocalizeManager::FixArabic(mName, LocalizeManager::GetItemName(item->mNameId));
        LocalizeManager::FixArabic(
            mLvlTypeSet, LocalizeManager::Compose(
                             {LocalizeManager::GetText(0), QString::number(item->mLevel),
                              QStringLiteral(" "), LocalizeManager::GetItemType(item->mType),
                              QStringLiteral(" "), LocalizeManager::GetItemSet(item->mSet)}));
        // Bonuses are shown at the slot's own quality, which can differ from the global one after
        // OnQuality.
        mBonuses->Show(item->GetParams(mItemType->mQuality));
        SetShown(mButtonPrev, mIsCanEdit);
        SetShown(mButtonNext, mIsCanEdit);
        SetShown(mLock, mIsCanEdit);
        SetCheckedSilently(mLock, mItemType->mLocked);
    }
    pictures::ShowItem(mSlot, mItemSlot, item, mItemType->mQuality, mItemType->mType);
    detail_widgets::CheckOnly(mQuality, mItemType->mQuality);
    for (std::size_t k = 0; k < mJewelSlots.size(); ++k) {
        mJewelSlots[k].SetJewel(&mItemType->mJewelSlots[k]);
    }
    // The marked candidate is the slot's position in mItems; -1 marks none.
    ShowCandidates(Candidates(), item ? mItemType->mSelectedCounter : -1);
}

// Built in the order of mItems without leaving any out, so a candidate's index is also its
// position there. PreviewCandidate and TakeCandidate depend on that.
std::vector<Candidate> GuiPageItemInfo::Candidates() const {
    const int level = Player::Current().Level();
    std::vector<Candidate> candidates;
    for (const Item* item : mItemType->mItems) {
        candidates.push_back({LocalizeManager::GetItemName(item->mNameId),
                              item->GetParams(mItemType->mQuality), item->IsDonate(),
                              item->mLevel > level});
    }
    return candidates;
}

std::array<int, ItemType::kJewelSlotCount> GuiPageItemInfo::BestJewelKinds() {
    const std::vector<Jewel*>& jewels = EquipmentPlanner::sCurrent->Model().mJewels;
    std::array<int, ItemType::kJewelSlotCount> kinds{};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // Takes the jewels from the front of the model's list, so their order decides which are
        // used. A place past the end or with an importance of 0 or less becomes -1: importances 5,
        // 2, 0 give two kinds and then -1.
        kinds[k] = k < jewels.size() && jewels[k]->mImportance > 0.0f ? jewels[k]->mType : -1;
    }
    return kinds;
}

void GuiPageItemInfo::PreviewCandidate(int candidate) {
    const Item* item = mItemType->mItems[static_cast<std::size_t>(candidate)];
    // The item already in the slot would change nothing, so any earlier preview is removed
    // instead.
    if (!mIsCanEdit || item == mItemType->mSelectedItem) {
        BuildPreview::Clear();
        return;
    }
    // Plain values are copied for the lambda, so it holds no pointer into the live slot or this
    // page and can run on the copied models.
    const int kind = mItemType->mType;
    const int id = item->mId;
    const auto jewels = BestJewelKinds();
    const int quality = EquipmentPlanner::sCurrent->GlobalQuality();
    BuildPreview::Show({SavedPlanner::Wardrobe,
                        [kind, id, jewels, quality](BuildModels& copy) {
                            copy.mWardrobe.TakeItem(kind, id, jewels, quality);
                        }},
                       LocalizeManager::GetItemName(item->mNameId));
}

void GuiPageItemInfo::TakeCandidate(int candidate) {
    if (!mIsCanEdit || candidate < 0 || candidate >= static_cast<int>(mItemType->mItems.size())) {
        return;
    }
    // The same TakeItem call with the same arguments as in PreviewCandidate, so taking a candidate
    // does what its preview showed.
    EquipmentPlanner::sCurrent->Model().TakeItem(
        mItemType->mType, mItemType->mItems[static_cast<std::size_t>(candidate)]->mId,
        BestJewelKinds(), EquipmentPlanner::sCurrent->GlobalQuality());
    EquipmentPlanner::sCurrent->OnEquipmentEdited();
    Refresh();
}

void GuiPageItemInfo::OnNext() {
    if (!mIsCanEdit) {
        return;
    }
    // An empty slot starts at item 0. With 5 items and the last one selected (counter 4), the
    // position would be 5, so the button is hidden and the slot stays as it is.
    const int position = mItemType->mSelectedItem ? mItemType->mSelectedCounter + 1 : 0;
    if (position >= static_cast<int>(mItemType->mItems.size())) {
        SetShown(mButtonNext, false);
        return;
    }
    TakeCandidate(position);
}

void GuiPageItemInfo::OnPrev() {
    if (!mIsCanEdit) {
        return;
    }
    if (!mItemType->mSelectedItem) {
        SetShown(mButtonPrev, false);
        return;
    }
    const int position = mItemType->mSelectedCounter - 1;
    // Stepping back from the first item gives -1, meaning no item. The sockets are emptied first,
    // so no jewels stay behind in a slot without an item.
    if (position < 0) {
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            mItemType->SetJewel(nullptr, k, Fill::Forced,
                                EquipmentPlanner::sCurrent->GlobalQuality());
        }
    }
    mItemType->OnItemsChanged(position, EquipFrom::Filter);
    EquipmentPlanner::sCurrent->OnEquipmentEdited();
    Refresh();
}

void GuiPageItemInfo::OnQuality(const QualityHelper& _helper) {
    // Only a checked toggle counts, so the one being switched off is ignored. A quality equal to
    // the slot's is ignored too, which avoids a needless recompute.
    if (!mIsCanEdit || !_helper.mToggle || !_helper.mToggle->isChecked() ||
        _helper.mQuality == mItemType->mQuality) {
        return;
    }
    GuiSound::Click();
    mItemType->OnQualityChanged(_helper.mQuality, Fill::Forced);
    EquipmentPlanner::sCurrent->OnEquipmentEdited();
    Refresh();
}

void GuiPageItemInfo::OnJewel(JewelSlot* _slot) {
    SetShown(mObject, false);
    // The jewel page gets the same edit right, so a slot opened for viewing can't be edited
    // through its sockets.
    GuiPageJewelInfo::Need()->Select(_slot, mIsCanEdit);
}

void GuiPageItemInfo::OnLock() {
    if (mLock) {
        // The lock changes no bonuses, so neither the recompute nor Refresh follows.
        mItemType->OnLocked(mLock->isChecked());
    }
}
