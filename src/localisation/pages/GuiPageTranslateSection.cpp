#include "localisation/pages/GuiPageTranslateSection.h"

#include "engine/Languages.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/TranslateTexts.h"

namespace {
/// A typed translation as a line of a text table holds it: where entries span lines each line
/// feed is a bar, elsewhere a space, and no other control character is left (a table line holds
/// none, and the server refuses them).
QString TableForm(const QString& typed, int section) {
    const QChar lineFeed = LocalizeManager::HasMultiLineEntries(section) ? u'|' : u' ';
    QString line;
    line.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u'\r') {
            continue;
        }
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            line += lineFeed;
        } else if (c.category() == QChar::Other_Control) {
            line += u' ';
        } else {
            line += c;
        }
    }
    return line;
}

/// A table line as the page shows it: bars become line feeds, as in the English source.
QString ShownForm(QString line) {
    return line.replace(u'|', u'\n');
}
} // namespace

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
        // The loaded Arabic tables are shaped for display; the page shows texts as written, as
        // players type them and the server keeps them.
        mLangTexts = mLanguage == LocalizeManager::kArabic
                         ? LocalizeManager::ReadAllTexts(mLanguage, mSection)
                         : LocalizeManager::GetAllTexts(mLanguage, mSection);
        mExistTranslations = QStringList(mTexts.size(), QString());
    }
    engine::SetShown(mButtonPrev, mTextId > 0);
    engine::SetShown(mButtonNext, mTextId < mTexts.size() - 1);
    ShowHeading();
    // Selected before the entry is shown: selecting a page takes the busy overlay down, and the
    // overlay must stay up while the server is asked.
    GuiPage::Select(mLanguagePage);
    InitTexts();
}

void GuiPageTranslateSection::Update() {
    GuiPage::Update();
    if (mHeadingLanguage != LocalizeManager::sLanguage) {
        ShowHeading();
    }
}

void GuiPageTranslateSection::ShowHeading() {
    mHeadingLanguage = LocalizeManager::sLanguage;
    if (mHeading) {
        mHeading->setText(LocalizeManager::Compose(
            {engine::LanguageName(mLanguage), QStringLiteral(" · "),
             LocalizeManager::GetText(TranslateTexts::SectionName(mSection))}));
    }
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
    const QString exist = _exist.isEmpty() ? ShippedText() : ShownForm(_exist);
    mExistTranslations[mTextId] = exist;
    engine::SetWidgetText(mExistText, exist);
}

void GuiPageTranslateSection::OnTranslateStored() {
    mProcessInput(true, kBusyText);
    OnNext();
}

void GuiPageTranslateSection::OnTranslate() {
    const QString typed = mInput ? mInput->toPlainText() : QString();
    if (typed.isEmpty() || mTextId >= mTexts.size()) {
        return;
    }
    const QString line = TableForm(typed, mSection);
    const QString text = ShownForm(line);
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
    if (!connection->SendTranslate(mLanguage, mSection, mTextId, line)) {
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
