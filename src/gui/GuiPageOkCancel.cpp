/*
 * Fills one shared dialog for each question, shows it as a page and runs the chosen action once it
 * has closed. Inform, Confirm and the overload taking a words entry all end in the Select that
 * takes a string; it rewrites both buttons, both handlers and both permissions, so nothing carries
 * over from the question before. Ok and Cancel act only when that call permitted them, and both
 * close through CloseThenRun.
 */
#include "gui/GuiPageOkCancel.h"

#include "localisation/LocalizeManager.h"

void GuiPageOkCancel::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageOkCancel::GetTitleText() {
    return LocalizeManager::GetText(mTitleId);
}

void GuiPageOkCancel::Select(GuiPage* _curPage, int _messageId, bool _isCanOk,
                             OkCancelHandler _onOk, int _okText, bool _isCanCancel,
                             bool _isCancelButton, OkCancelHandler _onCancel, int _cancelText,
                             int _titleId) {
    Select(_curPage, LocalizeManager::GetText(_messageId), _isCanOk, std::move(_onOk), _okText,
           _isCanCancel, _isCancelButton, std::move(_onCancel), _cancelText, _titleId);
}

void GuiPageOkCancel::Select(GuiPage* _curPage, const QString& _message, bool _isCanOk,
                             OkCancelHandler _onOk, int _okText, bool _isCanCancel,
                             bool _isCancelButton, OkCancelHandler _onCancel, int _cancelText,
                             int _titleId) {
    // Set before GuiPage::Select, because the host reads the title and CanClose while the page is
    // being selected.
    mTitleId = _titleId;
    mCanCancel = _isCanCancel;
    LocalizeManager::FixArabic(mMessage, _message);
    mCanOk = _isCanOk;
    if (_isCanCancel && _isCancelButton) {
        LocalizeManager::FixArabic(mCancelText, _cancelText);
        mCancelButton->show();
        mOnCancel = std::move(_onCancel);
    } else {
        // Without a cancel button the given _onCancel is dropped: if _isCanCancel is set, the back
        // key closes the dialog and runs nothing.
        mOnCancel = nullptr;
        mCancelButton->hide();
    }
    if (_isCanOk) {
        mOnOk = std::move(_onOk);
        mOkButton->show();
        LocalizeManager::FixArabic(mOkText, _okText);
    } else {
        mOnOk = nullptr;
        mOkButton->hide();
    }
    // Reopened over itself, the dialog keeps the page beneath: first opened over A, it still
    // returns to A rather than becoming its own previous page.
    GuiPage* over = _curPage == this ? mPrevPage : _curPage;
    GuiPage::Select(over);
}

void GuiPageOkCancel::CloseThenRun(const OkCancelHandler& action) {
    // Copied first: the action may open the dialog again, which replaces the handlers.
    const OkCancelHandler run = action;
    // The base version is named on purpose: this class's override calls Cancel, which would come
    // back here or, with cancelling barred, leave the dialog open.
    GuiPage::SelectPrevPage();
    if (run) {
        run();
    }
}

void GuiPageOkCancel::Inform(GuiPage* over, int messageId, OkCancelHandler onOk, int okText) {
    Select(over, messageId, true, std::move(onOk), okText, false, false, nullptr, 0, kTitleText);
}

void GuiPageOkCancel::Inform(GuiPage* over, const QString& message) {
    Select(over, message, true, nullptr, kOkText, false, false, nullptr, 0, kTitleText);
}

void GuiPageOkCancel::Confirm(GuiPage* over, const QString& message, OkCancelHandler onOk,
                              int okText, OkCancelHandler onCancel, int cancelText) {
    Select(over, message, true, std::move(onOk), okText, true, true, std::move(onCancel),
           cancelText, kTitleText);
}

void GuiPageOkCancel::Confirm(GuiPage* over, int messageId, OkCancelHandler onOk, int okText,
                              OkCancelHandler onCancel, int cancelText) {
    Select(over, messageId, true, std::move(onOk), okText, true, true, std::move(onCancel),
           cancelText, kTitleText);
}

void GuiPageOkCancel::Ok() {
    if (mCanOk) {
        CloseThenRun(mOnOk);
    }
}

void GuiPageOkCancel::Cancel() {
    if (mCanCancel) {
        CloseThenRun(mOnCancel);
    }
}
