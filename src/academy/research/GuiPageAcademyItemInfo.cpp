/*
 * Fills the detail page of one research node and turns its slider and buttons into changes of the
 * academy model. After a slider move or an unlock has changed levels through mState->mModel,
 * OnLevelChanged(true) asks the node's section page to recompute, redraws texts, bonuses, costs
 * and requirements, and updates the totals panel last. Opening a node or switching the language
 * takes the same path with false, as no level changed. The mIsEdit flag marks slider moves made by
 * the code itself, so that the slider handlers don't take them for the player's.
 */
#include "academy/research/GuiPageAcademyItemInfo.h"

#include "academy/AcademyTexts.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademyItemFix.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/research/model/Academy.h"
#include "academy/research/model/AcademyContent.h"
#include "academy/research/model/ResearchTime.h"
#include "engine/Widgets.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/model/PropertyText.h"

#include <QSignalBlocker>
#include <algorithm>

using engine::SetShown;

namespace {
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
} // namespace

void GuiPageAcademyItemInfo::Init() {
    Register(this);
    SetShown(mCurLevelRoot, false);
    GuiPage::Init();
}

QString GuiPageAcademyItemInfo::GetTitleText() {
    return LocalizeManager::GetText(32, mItem ? LocalizeManager::GetAcademyItem(mItem->mNameId)
                                              : QString());
}

// Besides returning the text, this sets the static GuiPageFix::sFixPage, so calling it changes
// state outside the page.
QString GuiPageAcademyItemInfo::GetFixInfo() {
    // The section page's subject names the section page again.
    GuiPageFix::sFixPage = mPrevPage ? mPrevPage->mType : EnumPage::None;
    const QString page = mPrevPage ? mPrevPage->GetFixInfo() : QString();
    if (!mItem) {
        return page;
    }
    return GuiPageFix::About(GuiPageFix::sFixPage, mItem->mNameId,
                             page + QStringLiteral(". ") +
                                 LocalizeManager::GetAcademyItem(mItem->mNameId));
}

void GuiPageAcademyItemInfo::Select(AcademyItem* item) {
    if (!item) {
        return;
    }
    // Filling the widgets can move the slider; the flag keeps OnItemLevelChanged from writing that
    // move back into the model.
    mIsEdit = true;
    mItem = item;
    mCard.SetPicture(ResearchPictureName(item->mPicture));
    if (mSlider) {
        // A smaller range clamps the slider's value and would signal a change: going from a node
        // left at 10 to one with 5 levels would report 5 for the new node.
        const QSignalBlocker blocker(mSlider);
        mSlider->setRange(0, item->LevelCount());
    }
    OnLevelChanged(false);
    GuiPage::Select(GuiPageAcademyTree::PageOf(item->Page()));
    mState->mTotalPanel->SetEnable(true);
    mState->mTotalPanel->Hide(false);
    mIsEdit = false;
}

void GuiPageAcademyItemInfo::Select(GuiPage* _prevPage) {
    GuiPage::Select(_prevPage);
    mState->mTotalPanel->SetEnable(true);
    mState->mTotalPanel->Hide(false);
}

void GuiPageAcademyItemInfo::Unselect(bool _isRealUnselect) {
    mState->mTotalPanel->SetDisable();
    GuiPage::Unselect(_isRealUnselect);
}

void GuiPageAcademyItemInfo::Update() {
    GuiPage::Update();
    if (mItem && mTextsLanguage != LocalizeManager::sLanguage) {
        // OnLevelChanged stores the language it drew in, so the redraw happens once per language
        // change and not on each Update.
        OnLevelChanged(false);
    }
}

void GuiPageAcademyItemInfo::ShowBonus(QLabel* param, QLabel* value, float bonus) const {
    // A node without a property, or with a bonus of 0, empties both labels, so no text of the node
    // shown before stays.
    const bool shown = mItem->mProperty != kNone && bonus > 0.0f;
    if (param) {
        LocalizeManager::FixArabic(
            param, shown ? LocalizeManager::GetItemProperty(mItem->mProperty) + QStringLiteral(": ")
                         : QString());
    }
    if (value) {
        value->setText(shown ? FormatPropertyValue(mItem->mProperty, bonus) : QString());
    }
}

