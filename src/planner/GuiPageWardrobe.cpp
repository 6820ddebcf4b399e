/*
 * Runs the equipment planner: it ranks jewels, fills the slots by the filter, adds up the bonuses
 * and writes or reads the build as a code string. A quality change or a settled level change goes
 * through ApplyFilter, which ends in RecalcTotals; a code goes through CodeApply, which empties
 * the slots before filling them. The same page serves market offers, where mIsForMarket and
 * mIsCanEdit decide which controls show and where leaving leads. Init registers the page as
 * Instance, without which RecalcTotals does nothing.
 */
#include "planner/GuiPageWardrobe.h"

#include "gui/GuiLevelSlider.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/QualityHelper.h"
#include "localisation/LocalizeManager.h"
#include "planner/EquipmentOfferEditor.h"
#include "planner/GuiEquipmentViewHelper.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageItemInfo.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/ItemType.h"
#include "planner/Jewel.h"
#include "shell/Korvana.h"

#include <algorithm>

namespace {
void SetShown(QWidget* widget, bool shown) {
    if (widget) {
        widget->setVisible(shown);
    }
}

void AddBonuses(const ItemProperties& bonuses, PropertyRows& properties) {
    for (const ItemProperty& bonus : bonuses) {
        // A bonus type is the index of its row, so a type outside the table, or one whose row is
        // null, is skipped.
        if (bonus.mType >= 0 && bonus.mType < static_cast<int>(properties.size())) {
            if (ItemPropertyValuePrefab* row = properties[static_cast<std::size_t>(bonus.mType)]) {
                row->AddValue(bonus.mValue);
            }
        }
    }
}
} // namespace

GuiPageWardrobe::~GuiPageWardrobe() {
    // Instance is cleared only while it points here, so destroying one page does not unregister
    // another that took its place.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GuiPageWardrobe::RecalcTotals() {
    if (!Instance) {
        return;
    }
    // With common parameters on, the recalculation is Korvana's; otherwise this page recalculates
    // alone.
    if (GuiFilterPanel::sCommonParams) {
        if (Korvana::Instance) {
            Korvana::Instance->RecalcProperties();
        }
    } else {
        Instance->RecalcPropertiesPrivate();
    }
}

void GuiPageWardrobe::SetJewels(std::vector<std::unique_ptr<Jewel>> jewels) {
    // Ownership and ranking are kept apart: mOwnedJewels holds the objects, while mJewels holds
    // plain pointers that ApplyFilter can reorder freely. The pointers must be rebuilt here, since
    // the assignment destroys the previous jewels.
    mOwnedJewels = std::move(jewels);
    mJewels.clear();
    for (const std::unique_ptr<Jewel>& jewel : mOwnedJewels) {
        mJewels.push_back(jewel.get());
    }
}

void GuiPageWardrobe::Init() {
    Instance = this;
    SetShown(mLevelRoot, true);
    for (ItemType* slot : mItemTypes) {
        slot->OnStart();
    }
    for (std::size_t p = 0; p < mJewels.size(); ++p) {
        mJewels[p]->Init(static_cast<int>(p));
    }
    GuiPageWithFilter::Init();
}

QString GuiPageWardrobe::GetTitleText() {
    return LocalizeManager::GetText(96);
}

QString GuiPageWardrobe::GetFixInfo() {
    return GetTitleText();
}

void GuiPageWardrobe::SelectFromGui(GuiPage* _prevPage) {
    // The mode is set before Select, which branches on it.
    mIsForMarket = false;
    mIsCanEdit = true;
    mMarketHelper = nullptr;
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
        // With common parameters on, the totals are not this page's alone, so they are left as
        // they are here.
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
    // True only when this page was opened from the offer editor's page. Cancelling and saving an
    // offer both depend on it.
    return sOfferEditor && mPrevPage && mPrevPage == sOfferEditor->OfferPage();
}

void GuiPageWardrobe::SelectPrevPage() {
    if (!mIsForMarket) {
        Korvana::Instance->OnClose();
        return;
    }
    if (IsOverOfferPage()) {
        Unselect(true);
        sOfferEditor->CancelFromEquipment(mMarketHelper);
    }
}

