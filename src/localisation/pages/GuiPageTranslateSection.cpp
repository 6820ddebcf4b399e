#include "localisation/pages/GuiPageTranslateSection.h"

#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/EngineLanguages.h"
#include "localisation/pages/TranslateTexts.h"

GuiPageTranslateSection::~GuiPageTranslateSection() {
    if (ConnectionLobbyClient::sTranslatePage == this) {
        ConnectionLobbyClient::sTranslatePage = nullptr;
    }
}

void GuiPageTranslateSection::Init() {
    Register(this);
    ConnectionLobbyClient::sTranslatePage = this;
    GuiPage::Init();
}

QString GuiPageTranslateSection::GetTitleText() {
    return LocalizeManager::GetText(TranslateTexts::Title);
}

void GuiPageTranslateSection::Select(int _section, int _lang) {
    bool reload = false;
    if (_lang != mLanguage) {
        mLanguage = _lang;
        reload = true;
    }
    if (_section != mSection) {
        mSection = _section;
        mTextId = 0;
        reload = true;
    }
    if (reload) {
        mTexts = LocalizeManager::GetAllTexts(mSection);
        mLangTexts = LocalizeManager::GetAllTexts(mLanguage, mSection);
        mExistTranslations = QStringList(mTexts.size(), QString());
    }
    engine::SetShown(mButtonPrev, mTextId > 0);
    engine::SetShown(mButtonNext, mTextId < mTexts.size() - 1);
    if (mHeading) {
        mHeading->setText(LocalizeManager::Compose(
            {EngineLanguages::Name(mLanguage), QStringLiteral(" · "),
             LocalizeManager::GetText(TranslateTexts::SectionName(mSection))}));
    }
    // Selected before the entry is shown: selecting a page takes the busy overlay down, and the
    // overlay must stay up while the server is asked.
    GuiPage::Select(mLanguagePage);
    InitTexts();
}

void GuiPageTranslateSection::InitTexts() {
    if (mTextId >= mTexts.size()) {
        return;
    }
    ShowPosition();
    engine::SetWidgetText(mTranslatedText, mTexts[mTextId]);
    const QString& fetched = mExistTranslations[mTextId];
    if (!fetched.isEmpty()) {
        engine::SetWidgetText(mExistText, fetched);
    } else {
        engine::SetWidgetText(mExistText, QString());
        ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
        if (connection) {
            mProcessInput(false, kBusyText);
            if (!connection->SendExistTranslate(mLanguage, mSection, mTextId)) {
                // Nothing went out, so no answer comes to take the overlay down.
                mProcessInput(true, kBusyText);
            }
        }
    }
    if (mInput) {
        mInput->clear();
    }
}

QString GuiPageTranslateSection::ShippedText() const {
    return mTextId < mLangTexts.size() ? mLangTexts[mTextId] : QString();
}

void GuiPageTranslateSection::ExistTranslate(const QString& _exist) {
    mProcessInput(true, kBusyText);
    if (mTextId >= mExistTranslations.size()) {
        return;
    }
    const QString exist = _exist.isEmpty() ? ShippedText() : _exist;
    mExistTranslations[mTextId] = exist;
    engine::SetWidgetText(mExistText, exist);
}

void GuiPageTranslateSection::OnTranslateStored() {
    mProcessInput(true, kBusyText);
    OnNext();
}

void GuiPageTranslateSection::OnTranslate() {
    const QString text = mInput ? mInput->toPlainText() : QString();
    if (text.isEmpty() || mTextId >= mTexts.size()) {
        return;
    }
    // A language without tables (or a shorter table) gets room for the entry.
    while (mLangTexts.size() <= mTextId) {
        mLangTexts.append(QString());
    }
    mLangTexts[mTextId] = text;
    mExistTranslations[mTextId] = text;
    ConnectionLobbyClient* connection = mConnection ? mConnection() : nullptr;
    if (!connection) {
        ReportNotSent();
        return;
    }
    mProcessInput(false, kBusyText);
    if (!connection->SendTranslate(mLanguage, mSection, mTextId, text)) {
        mProcessInput(true, kBusyText);
        ReportNotSent();
    }
}

void GuiPageTranslateSection::ReportNotSent() {
    GuiPageOkCancel::Instance->Inform(this, LobbyTexts::TranslationKeptOnDevice);
}

void GuiPageTranslateSection::OnNext() {
    if (IsLast()) {
        engine::SetShown(mButtonNext, false);
        return;
    }
    ++mTextId;
    if (IsLast()) {
        engine::SetShown(mButtonNext, false);
    }
    engine::SetShown(mButtonPrev, true);
    InitTexts();
}

void GuiPageTranslateSection::OnPrev() {
    if (mTextId <= 0) {
        engine::SetShown(mButtonPrev, false);
        return;
    }
    --mTextId;
    if (mTextId == 0) {
        engine::SetShown(mButtonPrev, false);
    }
    engine::SetShown(mButtonNext, true);
    InitTexts();
}

void GuiPageTranslateSection::ShowPosition() {
    if (mPosition) {
        mPosition->setText(QStringLiteral("%1 / %2").arg(mTextId + 1).arg(mTexts.size()));
    }
}
