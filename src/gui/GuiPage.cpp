/*
 * Moves between pages and supplies the defaults a plain page answers with. Select leaves the
 * previous page first, then has the host place this page's object, shows it and reports the page
 * as selected; SelectPrevPage walks one step back along mPrevPage. The host pointer is used
 * without a check, so it must be set before a page is selected or left.
 */
#include "gui/GuiPage.h"

#include "engine/Input.h"
#include "engine/Widgets.h"

GuiPage::GuiPage(QWidget* object, EnumPage type) : mObject(object), mType(type) {
    engine::FrameLoop::Instance().Add(this);
}

void GuiPage::Init() {
    if (GuiPage* help = mHelpPage ? mHelpPage->IfBuilt() : nullptr; help && help->mObject) {
        help->mObject->hide();
    }
    if (mObject) {
        mObject->hide();
    }
}

void GuiPage::CodeApply(const QString&) {}
QString GuiPage::GetTitleText() {
    return {};
}
QString GuiPage::GetSaveLoadPrefix() {
    return {};
}
bool GuiPage::IsNotSaveLoad() {
    return true;
}
bool GuiPage::HasTitle() {
    return false;
}
bool GuiPage::HasHelp() {
    return false;
}
bool GuiPage::CanClose() {
    return true;
}
bool GuiPage::HasFixButton() {
    return false;
}
bool GuiPage::HasFilter() {
    return false;
}
bool GuiPage::IsFilterInteractive() {
    return true;
}
bool GuiPage::IsFilterShowOnStart() {
    return false;
}
bool GuiPage::BlocksNavigation() {
    return false;
}
QString GuiPage::GetFixInfo() {
    return {};
}

void GuiPage::Unselect(bool _isRealUnselect) {
    mIsSelected = false;
    if (_isRealUnselect && mObject) {
        mObject->hide();
    }
    sHost->OnPageUnSelected(this);
}

void GuiPage::Select(GuiPage* _prevPage) {
    if (_prevPage) {
        mPrevPage = _prevPage;
        // Must come before this page reports itself: on leaving, the host hides the frame and
        // disables the filter panel, and OnPageSelected then sets them up again.
        _prevPage->Unselect(true);
    }
    mIsSelected = true;
    if (mObject) {
        sHost->OnPageShowing(this);
        mObject->show();
    }
    sHost->OnPageSelected(this);
}

void GuiPage::SelectFromGui(GuiPage* _prevPage) {
    Select(_prevPage);
}

void GuiPage::SelectPrevPage() {
    Unselect(true);
    if (!mPrevPage) {
        sHost->SelectPageCommon();
    } else {
        // Null keeps that page's own mPrevPage: with C opened over B over A, leaving C shows B,
        // and leaving B still shows A.
        mPrevPage->Select(nullptr);
    }
}

void GuiPage::Update() {
    if (engine::Input::Instance().TakeBackKey()) {
        OnEscPressed();
    }
}

void GuiPage::OnEscPressed() {
    SelectPrevPage();
}

bool GuiPage::IsActive() const {
    return mObject && engine::IsShownInScene(mObject);
}
