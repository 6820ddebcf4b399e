/*
 * Ties the talent trees to their cards, links, points label and totals. Codes, filter fills and
 * resets go to the model, and its change callback, TalentChanged, redraws the cards and points and
 * then recomputes the totals. Cards and talents are matched by index alone, so the scene has to
 * set the cards in the model's order.
 */
#include "academy/talents/GuiPageTalents.h"

#include "academy/GuiTreeCanvas.h"
#include "academy/talents/TalentPoints.h"
#include "academy/talents/model/TalentContent.h"
#include "engine/Widgets.h"
#include "gui/GuiLevelSlider.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"

void GuiPageTalents::Init() {
    Register(this);
    if (mModel.mOnChanged.empty()) {
        mModel.mOnChanged.push_back([this] { TalentChanged(); });
    }
    // Both sizes bound the loop, so cards and talents of unequal number are paired only as far as
    // both reach.
    for (std::size_t k = 0; k < mNodes.size() && k < mModel.Talents().size(); ++k) {
        mNodes[k].SetPicture(TalentPictureName(mModel.Talents()[k]->mPicture));
    }
    ShowNames();
    // The callback is already attached at this point, so a change reported by this reset reaches
    // the cards.
    ResetTalents();
    GuiPageWithFilter::Init();
}

QString GuiPageTalents::GetTitleText() {
    return LocalizeManager::GetText(21);
}

void GuiPageTalents::Select(GuiPage* _prevPage) {
    GuiPageWithFilter::Select(_prevPage);
    if (mLevelSlider) {
        mLevelSlider->Init();
    }
    // The limit is read at each drawing and not stored, so opening the page redraws the label in
    // case the limit moved while no talent changed.
    ShowPoints();
    if (!GuiFilterPanel::sCommonParams) {
        RecalcPropertiesPrivate();
    }
}

void GuiPageTalents::SelectPrevPage() {
    GuiWindow::Instance->AskToLeave();
}

void GuiPageTalents::Update() {
    GuiPageWithFilter::Update();
    if (mNamesLanguage != LocalizeManager::sLanguage) {
        ShowNames();
    }
}

void GuiPageTalents::ShowNames() {
    mNamesLanguage = LocalizeManager::sLanguage;
    for (std::size_t k = 0; k < mNodes.size() && k < mModel.Talents().size(); ++k) {
        mNodes[k].SetName(LocalizeManager::GetTalentName(mModel.Talents()[k]->mNameId));
    }
}

void GuiPageTalents::ResetTalents() {
    mModel.ResetTalents();
}

void GuiPageTalents::TalentChanged() {
    for (std::size_t k = 0; k < mNodes.size() && k < mModel.Talents().size(); ++k) {
        ShowNode(k);
    }
    ShowPoints();
    RecalcTotals();
}

void GuiPageTalents::ShowNode(std::size_t talent) const {
    const Talent& node = *mModel.Talents()[talent];
    mNodes[talent].Show({node.mCurLevel, node.LevelCount(), node.IsLocked()});
    // A talent's link is active exactly when the talent is not locked. mPlaceInTree has no bounds
    // check of its own, so it must be filled to at least the length of mTreeOf.
    if (talent < mTreeOf.size() && mTreeOf[talent] < mCanvases.size()) {
        mCanvases[mTreeOf[talent]]->SetLinkActive(mPlaceInTree[talent], !node.IsLocked());
    }
}

void GuiPageTalents::ShowPoints() const {
    if (mTalentPoints) {
        mTalentPoints->setText(
            QStringLiteral("%1/%2").arg(mModel.LevelsUsed()).arg(TalentPointsLimit()));
        // Above the limit only a code can take the trees; the player sees it at once.
        engine::SetStyleProperty(mTalentPoints, "over",
                                 mModel.LevelsUsed() > TalentPointsLimit()
                                     ? QStringLiteral("true")
                                     : QStringLiteral("false"));
    }
}

void GuiPageTalents::CodeApply(const QString& _codeStr) {
    mModel.CodeApply(_codeStr);
}

void GuiPageTalents::ApplyFilter() {
    mModel.ApplyFilter(GuiFilterPanel::CurrentFilter(), TalentPointsLimit());
}

void GuiPageTalents::RecalcProperties(Totals& totals) {
    // The code and the totals come from the same pass, so both describe the same levels.
    mCodeString = mModel.RecalcProperties(totals);
}

void GuiPageTalents::OnLevelChanged() {
    // With no points spent there is nothing to reset, yet the limit in the label has changed and
    // must be redrawn.
    if (mModel.LevelsUsed() > 0) {
        ResetTalents();
    } else {
        ShowPoints();
    }
}

void GuiPageTalents::OnTalentClicked(std::size_t talent) {
    // Calling an empty std::function throws, so a click does nothing until the scene has set the
    // handler.
    if (talent < mModel.Talents().size() && mOnTalentClicked) {
        mOnTalentClicked(mModel.Talents()[talent]);
    }
}
