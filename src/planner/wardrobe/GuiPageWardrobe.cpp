/*
 * Connects the equipment model with the slot views, the filter panel and the exchange's offers.
 * Filter, quality and code changes go into mModel first and a recompute follows, in which
 * RecalcProperties writes mCodeString and adds the bonuses. mIsForMarket decides which controls
 * are shown and how far a recompute reaches. SelectForMarket sets the player's own build aside
 * before changing anything, and LeaveMarket brings it back. Level changes wait in
 * mLevelChangedTime until Update finds them due.
 */
#include "planner/wardrobe/GuiPageWardrobe.h"

#include "engine/Widgets.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiSound.h"
#include "gui/GuiWindow.h"
#include "gui/QualityHelper.h"
#include "gui/ScreenMetrics.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/OwnBuild.h"
#include "planner/wardrobe/EquipmentOfferEditor.h"
#include "planner/wardrobe/GuiEquipmentViewHelper.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "shell/GameManager.h"
#include "shell/Player.h"

#include <algorithm>

using engine::SetShown;

void GuiPageWardrobe::RecalcTotals() {
    if (Instance) {
        // The base class must be named here: a plain RecalcTotals() call would find this static
        // function again and recurse without end. Before the page exists, the call does nothing.
        Instance->GuiPageWithFilter::RecalcTotals();
    }
}

void GuiPageWardrobe::Init() {
    Register(this);
    sCurrent = this;
    SetShown(mLevelRoot, true);
    // Binding dereferences the model's slots, so mItemTypes must be filled before Init runs.
    for (std::size_t k = 0; k < mSlotViews.size(); ++k) {
        mSlotViews[k].Bind(*mItemTypes[k]);
    }
    mModel.Init(sGlobalQuality);
    GuiPageWithFilter::Init();
}

void GuiPageWardrobe::RefreshSlots() const {
    for (const ItemType* slot : mItemTypes) {
        slot->Refresh();
    }
}

QString GuiPageWardrobe::GetTitleText() {
    return LocalizeManager::GetText(96);
}

QString GuiPageWardrobe::GetFixInfo() {
    return GuiPageFix::About(mType, GetTitleText());
}

void GuiPageWardrobe::SelectFromGui(GuiPage* _prevPage) {
    // Has to come before Select, which chooses its controls by mIsForMarket.
    LeaveMarket();
    mIsCanEdit = true;
    if (mLevelSlider) {
        mLevelSlider->Init();
    }
    Select(_prevPage);
}

void GuiPageWardrobe::Select(GuiPage* _prevPage) {
    GuiPageWithFilter::Select(_prevPage);
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    if (!mIsForMarket) {
        SetShown(mQualityRoot, true);
        SetShown(mLevelRoot, true);
        SetShown(mSaveMarket, false);
        panel.SetEnable(this, false);
        panel.Show(false);
        if (!GuiFilterPanel::sCommonParams) {
            RecalcPropertiesPrivate();
        }
        return;
    }
    SetShown(mQualityRoot, false);
    SetShown(mLevelRoot, false);
    if (mIsCanEdit) {
        panel.SetEnable(this, false);
        panel.Show(false);
    } else {
        panel.SetEnableForMarket(this, false);
    }
    SetShown(mSaveMarket, mIsCanEdit);
    RecalcPropertiesPrivate();
}

void GuiPageWardrobe::Unselect(bool _isRealUnselect) {
    GuiFilterPanel::Instance->SetDisable();
    GuiPageWithFilter::Unselect(_isRealUnselect);
}

bool GuiPageWardrobe::IsOverOfferPage() const {
    // Both null checks matter: the exchange may not exist yet, and a missing previous page must
    // not match an offer page that is null too.
    return sOfferEditor && mPrevPage && mPrevPage == sOfferEditor->OfferPage();
}

void GuiPageWardrobe::SelectPrevPage() {
    if (!mIsForMarket) {
        GuiWindow::Instance->AskToLeave();
        return;
    }
    if (IsOverOfferPage()) {
        Unselect(true);
        // Copied first, because LeaveMarket clears mMarketHelper.
        GuiEquipmentViewHelper* view = mMarketHelper;
        LeaveMarket();
        sOfferEditor->CancelFromEquipment(view);
    }
}

void GuiPageWardrobe::LeaveMarket() {
    mIsForMarket = false;
    mMarketHelper = nullptr;
    OwnBuild::Restore(*this);
}

void GuiPageWardrobe::Update() {
    GuiPageWithFilter::Update();
    if (mCaptionLanguage != LocalizeManager::sLanguage) {
        mCaptionLanguage = LocalizeManager::sLanguage;
        RefreshSlots();
    }
    // A change at 5000 ms is due at 6000; another at 5600 moves that to 6600, so a drag of the
    // slider ranks once. The deadline is cleared before ApplyFilter so that a change arriving
    // during the ranking keeps its own.
    if (mLevelChangedTime > 0 && GameManager::sMilliseconds >= mLevelChangedTime) {
        mLevelChangedTime = -1;
        ApplyFilter();
    }
}

