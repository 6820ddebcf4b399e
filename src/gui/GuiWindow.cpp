#include "gui/GuiWindow.h"

#include "engine/Widgets.h"
#include "gui/GuiFilterHost.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPage.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiSound.h"
#include "gui/LazyPage.h"
#include "localisation/LocalizeManager.h"

using engine::SetShown;

void GuiWindow::Init() {
    Register(this);
    GuiPage::sHost = this;
    ApplyTextDirection();
}

void GuiWindow::ApplyTextDirection() {
    const Qt::LayoutDirection direction =
        LocalizeManager::sLanguage == LocalizeManager::kArabic ? Qt::RightToLeft : Qt::LeftToRight;
    if (mMirroredForArabic && mMirroredForArabic->layoutDirection() != direction) {
        mMirroredForArabic->setLayoutDirection(direction);
    }
}

void GuiWindow::OnSelectPageFromGui(GuiPageButtonHelper* _pageHelper) {
    if (!_pageHelper->IsOn()) {
        SyncPageButtons();
        return;
    }
    GuiSound::Click();
    GuiPage* page = _pageHelper->mPage->Get();
    // The toggle of the shown page opens it again only to bring the player's own build back into
    // a planner that shows an offer; otherwise the page stays as it is.
    const bool isShown = page == mCurPage;
    if (!page || (isShown && !page->ShowsOffer())) {
        return;
    }
    const auto open = [this, page, isShown] {
        // Leaving for another page ends an offer's visit to the planners.
        for (GuiPageButtonHelper* button : mPageButtons) {
            if (GuiPage* built = button->mPage->IfBuilt()) {
                built->LeaveMarket();
            }
        }
        // Opened again over itself it would become its own previous page: it keeps the one it
        // has.
        page->SelectFromGui(isShown ? nullptr : mCurPage);
    };
    // A page with unsaved changes asks first, as its other ways out do; the toggle's state follows
    // the page shown either way.
    if (mCurPage && !isShown) {
        mCurPage->Leave(open);
        SyncPageButtons();
    } else {
        open();
    }
}

void GuiWindow::LeftPanelShow(bool _show) {
    if (mLeftDrawer) {
        SetShown(mLeftRail, true);
        return;
    }
    SetShown(mLeftPanel, _show);
    SetShown(mLeftRail, !_show);
}

void GuiWindow::SelectPageCommon() {
    SelectPage(mHomePage);
}

void GuiWindow::AskToLeave() {
    if (mOnLeave) {
        mOnLeave();
    }
}

void GuiWindow::SelectPage(GuiPage* _nextPage) {
    // Selecting the current page over itself would make it its own previous page, and going back
    // would never leave it.
    if (_nextPage && _nextPage != mCurPage) {
        _nextPage->Select(mCurPage);
    }
}

void GuiWindow::OnPageShowing(GuiPage* page) {
    if (mPlacePage && page->Object()) {
        mPlacePage(page->Object());
    }
}

void GuiWindow::OnPageSelected(GuiPage* _curPage) {
    mCurPage = _curPage;
    if (mLeftDrawer) {
        mLeftDrawer->Close();
    }
    SetShown(mObject, true);
    if (_curPage->HasTitle()) {
        SetShown(mTitle, true);
        RefreshTitle();
        if (mTitle) {
            engine::RebuildLayoutNow(mTitle);
        }
    } else {
        SetShown(mTitle, false);
    }
    SetShown(mHelp, _curPage->HasHelp());
    SetShown(mClose, _curPage->CanClose());
    SetShown(mSaveLoadPanel, !_curPage->IsNotSaveLoad());
    SetShown(mRailSaveLoad, !_curPage->IsNotSaveLoad());
    SetShown(mCodeButtons, !_curPage->IsNotSaveLoad());
    // A message box waits for its answer: no page may be opened from under it.
    for (QWidget* navigation : {mLeftPanel.data(), mLeftRail.data()}) {
        if (navigation) {
            navigation->setEnabled(!_curPage->BlocksNavigation());
        }
    }
    if (_curPage->HasFilter() && mFilterPanel) {
        auto* planner = static_cast<GuiPageWithFilter*>(_curPage);
        mFilterPanel->SetEnable(planner, _curPage->IsFilterInteractive());
        if (_curPage->IsFilterShowOnStart()) {
            mFilterPanel->Show(false);
        } else {
            mFilterPanel->Hide(false);
        }
    } else {
        LeftPanelShow(true);
    }
    SetShown(mFixButton, _curPage->HasFixButton());
    SetShown(mTranslateButton, _curPage->HasFixButton());
    SyncPageButtons();
    if (mOnPageSelected) {
        mOnPageSelected(_curPage);
    }
    if (mLoadingPanel) {
        mLoadingPanel->Hide();
    }
}

void GuiWindow::OnPageUnSelected(GuiPage* _curPage) {
    SetShown(mObject, false);
    if (mFilterPanel) {
        mFilterPanel->SetDisable();
    }
    // The leaving page need not be the current one. A dialog reopened from itself makes the page
    // under it report again, and mCurPage must then stay on the dialog.
    if (mCurPage == _curPage) {
        mCurPage = nullptr;
    }
}

void GuiWindow::RefreshTitle() {
    if (mTitleText) {
        LocalizeManager::FixArabic(mTitleText, mCurPage ? mCurPage->GetTitleText()
                                                        : LocalizeManager::GetText(9));
    }
}

void GuiWindow::OnLanguageChanged() {
    ApplyTextDirection();
    RefreshTitle();
}

void GuiWindow::OnTitleChanged() {
    RefreshTitle();
}

void GuiWindow::UnselectCurPage() {
    if (mCurPage) {
        mCurPage->Unselect(true);
    }
}

void GuiWindow::OnClose() {
    // Hidden before going back, because selecting the previous page shows the frame again; hiding
    // it afterwards would leave that page without one.
    SetShown(mObject, false);
    if (GuiPage* page = mCurPage) {
        page->SelectPrevPage();
        // A page that refuses to close (a dialog that cannot be cancelled) stays: keep its frame.
        if (mCurPage == page && page->mIsSelected) {
            SetShown(mObject, true);
        }
    }
}

void GuiWindow::OnHelp() {
    SetShown(mHelp, false);
    if (!mCurPage || !mCurPage->mHelpPage) {
        return;
    }
    SetShown(mClose, true);
    mCurPage->mHelpPage->Get()->Select(mCurPage);
}

void GuiWindow::Hide() {
    SetShown(mObject, false);
}

void GuiWindow::SyncPageButtons() {
    for (GuiPageButtonHelper* button : mPageButtons) {
        GuiPage* built = button->mPage->IfBuilt();
        button->SetOnSilently(built && built == mCurPage);
    }
}
