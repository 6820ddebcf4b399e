/*
 * Shows one academy section as cards and turns changes of its levels into new bonuses and a new
 * code string. The cards are made on the first Select that finds the model built; from then on
 * card k stands for node k of the section, and names, levels, links and clicks all rely on that
 * shared index. Each page enters itself in a common list, through which PageOf lets other pages
 * reach it by its section. After levels change, ItemsUpdateGui redraws the cards and ItemsChanged
 * recomputes the bonuses.
 */
#include "academy/research/GuiPageAcademyTree.h"

#include "academy/GuiTreeCanvas.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/model/Academy.h"
#include "academy/research/model/AcademyContent.h"
#include "engine/Widgets.h"
#include "gui/GuiSound.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"

#include <algorithm>

namespace {
// A local static is created on first use, so the list exists whenever the first page is
// constructed. It does not own the pages.
std::vector<GuiPageAcademyTree*>& AllPages() {
    static std::vector<GuiPageAcademyTree*> pages;
    return pages;
}
} // namespace

GuiPageAcademyTree::GuiPageAcademyTree(QWidget* object, EnumPage type, AcademyTree* tree,
                                       const AcademyState* state)
    : GuiPageWithFilter(object, type), mTree(tree), mState(state) {
    AllPages().push_back(this);
}

GuiPageAcademyTree::~GuiPageAcademyTree() {
    // Without this PageOf could hand out a page that no longer exists.
    std::erase(AllPages(), this);
}

GuiPageAcademyTree* GuiPageAcademyTree::PageOf(const AcademyTree* tree) {
    const auto found =
        std::find_if(AllPages().begin(), AllPages().end(),
                     [tree](const GuiPageAcademyTree* page) { return page->mTree == tree; });
    return found == AllPages().end() ? nullptr : *found;
}

QString GuiPageAcademyTree::GetTitleText() {
    return LocalizeManager::GetText(mTree->mTitleId);
}

QString GuiPageAcademyTree::GetFixInfo() {
    return GuiPageFix::About(mType,
                             LocalizeManager::GetText(91) + QStringLiteral(". ") + GetTitleText());
}

void GuiPageAcademyTree::Select(GuiPage* _prevPage) {
    // While the model is not built the flag stays false, so a later Select tries again; once made,
    // the cards are kept.
    const bool building = !mViewBuilt && mBuildView && mState->mModel->IsBuilt();
    if (building) {
        mViewBuilt = true;
        mBuildView(*this);
        // New cards are named at once, before the page is shown, instead of waiting for the next
        // Update.
        ShowNames();
    }
    if (mHeading) {
        LocalizeManager::FixArabic(mHeading, GetTitleText());
    }
    GuiAcademyTotalPanel* panel = mState->mTotalPanel;
    GuiPageWithFilter::Select(_prevPage);
    if (building && mCanvas) {
        // The cards came after the page's last layout: its scroll area measures them now.
        engine::RebuildLayoutsAroundNow(mCanvas);
    }
    ItemsUpdateGui();
    // Market mode switches the totals panel off and recomputes this page alone, so it returns
    // before the panel is enabled below.
    if (mState->mIsForMarket) {
        panel->SetDisable();
        GuiFilterPanel::Instance->SetEnableForMarket(this, false);
        RecalcPropertiesPrivate();
        return;
    }
    panel->SetEnable(true);
    panel->Hide(false);
    if (!GuiFilterPanel::sCommonParams) {
        RecalcPropertiesPrivate();
    }
}

void GuiPageAcademyTree::Unselect(bool _isRealUnselect) {
    mState->mTotalPanel->SetDisable();
    GuiPageWithFilter::Unselect(_isRealUnselect);
}

void GuiPageAcademyTree::Update() {
    GuiPageWithFilter::Update();
    if (mViewBuilt && mNamesLanguage != LocalizeManager::sLanguage) {
        ShowNames();
    }
}

void GuiPageAcademyTree::ShowNames() {
    mNamesLanguage = LocalizeManager::sLanguage;
    const std::vector<AcademyItem*>& items = mTree->Items();
    // Before the cards are made mNodes is empty and the loop does nothing; the second bound keeps
    // the index inside the section.
    for (std::size_t k = 0; k < mNodes.size() && k < items.size(); ++k) {
        mNodes[k].SetName(LocalizeManager::GetAcademyItem(items[k]->mNameId));
    }
}

void GuiPageAcademyTree::ItemsUpdateGui() {
    const std::vector<AcademyItem*>& items = mTree->Items();
    for (std::size_t k = 0; k < mNodes.size() && k < items.size(); ++k) {
        const AcademyItem& item = *items[k];
        // Locked while the node holds nothing and its first level is out of reach.
        const bool locked = item.IsDisabled() && item.CurLevel() == 0;
        // A blocked node at level 0 is drawn locked and its link inactive; one at level 2 whose
        // next level is blocked stays unlocked, since it already holds levels.
        mNodes[k].Show({item.CurLevel(), item.LevelCount(), locked});
        if (mCanvas) {
            mCanvas->SetLinkActive(k, !locked);
        }
    }
}

void GuiPageAcademyTree::ItemsChanged() {
    if (mState->mIsForMarket) {
        RecalcPropertiesPrivate();
    } else {
        RecalcTotals();
    }
}

void GuiPageAcademyTree::CodeApply(const QString& _codeStr) {
    // The tree takes the code first, because the cards and the recompute below read the levels it
    // sets.
    mTree->CodeApply(_codeStr);
    mTree->UpdateIsUsed();
    ItemsUpdateGui();
    ItemsChanged();
}

void GuiPageAcademyTree::ApplyFilter() {
    const TouchedPages touched =
        mState->mModel->ApplyFilter(*mTree, GuiFilterPanel::CurrentFilter());
    // Filling this section can raise nodes in others, so each changed section that has a page
    // recomputes, and the totals panel is refreshed once after them all.
    for (AcademyTree* tree : touched) {
        if (GuiPageAcademyTree* page = PageOf(tree)) {
            page->ItemsChanged();
        }
    }
    mState->mTotalPanel->UpdateTotal();
}

void GuiPageAcademyTree::RecalcProperties(Totals& totals) {
    // Starts empty on each run, so nothing of the previous code is carried into mCodeString.
    QString code;
    mTree->RecalcProperties(code, totals);
    mCodeString = code;
}

void GuiPageAcademyTree::OnNodeClicked(std::size_t item) {
    // All conditions are tested before the sound, so a click that opens nothing is also silent.
    if (mState->mIsCanEdit && item < mTree->Items().size() && mOnItemClicked) {
        GuiSound::Click();
        mOnItemClicked(mTree->Items()[item]);
    }
}