void GuiPageWardrobe::ApplyFilter() {
    mModel.ApplyFilter(GuiFilterPanel::CurrentFilter(), Player::Current().Level(), sGlobalQuality);
    RecalcTotals();
}

void GuiPageWardrobe::RecalcProperties(Totals& totals) {
    mCodeString = mModel.WriteCode();
    mModel.AddBonuses(totals);
}

void GuiPageWardrobe::CodeApply(const QString& _codeStr) {
    mModel.CodeApply(_codeStr, sGlobalQuality);
    if (mIsForMarket) {
        RecalcPropertiesPrivate();
    } else {
        RecalcTotals();
    }
}

void GuiPageWardrobe::OnItemTypeSelected(ItemType* slot) {
    if (!slot->mSelectedItem) {
        slot->mSelectedCounter = -1;
    }
    GuiPageItemInfo::Need()->Select(slot, mIsCanEdit);
}

void GuiPageWardrobe::OnJewelSocketSelected(ItemType* slot, int socket) {
    // The slot is selected first so that the item page's mirrors stand for this slot's sockets
    // when one of them is opened.
    OnItemTypeSelected(slot);
    GuiPageItemInfo& itemPage = *GuiPageItemInfo::Need();
    itemPage.OnJewel(&itemPage.mJewelSlots[static_cast<std::size_t>(socket)]);
}

void GuiPageWardrobe::OnGlobalQuality(const QualityHelper& helper) {
    if (!helper.mToggle || !helper.mToggle->isChecked()) {
        return;
    }
    // The click sounds even for the quality already set, but the ranking below is then skipped.
    GuiSound::Click();
    if (helper.mQuality == sGlobalQuality) {
        return;
    }
    sGlobalQuality = helper.mQuality;
    mModel.SetGlobalQuality(sGlobalQuality);
    ApplyFilter();
}

void GuiPageWardrobe::OnLevelChanged() {
    mLevelChangedTime = GameManager::sMilliseconds + kLevelSettleMs;
}

void GuiPageWardrobe::OnSaveMarket() {
    if (!IsOverOfferPage()) {
        return;
    }
    // Reads back the code of the last recompute. A slot counts as filled when its item id is 0 or
    // more; with none filled the user gets a message and stays on the page.
    const std::optional<EquipmentCode::Slots> parsed = GetItemsFromCode(mCodeString);
    const bool dressed =
        parsed && std::any_of(parsed->begin(), parsed->end(),
                              [](const ItemFromCode& slot) { return slot.mId >= 0; });
    if (!dressed) {
        GuiPageOkCancel::Need()->Inform(GuiWindow::Instance->mCurPage, 31);
        return;
    }
    Unselect(true);
    // View and code are copied because LeaveMarket clears the helper and restores the player's own
    // equipment, after which mCodeString need no longer describe the offer's set.
    GuiEquipmentViewHelper* view = mMarketHelper;
    const QString code = mCodeString;
    LeaveMarket();
    sOfferEditor->SelectFromEquipment(view, code);
}

std::optional<EquipmentCode::Slots> GuiPageWardrobe::GetItemsFromCode(const QString& code) const {
    return mModel.GetItemsFromCode(code);
}

Item* GuiPageWardrobe::GetItem(int kind, int itemId) const {
    return mModel.GetItem(kind, itemId);
}

Jewel* GuiPageWardrobe::JewelOfKind(int kind) const {
    return mModel.JewelOfKind(kind);
}

void GuiPageWardrobe::SelectForMarket(GuiEquipmentViewHelper* view, bool canEdit,
                                      GuiPage* prevPage) {
    // Must come first: the locks, filter and level of the player's own build are overwritten
    // below.
    OwnBuild::Keep(*this);
    mMarketHelper = view;
    mPrevPage = prevPage;
    mIsForMarket = true;
    mIsCanEdit = canEdit;
    Select(prevPage);
    mModel.UnlockAll();
    GuiFilterPanel::Instance->ClearFilter();
    Player::Current().SetLevel(Player::kMaxLevel, LevelChange::Restored);
    GuiFilterPanel::Instance->ApplyFilter();
    // Comes last because ApplyFilter has just dressed the slots in the best items, which the
    // offer's code must replace. Without a view the code is empty.
    CodeApply(view ? view->mCode : QString());
}

bool GuiPageWardrobe::IsFilterShowOnStart() {
    // Where the panel would cover the page, the home page opens whole; the filter is a tap away.
    return !mIsForMarket && ScreenMetrics::Current().mFilterBesidePage;
}
