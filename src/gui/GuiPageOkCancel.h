#pragma once
// The app's one message box: a page shown over the page that opened it, with a message, up to two
// buttons with their own captions and actions, and a title. The actions run after the dialog has
// closed, so an action may open another page or dialog.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <functional>

class GuiPageOkCancel : public GuiPage, public Singleton<GuiPageOkCancel> {
public:
    using OkCancelHandler = std::function<void()>;
    /// Words entries of the usual captions and of every dialog's title.
    static constexpr int kOkText = 41;
    static constexpr int kCancelText = 40;
    static constexpr int kTitleText = 9;

    using GuiPage::GuiPage;

    /// Opens the dialog over `_curPage` with words entry `_messageId` as the message.
    void Select(GuiPage* _curPage, int _messageId, bool _isCanOk, OkCancelHandler _onOk,
                int _okText, bool _isCanCancel, bool _isCancelButton, OkCancelHandler _onCancel,
                int _cancelText, int _titleId);
    /// Opens the dialog over `_curPage` (over the page under it when `_curPage` is the dialog).
    /// Without `_isCanCancel` neither the close button nor the back key closes it.
    void Select(GuiPage* _curPage, const QString& _message, bool _isCanOk, OkCancelHandler _onOk,
                int _okText, bool _isCanCancel, bool _isCancelButton, OkCancelHandler _onCancel,
                int _cancelText, int _titleId);
    using GuiPage::Select;
    /// A message with one button (words entry `okText`, "OK" by default) that closes it and runs
    /// `onOk`; neither the close button nor the back key closes it.
    void Inform(GuiPage* over, int messageId, OkCancelHandler onOk = nullptr, int okText = kOkText);
    /// The same with a message made by the caller (words entries filled in).
    void Inform(GuiPage* over, const QString& message);
    /// A question: `onOk` behind button `okText`, `onCancel` behind button `cancelText`; the close
    /// button and the back key cancel.
    void Confirm(GuiPage* over, int messageId, OkCancelHandler onOk, int okText,
                 OkCancelHandler onCancel, int cancelText);
    /// The same with a message made by the caller.
    void Confirm(GuiPage* over, const QString& message, OkCancelHandler onOk, int okText,
                 OkCancelHandler onCancel, int cancelText);

    void Ok();
    void Cancel();

    void Init() override;
    QString GetTitleText() override;
    bool CanClose() override { return mCanCancel; }
    bool BlocksNavigation() override { return true; }
    void SelectPrevPage() override { Cancel(); }
    void OnEscPressed() override { Cancel(); }

    QPointer<QLabel> mMessage;
    QPointer<QWidget> mOkText;
    QPointer<QWidget> mCancelText;
    QPointer<QWidget> mOkButton;
    QPointer<QWidget> mCancelButton;
    OkCancelHandler mOnOk;
    OkCancelHandler mOnCancel;
    int mTitleId = 9;
    bool mCanCancel = false;
    bool mCanOk = false;

private:
    /// Closes the dialog the way any page goes back, then runs `action`.
    void CloseThenRun(const OkCancelHandler& action);
};
