#pragma once
// The second translation page: walks through the entries of one text section, one at a time,
// showing the English source, the translation that exists now (the newest one players submitted,
// as the lobby reports it, else the one the app ships, else nothing) and a field for a new one,
// which is sent to the lobby. It keeps its section, language, position and what it fetched
// between visits, until the section or the language changes. A translation not sent yet (offline,
// or sent and not yet confirmed) is kept with the build between runs until the lobby has it: the
// page then opens on its entry with it in the field, to be sent again. Translations travel as lines
// of a text table (a bar for each line feed where entries span lines) and are shown with line
// feeds, as the English source is. Offline nothing is fetched or sent: a typed translation is kept
// on the page for this run and the user is told it was not sent.
// Ownership: its raw pointers name the language page that the scene owns for the whole run; none is
// owned here.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"
#include "lobby/TranslatePage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ConnectionLobbyClient;

class GuiPageTranslateSection : public GuiPage,
                                public TranslatePage,
                                public Singleton<GuiPageTranslateSection> {
public:
    /// The busy overlay's words-table line while the server is asked.
    static constexpr int kBusyText = 11;
    /// The settings key the translation not sent yet is kept under between runs.
    static inline const QString sUnsentKey = QStringLiteral("Build_UnsentTranslation");

    using GuiPage::GuiPage;
    /// The lobby's translation answers stop coming here.
    ~GuiPageTranslateSection() override;

    /// Becomes the page the lobby's translation answers go to; the translation not sent yet is
    /// kept with the build.
    void Init() override;
    QString GetTitleText() override;
    /// Per-frame step: the heading follows a change of the app's language.
    void Update() override;
    using GuiPage::Select;
    /// Shows entry by entry section `_section` (0 to 10) translated into language `_lang`: a new
    /// section starts at its first entry, a new language keeps the position; either drops what
    /// was fetched. Opens over the language and section page.
    void Select(int _section, int _lang);
    /// Shows the entry at the position: its English source, the existing translation (asked of
    /// the server when not fetched yet) and an empty field.
    void InitTexts();
    /// The server's answer for the entry shown: the newest submitted translation, or empty.
    void ExistTranslate(const QString& _exist) override;
    void OnTranslateStored() override;
    /// The send button: keeps the typed text as the entry's translation and sends it as a table
    /// line (in a section without multi-line entries a line feed becomes a space).
    void OnTranslate();
    void OnNext();
    void OnPrev();

    QPointer<QPlainTextEdit> mInput;
    QPointer<QWidget> mButtonPrev;
    QPointer<QWidget> mButtonNext;
    /// The English source of the entry.
    QPointer<QLabel> mTranslatedText;
    QPointer<QLabel> mExistText;
    /// The language and section walked through, and the entry's place among the section's.
    QPointer<QLabel> mHeading;
    QPointer<QLabel> mPosition;

    /// The language and section page this page opens over; set by the scene.
    GuiPage* mLanguagePage = nullptr;
    /// The logged-in lobby connection, null while offline; set by the scene.
    std::function<ConnectionLobbyClient*()> mConnection;
    /// Shows (false) or hides (true) the busy overlay with a words-table line; set by the scene.
    std::function<void(bool, int)> mProcessInput;

    /// The section's English table.
    QStringList mTexts;
    /// The section's table in the target language; empty when the app ships none.
    QStringList mLangTexts;
    qint32 mSection = 0;
    qint32 mTextId = 0;
    qint32 mLanguage = -1;
    /// Existing translations fetched in this visit, one per English entry; empty: not fetched.
    QStringList mExistTranslations;
    /// The app's language the heading was written in.
    int mHeadingLanguage = -1;
    std::shared_ptr<void> mKeptUnsent;

    /// A translation typed and not yet stored by the lobby: where it belongs and its text.
    struct Unsent {
        qint32 mLanguage = -1;
        qint32 mSection = 0;
        qint32 mTextId = 0;
        QString mText;
    };
    std::optional<Unsent> mUnsent;

private:
    /// Loads the tables of `_section` in English and `_lang`; nothing fetched yet.
    void Load(int _section, int _lang);
    /// The kept form of mUnsent (JSON), empty when there is none; and back.
    QString UnsentText() const;
    void RestoreUnsent(const QString& kept);
    bool IsLast() const { return mTextId >= mTexts.size() - 1; }
    /// The language and the section's name, in the app's language.
    void ShowHeading();
    void ShowPosition();
    /// Tells the user that the typed translation was kept here but not sent.
    void ReportNotSent();
    /// The shipped translation of the entry shown; empty when the target table has none.
    QString ShippedText() const;
};