void GuiPageWardrobe::Update() {
    GuiPageWithFilter::Update();
    // Comparing with the language last shown refreshes the slots once per language change, on the
    // next update.
    if (mCaptionLanguage != LocalizeManager::sLanguage) {
        mCaptionLanguage = LocalizeManager::sLanguage;
        for (ItemType* slot : mItemTypes) {
            slot->Refresh();
        }
    }
    // The deadline set by OnLevelChanged has passed: it is disarmed with -1 before the filter
    // runs, so one settled change gives one run.
    if (mLevelChangedTime > 0 && GameManager::sMilliseconds >= mLevelChangedTime) {
        mLevelChangedTime = -1;
        ApplyFilter();
    }
}

void GuiPageWardrobe::ApplyFilter() {
    const bool hasFilter = !GuiFilterPanel::sFilter.empty();
    for (ItemType* slot : mItemTypes) {
        // Without a filter the slots are emptied instead of filled. The jewels below are scored in
        // either case.
        if (hasFilter) {
            slot->ApplyFilter();
        } else {
            slot->Clear();
        }
    }

    for (Jewel* jewel : mJewels) {
        jewel->ApplyFilter();
    }
    // Exchange sort, as the ranking has always been done: equal scores need not keep their order.
    for (std::size_t i = 0; i < mJewels.size(); ++i) {
        // Each outer pass brings the best remaining jewel to position i, so its index can be
        // written at once. Scores 2, 5, 9 become 9, 2, 5 after the first pass and 9, 5, 2 after
        // the second.
        for (std::size_t j = i + 1; j < mJewels.size(); ++j) {
            if (mJewels[j]->mImportance > mJewels[i]->mImportance) {
                std::swap(mJewels[i], mJewels[j]);
            }
        }
        mJewels[i]->mIdInArray = static_cast<int>(i);
    }

    for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
        // The jewel ranked k is offered to socket k of every slot. With scores 4, 2, 0, sockets 0
        // and 1 get the first two jewels and socket 2 gets null, because a score of zero does not
        // qualify.
        Jewel* candidate = nullptr;
        const auto position = static_cast<std::size_t>(k);
        if (GuiFilterPanel::sSearchJewels && position < mJewels.size() &&
            mJewels[position]->mImportance > 0.0f) {
            candidate = mJewels[position];
        }
        for (ItemType* slot : mItemTypes) {
            slot->SetJewel(candidate, k, false);
        }
    }
    RecalcTotals();
}

// Builds the code string in the same pass as the sums, so the two describe the same state. The
// rows are not cleared here; the bonuses are added through AddValue.
void GuiPageWardrobe::RecalcProperties(PropertyRows& properties) {
    mCodeString.clear();
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        const ItemType& slot = *mItemTypes[k];
        // The separator is written before the check for an empty slot, so each slot keeps its
        // position in the code: three slots always give two separators here.
        if (k > 0) {
            mCodeString += u':';
        }
        EquipmentCode::AppendSlot(mCodeString, slot);
        if (!slot.mSelectedItem) {
            continue;
        }
        AddBonuses(slot.GetParams(), properties);
        for (const ItemJewelSlot& socket : slot.mJewelSlots) {
            AddBonuses(socket.GetParams(), properties);
        }
    }
}

void GuiPageWardrobe::CodeApply(const QString& _codeStr) {
    for (ItemType* slot : mItemTypes) {
        // Unlocking comes first, because a locked ItemJewelSlot ignores SetJewel and would keep
        // its old jewel.
        slot->UnLockWithJewels();
        slot->Clear();
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            slot->SetJewel(nullptr, k, true);
        }
    }
    // When the code yields no result, the slots stay empty as the loop above left them.
    if (const std::optional<EquipmentCode::Slots> parsed = GetItemsFromCode(_codeStr)) {
        for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
            mItemTypes[k]->OnItemsChangedFromCode((*parsed)[k]);
        }
    }
    // An offer's totals are worked out on this page alone, whereas RecalcTotals may pass the work
    // to Korvana.
    if (mIsForMarket) {
        RecalcPropertiesPrivate();
    } else {
        RecalcTotals();
    }
}

void GuiPageWardrobe::OnItemTypeSelected(ItemType* slot) {
    slot->Select(mIsCanEdit);
}

void GuiPageWardrobe::OnJewelSocketSelected(ItemType* slot, int socket) {
    // The slot is selected before its socket is opened on the item page. The socket number indexes
    // that page's mJewelSlots without a check, so the caller must pass a valid one.
    slot->Select(mIsCanEdit);
    GuiPageItemInfo& itemPage = *GuiPageItemInfo::Instance;
    itemPage.OnJewel(&itemPage.mJewelSlots[static_cast<std::size_t>(socket)]);
}

