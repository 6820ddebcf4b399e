#include "gui/GuiWindow.h"

#include "engine/Widgets.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPage.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageWithFilter.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageWardrobe.h"
#include "shell/Korvana.h"

namespace {
void SetShown(QWidget* widget, bool shown) {
    if (widget) {
        widget->setVisible(shown);
    }
}
} // namespace

GuiWindow::~GuiWindow() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GuiWindow::Init() {
    Instance = this;
}

void GuiWindow::OnSelectPageFromGui(GuiPageButtonHelper* _pageHelper) {
    if (!_pageHelper->IsOn()) {
        return;
    }
    Korvana::Instance->OnButtonClick();
    if (_pageHelper->mPage && _pageHelper->mPage != mCurPage) {
        _pageHelper->mPage->SelectFromGui(mCurPage);
    }
}

void GuiWindow::LeftPanelShow(bool _show) {
    SetShown(mLeftPanel, _show);
}

void GuiWindow::SelectPageCommon() {
    SelectPage(GuiPageWardrobe::Instance);
}

void GuiWindow::SelectPage(GuiPage* _nextPage) {
    if (_nextPage && _nextPage != mCurPage) {
        _nextPage->Select(mCurPage);
    }
}

void GuiWindow::OnPageSelected(GuiPage* _curPage) {
    mCurPage = _curPage;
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
    if (_curPage->HasFilter()) {
        auto* planner = static_cast<GuiPageWithFilter*>(_curPage);
        GuiFilterPanel::Instance->SetEnable(planner, _curPage->IsFilterInteractive());
        if (_curPage->IsFilterShowOnStart()) {
            GuiFilterPanel::Instance->Show(false);
        } else {
            GuiFilterPanel::Instance->Hide(false);
        }
    } else {
        LeftPanelShow(true);
    }
    SetShown(mFixButton, _curPage->HasFixButton());
    SetShown(mTranslateButton, _curPage->HasFixButton());
    SyncPageButtons();
    if (_curPage == GuiPageWardrobe::Instance && !GuiFilterPanel::sCommonParams) {
        Korvana::Instance->RecalcProperties();
    }
    Korvana::Instance->mLoadingPanel->Hide();
}

void GuiWindow::OnPageUnSelected(GuiPage* _curPage) {
    SetShown(mObject, false);
    GuiFilterPanel::Instance->SetDisable();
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
    mCurPage->mHelpPage->Select(mCurPage);
}

void GuiWindow::Hide() {
    SetShown(mObject, false);
}

void GuiWindow::SyncPageButtons() {
    for (GuiPageButtonHelper* button : mPageButtons) {
        if (button->mPage == mCurPage) {
            button->SetOnSilently(true);
        }
    }
}
