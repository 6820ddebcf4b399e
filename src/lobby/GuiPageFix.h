#pragma once
// The correction report form: the user tells the lobby server what is wrong on the page they came
// from. The form shows what the report is about (the page's correction subject, which also names
// the page and perhaps the item the report is about) and takes a free text; sending goes through
// the logged-in lobby connection with the language of the loaded texts, and the server's reply
// brings the thank-you message. Without a connection nothing is sent, the form stays with the text
// typed and says so. Main thread only.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

class ConnectionLobbyClient;

class GuiPageFix : public GuiPage, public Singleton<GuiPageFix> {
public:
    /// The page the report is about; None until the reported page's GetFixInfo names it.
    static inline EnumPage sFixPage = EnumPage::None;
    /// The item the report is about (set by detail pages only); -1 for none.
    static inline qint32 sFixItemId = -1;
    /// The report's text, taken from the input when it is sent.
    static inline QString sFixText;

    /// What a page's GetFixInfo returns: the report is about `page`; returns `subject`.
    static QString About(EnumPage page, const QString& subject);
    /// The same for one item of `page`, named by `itemId`.
    static QString About(EnumPage page, qint32 itemId, const QString& subject);

    using GuiPage::GuiPage;

    void Init() override;
    QString GetTitleText() override;
    /// Opens the form over `_prevPage` (the page the correction button was pressed on): the
    /// report's page, item and text start empty, the subject is that page's GetFixInfo and the
    /// input is emptied. With no page given the form is shown again as it was left (a message
    /// box over it closed); with none to return to either, the home page opens instead.
    void Select(GuiPage* _prevPage) override;
    /// The send button: an empty text sends nothing and keeps the form. Without a lobby
    /// connection (or when the message cannot go out) nothing is sent and a message box over the
    /// form says so, the text stays; otherwise the report is sent and the form goes back.
    void OnFix();
    /// The input changed: a text longer than the lobby keeps is cut back to it, between
    /// characters, as a length limit of an input field does.
    void KeepWithinLimit();
    /// The server took a report (this form's or a research correction's): the thank-you message
    /// over the page shown now, whether the form was ever built or not.
    static void OnFixReply();

    QPointer<QLabel> mFixInfo;
    QPointer<QPlainTextEdit> mInput;
    QPointer<QWidget> mSendButton;
    /// The logged-in lobby connection, null while offline; set by the scene.
    std::function<ConnectionLobbyClient*()> mConnection;
};
