/*
 * Runs the academy page in two modes: the player's own research, and an exchange offer's research
 * shown or edited in its place. `mIsForMarket` decides which path `Select`, `CodeApply` and
 * `SelectPrevPage` take, so it is set or cleared before they are called. Entering market mode sets
 * the player's build aside and `LeaveMarket` restores it. Codes, filters and the boost field
 * change the model or the shared state first; the totals and the costs panel are then worked out
 * from that.
 */
#include "academy/research/GuiPageAcademy.h"

#include "academy/research/AcademyOfferEditor.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/research/model/ResearchTime.h"
#include "engine/KeptParts.h"
#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/OwnBuild.h"
#include "planner/model/PropertyText.h"

#include <algorithm>

using engine::SetShown;

void GuiPageAcademy::Init() {
    Register(this);
    if (mResearchBoostField) {
        mResearchBoostField->setText(QStringLiteral("0"));
    }
    // A repeated `Init` must not add a second listener, or each model change would refresh the
    // views twice.
    if (mModel.mOnChanged.empty()) {
        mModel.mOnChanged.push_back([this] { ShowLevels(); });
    }
    // The research is registered at once (it costs little), so every recompute writes the code;
    // the section pages make their cards when they first show.
    InitFirstTime();
    // What the player already owns stays with the build: the costs count from it after a restart.
    mKeptBaselines =
        engine::KeptParts::Add({sBaselinesKey,
                                [this] {
                                    const QString code = mModel.BaselineCode();
                                    const bool owned =
                                        std::any_of(code.begin(), code.end(),
                                                    [](QChar c) { return c != u'0' && c != u'&'; });
                                    // A code made of nothing but zeros and separators means no
                                    // level is owned, so an empty string is handed over: "0&0"
                                    // gives an empty string, "0&3" is kept whole.
                                    return owned ? code : QString();
                                },
                                [this](const QString& code) {
                                    // The panel counts from the baseline, so it is summed again
                                    // once the new one is in place.
                                    mModel.BaselineApply(code);
                                    mState.mTotalPanel->UpdateTotal();
                                }});
    GuiPageWithFilter::Init();
}

void GuiPageAcademy::InitFirstTime() {
    // Several entry points call this without knowing whether another came first; the model's built
    // state makes the later calls harmless.
    if (mModel.IsBuilt()) {
        return;
    }
    mModel.InitFirstTime();
    mState.mTotalPanel->Init();
    mState.mTotalPanel->SetDisable();
}

void GuiPageAcademy::ShowLevels() const {
    for (const GuiAcademyButton& button : mButtons) {
        button.Init();
        if (button.mPage) {
            button.mPage->ItemsUpdateGui();
        }
    }
    // The detail page is refreshed just while it is selected; otherwise it may hold no current
    // node.
    if (GuiPageAcademyItemInfo* info = GuiPageAcademyItemInfo::Instance;
        info && info->mIsSelected) {
        info->OnLevelChanged(false);
    }
}

QString GuiPageAcademy::GetFixInfo() {
    return GuiPageFix::About(mType, LocalizeManager::GetText(91));
}

QString GuiPageAcademy::GetTitleText() {
    return LocalizeManager::GetText(91);
}

void GuiPageAcademy::Select(GuiPage* _prevPage) {
    InitFirstTime();
    GuiFilterPanel& filter = *GuiFilterPanel::Instance;
    if (mState.mIsForMarket) {
        // The base class is given the remembered `mPrevPage` below, so a different page that led
        // here has to be closed by hand.
        if (_prevPage && _prevPage != mPrevPage) {
            _prevPage->Unselect(true);
        }
        GuiPageWithFilter::Select(mPrevPage);
        filter.SetEnableForMarket(this, false);
        SetShown(mSaveMarket, mState.mIsCanEdit);
        mState.mTotalPanel->SetDisable();
        RecalcPropertiesPrivate();
        return;
    }
    GuiPageWithFilter::Select(_prevPage);
    // Enabling comes first: it places the panel, and `Hide(false)` then settles it at that hidden
    // position and shows the open buttons.
    mState.mTotalPanel->SetEnable(true);
    mState.mTotalPanel->Hide(false);
    SetShown(mSaveMarket, false);
    ShowLevels();
    if (!GuiFilterPanel::sCommonParams) {
        RecalcPropertiesPrivate();
    }
}