void GuiPageAcademyItemInfo::OnLevelChanged(bool isReal) {
    if (!mItem) {
        return;
    }
    mTextsLanguage = LocalizeManager::sLanguage;
    const AcademyItem& item = *mItem;
    const int c = item.CurLevel();
    const int n = item.LevelCount();
    if (mHeading) {
        LocalizeManager::FixArabic(mHeading, GetTitleText());
    }
    mCard.SetName(LocalizeManager::GetAcademyItem(item.mNameId));
    if (mLevel) {
        LocalizeManager::FixArabic(mLevel, LocalizeManager::GetText(77, QString::number(c + 1)));
    }
    if (isReal) {
        // The section page is asked to recompute before UpdateTotal runs at the end of this
        // method.
        if (GuiPageAcademyTree* page = GuiPageAcademyTree::PageOf(item.Page())) {
            page->ItemsUpdateGui();
            page->ItemsChanged();
        }
    }
    ShowBonus(mParamNext, mValueNext, item.GetValueNext());
    ShowBonus(mParam, mValue, item.GetValue());
    SetShown(mBonusRoot, mItem->mProperty != kNone && item.GetValue() > 0.0f);
    UpdateGui();
    SetShown(mTopLevel, c >= n);
    if (c < n) {
        // Levels are counted from 1 but stored from index 0: at level 3 the page announces level
        // 4, whose record is mLevels[3]. At the top level c equals n and there is no such record,
        // hence the check above.
        const AcademyItemLevel& next = item.mLevels[static_cast<std::size_t>(c)];
        mCosts.Show(next, mState->mResearchBoost);
        ShowRequirements();
    }
    mState->mTotalPanel->UpdateTotal();
}

// Redraws what follows from the level number and the blocked state alone: card, buttons, the next
// level's block and the slider. It needs mItem to be set. A refused slider move calls it without
// the rest, since no level changed.
void GuiPageAcademyItemInfo::UpdateGui() {
    const AcademyItem& item = *mItem;
    const int c = item.CurLevel();
    const int n = item.LevelCount();
    const bool blocked = item.IsDisabled();
    SetShown(mUnlockButton, blocked);
    mCard.Show({c, n, blocked});
    SetShown(mUnlockMaxButton, c < n);
    SetShown(mCurLevelRoot, c < n);
    if (mSlider && mSlider->value() != c) {
        // The earlier flag is put back, not cleared, because Select gets here with mIsEdit already
        // set and needs it until its own end.
        const bool wasEditing = mIsEdit;
        mIsEdit = true;
        mSlider->setValue(c);
        mIsEdit = wasEditing;
    }
}

// The labels are hidden and kept, so that GetDependence can hand them out again from the first
// one.
void GuiPageAcademyItemInfo::ResetDependences() {
    for (const QPointer<QLabel>& line : mDependencesTexts) {
        SetShown(line, false);
    }
    mDependencesCount = 0;
}

QLabel* GuiPageAcademyItemInfo::GetDependence() {
    // With two labels made so far, a level with three requirement lines reuses both, and the third
    // call finds the count equal to the size and makes one more.
    if (mDependencesCount == mDependencesTexts.size() && mDependenceTemplate) {
        mDependencesTexts.push_back(mDependenceTemplate());
    }
    QLabel* line = mDependencesTexts[mDependencesCount++];
    SetShown(line, true);
    return line;
}

void GuiPageAcademyItemInfo::ShowRequirements() {
    ResetDependences();
    const AcademyItemLevel& next = mItem->mLevels[static_cast<std::size_t>(mItem->CurLevel())];
    if (next.mAcademyLevel > 0) {
        QLabel* line = GetDependence();
        LocalizeManager::FixArabic(line,
                                   LocalizeManager::Compose({LocalizeManager::GetText(78),
                                                             QString::number(next.mAcademyLevel)}));
        // Labels are reused and this one may last have shown an unmet research, so its mark has to
        // be set again.
        engine::SetStyleProperty(line, "met", QStringLiteral("true"));
    }
    for (const AcademyItemLevelDependence& need : next.mDependences) {
        QLabel* line = GetDependence();
        LocalizeManager::FixArabic(
            line, LocalizeManager::Compose(
                      {LocalizeManager::GetAcademyItem(need.mParent->mNameId), QStringLiteral(": "),
                       LocalizeManager::GetText(AcademyTexts::LevelShort,
                                                QString::number(need.mLevel))}));
        engine::SetStyleProperty(
            line, "met", need.IsDisabled() ? QStringLiteral("false") : QStringLiteral("true"));
    }
}

