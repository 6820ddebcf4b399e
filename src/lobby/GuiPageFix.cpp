#include "lobby/GuiPageFix.h"

#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"

namespace {
constexpr int kTitleText = 113;
constexpr int kThankYouText = 90;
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
    if (sFixText.isEmpty()) {
        return;
    }
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (!connection || !connection->SendFix(static_cast<qint32>(sFixPage), sFixItemId,
                                            LocalizeManager::sLanguage, sFixText)) {
        GuiPageOkCancel::Instance->Inform(this, LobbyTexts::NoConnectionKept);
        return;
    }
    SelectPrevPage();
}

void GuiPageFix::OnFixReply() {
    GuiPageOkCancel::Instance->Inform(GuiWindow::Instance ? GuiWindow::Instance->mCurPage : nullptr,
                                      kThankYouText);
}
