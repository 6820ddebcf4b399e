/*
 * Carries a correction report from opening to sending. Select asks the previous page for its
 * subject, and a page that answers through About also stores its page and item in the static
 * fields. OnFix later sends those fields with the typed text, while KeepWithinLimit trims the
 * input so its UTF-8 form fits the request.
 */
#include "lobby/GuiPageFix.h"

#include "gui/GuiPageOkCancel.h"
#include "gui/GuiToast.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "protocol/messages/Fix.h"

#include <QTextCursor>

namespace {
constexpr int kTitleText = 113;

/// The length of the longest start of `text` whose UTF-8 form takes at most `maxBytes`, never
/// ending inside a character.
qsizetype Utf8PrefixLength(const QString& text, std::size_t maxBytes) {
    // Counts UTF-8 bytes while stepping through UTF-16 units, taking a surrogate pair whole as 4
    // bytes. With maxBytes 6, an "a", an "é" and an emoji count 1, then 3, then 7, which is too
    // many, so the result is 2.
    std::size_t bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        const std::size_t size = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + size > maxBytes) {
            break;
        }
        bytes += size;
        i += pair ? 2 : 1;
    }
    return i;
}
} // namespace

QString GuiPageFix::About(EnumPage page, const QString& subject) {
    sFixPage = page;
    return subject;
}

QString GuiPageFix::About(EnumPage page, qint32 itemId, const QString& subject) {
    sFixItemId = itemId;
    return About(page, subject);
}

void GuiPageFix::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageFix::GetTitleText() {
    return LocalizeManager::GetText(kTitleText);
}

void GuiPageFix::Select(GuiPage* _prevPage) {
    if (!_prevPage) {
        if (mPrevPage) {
            GuiPage::Select(nullptr);
        } else {
            sHost->SelectPageCommon();
        }
        return;
    }
    // These resets must come before GetFixInfo, or they would wipe what About stored.
    sFixPage = EnumPage::None;
    sFixItemId = -1;
    sFixText.clear();
    const QString subject = _prevPage->GetFixInfo();
    if (mFixInfo) {
        LocalizeManager::FixArabic(mFixInfo, subject);
    }
    if (mInput) {
        mInput->clear();
    }
    GuiPage::Select(_prevPage);
}

void GuiPageFix::OnFix() {
    sFixText = mInput ? mInput->toPlainText() : QString();
    // Trimming serves this test only; the text is sent with its spaces.
    if (sFixText.trimmed().isEmpty()) {
        GuiPageOkCancel::Need()->Inform(this, LobbyTexts::ReportEmpty);
        return;
    }
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (!connection || !connection->SendFix(static_cast<qint32>(sFixPage), sFixItemId,
                                            LocalizeManager::sLanguage, sFixText)) {
        GuiPageOkCancel::Need()->Inform(this, LobbyTexts::NoConnectionKept);
        return;
    }
    SelectPrevPage();
}

void GuiPageFix::KeepWithinLimit() {
    if (!mInput) {
        return;
    }
    const QString text = mInput->toPlainText();
    const qsizetype kept = Utf8PrefixLength(text, protocol::messages::FixRequest::MaxTextBytes);
    if (kept == text.size()) {
        return;
    }
    // setPlainText fires textChanged and so enters this method again; that pass finds the text
    // short enough and returns. It also puts the cursor at the start, hence the move to the end.
    mInput->setPlainText(text.left(kept));
    mInput->moveCursor(QTextCursor::End);
}

void GuiPageFix::OnFixReply() {
    GuiToast::Tell(LobbyTexts::ReportThanks);
}