void GuiPageWardrobe::OnGlobalQuality(const QualityHelper& helper) {
    // Only a toggle that is now checked counts, so the one being switched off in the same choice
    // has no effect.
    if (!helper.mToggle || !helper.mToggle->isChecked()) {
        return;
    }
    Korvana::Instance->OnButtonClick();
    if (helper.mQuality == sGlobalQuality) {
        return;
    }
    // The shared quality is stored before the slots are filled again, because
    // ItemJewelSlot::SetJewel reads it for each jewel it places.
    sGlobalQuality = helper.mQuality;
    for (ItemType* slot : mItemTypes) {
        slot->OnQualityChanged(sGlobalQuality, false);
    }
    ApplyFilter();
}

void GuiPageWardrobe::OnLevelChanged() {
    // Each change moves the deadline on, so dragging the slider does not run the filter at every
    // step. Changes at 5000 and 5100 ms lead to one run, at 5100 + kLevelSettleMs, if no Update
    // finds the first deadline passed before the second change.
    mLevelChangedTime = GameManager::sMilliseconds + kLevelSettleMs;
}

void GuiPageWardrobe::OnSaveMarket() {
    if (!IsOverOfferPage()) {
        return;
    }
    // The code of the last recalculation is read back, and at least one slot must hold an item id
    // of 0 or more. Otherwise a dialog opens and the offer is not handed over.
    const std::optional<EquipmentCode::Slots> parsed = GetItemsFromCode(mCodeString);
    const bool dressed =
        parsed && std::any_of(parsed->begin(), parsed->end(),
                              [](const ItemFromCode& slot) { return slot.mId >= 0; });
    if (!dressed) {
        GuiPageOkCancel::Instance->Select(GuiWindow::Instance->mCurPage, 31, true, nullptr, 41,
                                          false, false, nullptr, 0, 9);
        return;
    }
    Unselect(true);
    // The view is copied to a local and the member cleared, so this page no longer refers to it
    // once the editor takes over.
    GuiEquipmentViewHelper* view = mMarketHelper;
    mMarketHelper = nullptr;
    sOfferEditor->SelectFromEquipment(view, mCodeString);
}

std::optional<EquipmentCode::Slots> GuiPageWardrobe::GetItemsFromCode(const QString& code) const {
    // The reader gets the item count of each slot along with the code. The array has kSlotCount
    // places, so mItemTypes must not hold more slots than that.
    std::array<int, kSlotCount> counts{};
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        counts[k] = static_cast<int>(mItemTypes[k]->mItems.size());
    }
    return EquipmentCode::Read(code, counts, [this](int kind) { return JewelOfKind(kind); });
}

Item* GuiPageWardrobe::GetItem(int kind, int itemId) const {
    if (kind < 0 || kind >= kSlotCount) {
        return nullptr;
    }
    return mItemTypes[static_cast<std::size_t>(kind)]->GetItem(itemId);
}

Jewel* GuiPageWardrobe::JewelOfKind(int kind) const {
    // The search goes by mType because ApplyFilter reorders mJewels, so a position there does not
    // identify a jewel.
    for (Jewel* jewel : mJewels) {
        if (jewel->mType == kind) {
            return jewel;
        }
    }
    return nullptr;
}

void GuiPageWardrobe::SelectForMarket(GuiEquipmentViewHelper* view, bool canEdit,
                                      GuiPage* prevPage) {
    // The mode and the view must be in place before Select, which chooses the controls by them.
    mMarketHelper = view;
    mPrevPage = prevPage;
    mIsForMarket = true;
    mIsCanEdit = canEdit;
    Select(prevPage);
    for (ItemType* slot : mItemTypes) {
        slot->UnLockWithJewels();
    }
    GuiFilterPanel::Instance->ClearFilter();
    // The level is set before the filter is applied, because Item::ApplyFilter gives no score to
    // items above sLevel.
    Korvana::sLevel = 60;
    GuiFilterPanel::Instance->ApplyFilter();
    // The code goes in last: CodeApply empties the slots first, so the offer's items replace
    // whatever the filter pass put there.
    CodeApply(view ? view->mCode : QString());
}