void GuiPageAcademyItemInfo::OnItemLevelChanged() {
    if (mIsEdit || !mItem || !mSlider) {
        return;
    }
    // SetLevel decides what it accepts, so the level is compared before and after the call to
    // learn whether anything changed.
    const int before = mItem->CurLevel();
    mState->mModel->SetLevel(*mItem, mSlider->value());
    if (mItem->CurLevel() == before) {
        // Refused (the next level is blocked): the slider goes back.
        UpdateGui();
        return;
    }
    OnLevelChanged(true);
}

void GuiPageAcademyItemInfo::PreviewLevel(int level) {
    if (mIsEdit || !mItem || !mState->mModel) {
        return;
    }
    const std::vector<AcademyTree*>& trees = mState->mModel->Trees();
    for (std::size_t t = 0; t < trees.size(); ++t) {
        const std::vector<AcademyItem*>& items = trees[t]->Items();
        const auto found = std::find(items.begin(), items.end(), mItem);
        if (found == items.end()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(found - items.begin());
        // The preview changes a copy of the models, in which the pointer mItem is of no use. The
        // node is therefore passed as its section's index and its place in that section: the fifth
        // node of the second section travels as t = 1, index = 4.
        BuildPreview::Show(
            {SavedPlanner::Academy,
             [t, index, level](BuildModels& copy) {
                 const std::vector<AcademyTree*>& same = copy.mAcademy.Trees();
                 // Both positions are checked against the copy's own lists; if one doesn't fit,
                 // the copy stays as it is.
                 if (t < same.size() && index < same[t]->Items().size()) {
                     copy.mAcademy.SetLevel(*same[t]->Items()[index], level);
                 }
             }},
            LocalizeManager::Compose({LocalizeManager::GetAcademyItem(mItem->mNameId),
                                      QStringLiteral(" "),
                                      LocalizeManager::GetText(77, QString::number(level))}));
        return;
    }
}

void GuiPageAcademyItemInfo::PagesChanged(const std::vector<const AcademyTree*>& touched) const {
    for (const AcademyTree* tree : touched) {
        if (GuiPageAcademyTree* page = GuiPageAcademyTree::PageOf(tree)) {
            page->ItemsUpdateGui();
            page->ItemsChanged();
        }
    }
}

void GuiPageAcademyItemInfo::OnUnlock() {
    if (!mItem || !mItem->HasDependences()) {
        return;
    }
    // The sections of the needed research are gathered before UnlockCurrent changes levels, and
    // their pages recompute after it.
    std::vector<const AcademyTree*> touched;
    for (const AcademyItemLevelDependence& need : mItem->GetNextDependences()) {
        const AcademyTree* page = need.mParent->Page();
        // The node's own section is left out because OnLevelChanged(true) covers it, and the
        // search stops a section from being listed twice: needs in the own section, B and B again
        // give just B.
        if (page != mItem->Page() &&
            std::find(touched.begin(), touched.end(), page) == touched.end()) {
            touched.push_back(page);
        }
    }
    mState->mModel->UnlockCurrent(*mItem);
    PagesChanged(touched);
    OnLevelChanged(true);
}

void GuiPageAcademyItemInfo::OnUnlockMax() {
    if (!mItem) {
        return;
    }
    // Here the model itself reports the sections it touched, since the way to the top level can
    // raise research beyond what the next level needs.
    const TouchedPages touched = mState->mModel->UnlockMax(*mItem);
    std::vector<const AcademyTree*> pages;
    for (AcademyTree* tree : touched) {
        if (tree != mItem->Page()) {
            pages.push_back(tree);
        }
    }
    PagesChanged(pages);
    OnLevelChanged(true);
}

void GuiPageAcademyItemInfo::OnFixAcademyItem() {
    // The level isn't checked here, because the form ignores a node that is already at its top
    // level.
    if (GuiPageAcademyItemFix* fix = GuiPageAcademyItemFix::Need(); mItem && fix) {
        fix->Select(mItem, this);
    }
}
