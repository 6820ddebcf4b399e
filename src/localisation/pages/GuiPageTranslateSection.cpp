#include "localisation/pages/GuiPageTranslateSection.h"

#include "engine/KeptParts.h"
#include "engine/Languages.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/TranslateTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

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
    mKeptUnsent = engine::KeptParts::Add({sUnsentKey, [this] { return UnsentText(); },
                                          [this](const QString& kept) { RestoreUnsent(kept); }});
    GuiPage::Init();
}

QString GuiPageTranslateSection::UnsentText() const {
    if (!mUnsent) {
        return QString();
    }
    const QJsonObject kept{{QStringLiteral("language"), mUnsent->mLanguage},
                           {QStringLiteral("section"), mUnsent->mSection},
                           {QStringLiteral("entry"), mUnsent->mTextId},
                           {QStringLiteral("text"), mUnsent->mText}};
    return QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

void GuiPageTranslateSection::RestoreUnsent(const QString& kept) {
    const QJsonObject object = QJsonDocument::fromJson(kept.toUtf8()).object();
    const int section = object.value(QStringLiteral("section")).toInt(-1);
    const int language = object.value(QStringLiteral("language")).toInt(-1);
    const int entry = object.value(QStringLiteral("entry")).toInt(-1);
    const QString text = object.value(QStringLiteral("text")).toString();
    if (section < 0 || section >= LocalizeManager::kSectionCount || language < 0 || entry < 0 ||
        text.isEmpty()) {
        return;
    }
    Load(section, language);
    if (entry >= mTexts.size()) {
        return;
    }
    // The page opens on the entry when its language and section are picked again.
    mTextId = entry;
    mUnsent = Unsent{language, section, entry, text};
}

void GuiPageTranslateSection::Load(int _section, int _lang) {
    mLanguage = _lang;
    mSection = _section;
    mTexts = LocalizeManager::GetAllTexts(mSection);
    // The loaded Arabic tables are shaped for display; the page shows texts as written, as
    // players type them and the server keeps them.
    mLangTexts = mLanguage == LocalizeManager::kArabic
                     ? LocalizeManager::ReadAllTexts(mLanguage, mSection)
                     : LocalizeManager::GetAllTexts(mLanguage, mSection);
    mExistTranslations = QStringList(mTexts.size(), QString());
}

QString GuiPageTranslateSection::GetTitleText() {
    return LocalizeManager::GetText(TranslateTexts::Title);
}

void GuiPageTranslateSection::Select(int _section, int _lang) {
    if (_section != mSection) {
        mTextId = 0;
    }
    if (_lang != mLanguage || _section != mSection) {
        Load(_section, _lang);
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
        const bool unsentHere = mUnsent && mUnsent->mLanguage == mLanguage &&
                                mUnsent->mSection == mSection && mUnsent->mTextId == mTextId;
        mInput->setPlainText(unsentHere ? mUnsent->mText : QString());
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
    // The lobby has it: nothing is left to send (the answer is for the entry shown).
    if (mUnsent && mUnsent->mLanguage == mLanguage && mUnsent->mSection == mSection &&
        mUnsent->mTextId == mTextId) {
        mUnsent.reset();
    }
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
    mUnsent = Unsent{mLanguage, mSection, mTextId, typed};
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
    GuiPageOkCancel::Need()->Inform(this, LobbyTexts::TranslationKeptOnDevice);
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