void GuiPageAcademy::SelectFromGui(GuiPage* _prevPage) {
    // Must precede `Select`, which would otherwise take the market branch.
    LeaveMarket();
    mState.mIsCanEdit = true;
    Select(_prevPage);
}

void GuiPageAcademy::LeaveMarket() {
    // Cleared before the restore, so that a `CodeApply` made during it takes the normal path and
    // updates the costs panel.
    mState.mIsForMarket = false;
    OwnBuild::Restore(*this);
}

void GuiPageAcademy::SelectPrevPage() {
    if (!mState.mIsForMarket || !mPrevPage) {
        GuiPageWithFilter::SelectPrevPage();
        return;
    }
    Unselect(true);
    LeaveMarket();
    mPrevPage->Select(nullptr);
}

void GuiPageAcademy::SelectForMarket(const QString& code, bool canEdit, GuiPage* prevPage) {
    // The player's build has to be kept before the offer's code replaces the research in the
    // shared model.
    OwnBuild::Keep(*this);
    mPrevPage = prevPage;
    mState.mIsForMarket = true;
    mState.mIsCanEdit = canEdit;
    Select(prevPage);
    GuiFilterPanel::Instance->ClearFilter();
    GuiFilterPanel::Instance->ApplyFilter();
    // The code goes in last, after the filter is cleared, so that the filter change does not run
    // over the offer's levels.
    CodeApply(code);
}

void GuiPageAcademy::OnSaveMarket() {
    if (!sOfferEditor || !mPrevPage || mPrevPage != sOfferEditor->OfferPage()) {
        return;
    }
    Unselect(true);
    // A copy is taken before `LeaveMarket`, since restoring the player's build can rewrite
    // `mCodeString`.
    const QString code = mCodeString;
    LeaveMarket();
    sOfferEditor->SelectFromAcademy(code);
}

void GuiPageAcademy::Unselect(bool _isRealUnselect) {
    mState.mTotalPanel->SetDisable();
    GuiPageWithFilter::Unselect(_isRealUnselect);
}

void GuiPageAcademy::OnSelectTree(std::size_t section) {
    if (section < mButtons.size() && mButtons[section].mPage) {
        mButtons[section].mPage->Select(this);
    }
}

bool GuiPageAcademy::HasItems(const QString& code) {
    InitFirstTime();
    return mModel.HasItems(code);
}

void GuiPageAcademy::CodeApply(const QString& _codeStr) {
    InitFirstTime();
    mModel.CodeApply(_codeStr);
    // An offer's research is recomputed on this page alone and leaves the costs panel untouched.
    if (mState.mIsForMarket) {
        RecalcPropertiesPrivate();
        return;
    }
    RecalcTotals();
    // The costs follow every code the player's research takes (a restart, a load, an undo): a
    // panel left as it was would sum research that is no longer planned.
    mState.mTotalPanel->UpdateTotal();
}

void GuiPageAcademy::ApplyFilter() {
    if (!mModel.IsBuilt()) {
        return;
    }
    mModel.ApplyFilter(GuiFilterPanel::CurrentFilter());
    RecalcTotals();
    mState.mTotalPanel->UpdateTotal();
}

void GuiPageAcademy::RecalcProperties(Totals& totals) {
    // Without a returned code the previous `mCodeString` stays in force.
    if (const std::optional<QString> code = mModel.RecalcProperties(totals)) {
        mCodeString = *code;
    }
}

void GuiPageAcademy::OnResearchBoost() {
    const std::optional<float> boost =
        mResearchBoostField ? ReadResearchBoost(mResearchBoostField->text()) : std::nullopt;
    // Stored before the recomputes below, because the costs panel reads the boost from the shared
    // state. Unreadable or out-of-range text counts as 0.
    mState.mResearchBoost = boost.value_or(0.0f);
    if (!boost && mResearchBoostField) {
        mResearchBoostField->setText(QStringLiteral("0"));
    }
    RecalcTotals();
    mState.mTotalPanel->UpdateTotal();
    ShowLevels();
}

void GuiPageAcademy::OnBoostFromBuild() {
    if (mResearchBoostField && mResearchSpeedTotal) {
        // Written in the C locale, with a point as decimal sign, to match how the field is read
        // back. The boost used is therefore the rounded figure shown, not the exact total.
        mResearchBoostField->setText(
            engine::FormatGeneral(mResearchSpeedTotal(), kShownSignificantDigits, QLocale::c()));
    }
    OnResearchBoost();
}
