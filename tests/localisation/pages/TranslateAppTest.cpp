// The translation pages on the headless app against the real korvana-lobbyd with a temporary
// database: the language list, the existing translation (the server's, else the shipped one,
// else nothing), sending, stepping, a change of language, and what happens offline.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "controller/Korvana.h"
#include "engine/Languages.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "localisation/pages/GuiPageTranslateSection.h"

#include <QPushButton>

namespace lobbytest {
namespace {

using table_cases::PrintTo;

constexpr int kBusy = 11;
// These are engine language numbers, and the translate page's drop-down uses them directly as
// indexes. The app's own language list has another order, so OnLanguageChanged needs
// IndexOfLanguage first.
constexpr int kRussian = 30;
constexpr int kSpanish = 34;
constexpr int kJapanese = 22;

// Each test gets its own server process and boots an app against it with Start. The usual path is
// Start, OpenTranslate, OpenSection, then WaitForAnswer when online, since opening a section asks
// the server about the entry shown.
class TranslateAppTest : public LobbyAppTest {
protected:
    TranslateAppTest() : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs) {}

    // A fatal failure here keeps the test body from running, so no test goes on without a server.
    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }

    static GuiPageTranslate& Translate() { return *GuiPageTranslate::Need(); }
    static GuiPageTranslateSection& Section() { return *GuiPageTranslateSection::Need(); }
    static GuiPage* Current() { return GuiWindow::Instance->mCurPage; }
    // Asks relative to the direct parent, so the answer reflects the widget's own hidden state and
    // not that of pages further up. Null counts as not shown.
    static bool Shown(const QWidget* widget) {
        return widget && widget->isVisibleTo(widget->parentWidget());
    }

    /// Boots the app and logs in; with `online` false the app gives up the lobby instead.
    void Start(bool online = true) {
        Boot(mLobbyd.BasePort());
        if (online) {
            ASSERT_TRUE(WaitForLogin());
        } else {
            // Giving up the lobby and then selecting the common page leaves the app on its home
            // page, where the offline tests begin.
            Controller().StayOffline();
            GuiWindow::Instance->SelectPageCommon();
        }
    }
    /// The frame's translate button, over the page shown.
    void OpenTranslate() {
        ASSERT_TRUE(Shown(GuiWindow::Instance->mTranslateButton));
        Click(GuiWindow::Instance->mTranslateButton);
        ASSERT_EQ(Current(), &Translate());
    }
    /// Chooses `language` and opens section `section` with its button.
    void OpenSection(int language, int section) {
        // Set before the click, because the section page opens in the language chosen at that
        // moment.
        Translate().mLanguageDropDown->setCurrentIndex(language);
        const auto buttons =
            Translate().Object()->findChildren<QPushButton*>(QStringLiteral("TranslateSection"));
        // Guards the index below; the buttons are taken in section order, so button n must open
        // section n.
        ASSERT_EQ(buttons.size(), LocalizeManager::kSectionCount);
        Click(buttons[section]);
        ASSERT_EQ(Current(), &Section());
    }
    /// Logs in and opens section `section` in `language` from the home page, as a player would.
    void OpenOnline(int language, int section) {
        Start();
        OpenTranslate();
        OpenSection(language, section);
    }
    /// Visits section `section` in Russian again by way of another language, which drops what
    /// the page fetched, so the server is asked afresh.
    void VisitRussianAgain(int section) {
        // Expects the section page to be open, with the language page behind it. The page keeps
        // its entry number on the way as long as the section stays the same.
        App().PressBack();
        OpenSection(kSpanish, section);
        // Spanish asks the server too, so its answer has to arrive before the page is left again.
        WaitForAnswer();
        App().PressBack();
        OpenSection(kRussian, section);
        WaitForAnswer();
    }
    /// Waits for the server's answer the page waits for behind the busy overlay.
    void WaitForAnswer() {
        // The overlay must already be up, so a call is right only straight after a step that asks.
        // It fails where nothing was asked, which makes it a check that a question went out.
        EXPECT_TRUE(OverlayShows(kBusy)) << "the server is asked behind the busy overlay";
        ASSERT_TRUE(WaitUntil([this] { return !OverlayShown(); }, "the server's answer"));
        EXPECT_FALSE(DialogOpen()) << "the server answered, not with an error";
    }
    /// Steps forward to entry `entry`, taking each answer on the way.
    void StepTo(int entry) {
        // Goes forward only and needs the lobby: each step must lead to an entry whose translation
        // is not known yet, or WaitForAnswer finds no overlay. Offline tests click the button
        // themselves.
        while (Section().mTextId < entry) {
            Click(Section().mButtonNext);
            WaitForAnswer();
        }
    }
    void Type(const QString& text) { Section().mInput->setPlainText(text); }
    void Send() {
        // Does not wait, since the outcome differs by test: an acknowledgement, a refusal, a
        // dialog or nothing at all.
        Click(Section().Object()->findChild<QPushButton*>(QStringLiteral("TranslateSend")));
    }
    // The existing translation shown for the entry, as a std::string so that a failed comparison
    // prints readable text.
    static std::string Exist() { return Section().mExistText->text().toStdString(); }
    // The English line that is to be translated.
    static std::string Source() { return Section().mTranslatedText->text().toStdString(); }

    LobbydProcess mLobbyd;
};

TEST_F(TranslateAppTest, TheLanguageListIsTheEngineNumberingInOrderSetToTheAppsLanguage) {
    Start(false);
    QComboBox& list = *Translate().mLanguageDropDown;
    QStringList shown;
    for (int index = 0; index < list.count(); ++index) {
        shown << list.itemText(index);
    }
    // Equal order matters beyond looks: the index in this list is the language number that the
    // page works with.
    EXPECT_EQ(shown, engine::LanguageNames());
    EXPECT_EQ(Translate().GetNativeLanguage(), LocalizeManager::kEnglish);

    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(kRussian));
    EXPECT_EQ(Translate().GetNativeLanguage(), kRussian) << "the list follows the app's language";
    // Japanese has no shipped tables, yet it can be chosen as a language to translate into.
    list.setCurrentIndex(kJapanese);
    EXPECT_EQ(Translate().GetNativeLanguage(), kJapanese) << "any language, not only shipped ones";
}

TEST_F(TranslateAppTest, BackFromTheSectionPageReturnsThroughTheLanguagePage) {
    Start(false);
    GuiPage* home = Current();
    ASSERT_EQ(home, GuiWindow::Instance->mHomePage);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::WORDS);
    // The translate button is hidden here, so the translation pages cannot be opened on top of
    // themselves.
    EXPECT_FALSE(Shown(GuiWindow::Instance->mTranslateButton));
    App().PressBack();
    EXPECT_EQ(Current(), &Translate());
    App().PressBack();
    EXPECT_EQ(Current(), home);
}

/// The existing translation of entry 0 when the server knows none.
struct ExistCase {
    std::string name;
    int language;
    int section;
    /// Falls back to the shipped table's entry 0 as written; else nothing is shown.
    bool shipped;
    /// The app's own language meanwhile.
    int appLanguage = LocalizeManager::kEnglish;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second one.
class TranslateExistTest : public TranslateAppTest,
                           public testing::WithParamInterface<ExistCase> {};

TEST_P(TranslateExistTest, AnEmptyReplyShowsTheShippedLineOrNothing) {
    const ExistCase& c = GetParam();
    Start();
    // Switched before the page opens, so the loaded tables are those of the app's language by the
    // time the page looks for a shipped line.
    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(c.appLanguage));
    OpenTranslate();
    OpenSection(c.language, c.section);
    EXPECT_EQ(Section().mTextId, 0);
    // The source line is English whatever the app's language is, and it stands there before the
    // server has answered.
    EXPECT_EQ(Source(), LocalizeManager::GetAllTexts(c.section).front().toStdString());
    EXPECT_FALSE(Shown(Section().mButtonPrev));
    EXPECT_TRUE(Shown(Section().mButtonNext));
    WaitForAnswer();
    // ReadAllTexts gives the table as written. GetAllTexts would hand back the loaded table when
    // the language is the app's own.
    const std::string expected =
        c.shipped ? LocalizeManager::ReadAllTexts(c.language, c.section).front().toStdString()
                  : std::string();
    EXPECT_EQ(Exist(), expected);
    if (c.shipped) {
        // An empty expected line would make a page that shows nothing pass as a fallback.
        EXPECT_FALSE(expected.empty());
    }
    if (c.language == c.appLanguage) {
        // Proves that the case can tell the two sources apart: were both lines equal, showing the
        // loaded one would go unnoticed.
        EXPECT_NE(expected,
                  LocalizeManager::GetAllTexts(c.language, c.section).front().toStdString())
            << "the loaded table reads otherwise";
    }
}

// Two sections with a shipped line, two languages without tables, and Arabic as both the app's
// language and the one translated into.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslateExistTest,
    testing::Values(ExistCase{"RussianWords", kRussian, LocalizeManager::WORDS, true},
                    ExistCase{"RussianHeroes", kRussian, LocalizeManager::HEROES, true},
                    ExistCase{"JapaneseHasNoTables", kJapanese, LocalizeManager::WORDS, false},
                    ExistCase{"UnknownHasNoTables", 42, LocalizeManager::ITEMS, false},
                    // Not the loaded table, which is shaped for display.
                    ExistCase{"ArabicWhileArabicIsLoaded", LocalizeManager::kArabic,
                              LocalizeManager::WORDS, true, LocalizeManager::kArabic}),
    CaseName());

TEST_F(TranslateAppTest, SendingEntryNineMovesToTenAndReturningAsksNothing) {
    OpenOnline(kRussian, LocalizeManager::WORDS);
    WaitForAnswer();
    // Nine steps from entry 0, each with its own question to the server.
    StepTo(9);
    const QString text = QStringLiteral("Мой перевод девятой строки");
    Type(text);
    Send();
    WaitForAnswer();
    EXPECT_EQ(Section().mTextId, 10) << "the acknowledgement steps on";
    EXPECT_TRUE(Section().mInput->toPlainText().isEmpty());

    // Back on entry 9, the page answers from what it kept after the acknowledgement, so no
    // WaitForAnswer may follow here.
    Click(Section().mButtonPrev);
    EXPECT_FALSE(OverlayShown()) << "the sent text is known: nothing is asked";
    EXPECT_EQ(Section().mTextId, 9);
    EXPECT_EQ(Exist(), text.toStdString());

    // The server keeps it under Russian, words, entry 9: it takes no translation of a line that is
    // empty in English, as entries 1 to 8 but 4 are.
    VisitRussianAgain(LocalizeManager::WORDS);
    // The entry number survived both changes of language, so the text is compared for the same
    // entry.
    EXPECT_EQ(Section().mTextId, 9);
    EXPECT_EQ(Exist(), text.toStdString());
}

/// A typed translation of several lines, as the server keeps it and the page shows it again.
struct LinesCase {
    std::string name;
    int section;
    // Expected twice, once from what the page kept and once from the server's reply, so both must
    // treat line breaks alike.
    std::string shownAgain;
};

class TranslateLinesTest : public TranslateAppTest,
                           public testing::WithParamInterface<LinesCase> {};

TEST_P(TranslateLinesTest, ALineFeedTravelsInTheTablesForm) {
    const LinesCase& c = GetParam();
    OpenOnline(kRussian, c.section);
    WaitForAnswer();
    // Holds a carriage return with line feed and a tab. In words the pair becomes one line feed
    // and the tab a space; in heroes both become a single space, so no double space is left.
    Type(QStringLiteral("Первая\r\nвторая\tстрока"));
    Send();
    WaitForAnswer();
    // Moving from entry 0 to 1 is the sign of the acknowledgement; after a refusal the page would
    // stay on 0.
    ASSERT_EQ(Section().mTextId, 1) << "the server kept it";
    Click(Section().mButtonPrev);
    EXPECT_EQ(Exist(), c.shownAgain) << "as kept on the page";

    // Drops the page's own copy, so the second comparison sees what the server stored.
    VisitRussianAgain(c.section);
    EXPECT_EQ(Exist(), c.shownAgain) << "as the server answers";
}

INSTANTIATE_TEST_SUITE_P(Sections, TranslateLinesTest,
                         testing::Values(LinesCase{"WordsKeepTheLineBreak", LocalizeManager::WORDS,
                                                   "Первая\nвторая строка"},
                                         LinesCase{"HeroNamesHaveOneLine", LocalizeManager::HEROES,
                                                   "Первая вторая строка"}),
                         CaseName());

TEST_F(TranslateAppTest, ATranslationTheServerRefusesStaysOnItsEntry) {
    OpenOnline(kRussian, LocalizeManager::WORDS);
    WaitForAnswer();
    const QString tooLong(1001, u'a');
    Type(tooLong);
    Send();
    // WaitForAnswer would fail here, as it expects no dialog once the overlay is gone.
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "the server's refusal"));
    EXPECT_TRUE(DialogShows(83));
    EXPECT_FALSE(OverlayShown());
    Click(Dialog().mOkButton);
    EXPECT_EQ(Current(), &Section());
    EXPECT_EQ(Section().mTextId, 0);
    EXPECT_EQ(Section().mInput->toPlainText(), tooLong) << "the text stays to be shortened";
}

TEST_F(TranslateAppTest, ChangingOnlyTheLanguageKeepsTheEntryAndAsksAgain) {
    OpenOnline(kRussian, LocalizeManager::WORDS);
    WaitForAnswer();
    // Any entry but 0 would do: it tells a kept position from a restart at the first entry.
    StepTo(4);
    App().PressBack();
    OpenSection(kSpanish, LocalizeManager::WORDS);
    EXPECT_EQ(Section().mTextId, 4);
    WaitForAnswer();
    // The server has nothing for this entry, so the shipped Spanish line appears. Spanish is not
    // the loaded language, so GetAllTexts reads its asset afresh.
    EXPECT_EQ(Exist(),
              LocalizeManager::GetAllTexts(kSpanish, LocalizeManager::WORDS)[4].toStdString());

    // A new section starts at its first entry.
    App().PressBack();
    // Same language, other section: the entry number belongs to the section and goes back to 0.
    OpenSection(kSpanish, LocalizeManager::HEROES);
    EXPECT_EQ(Section().mTextId, 0);
    WaitForAnswer();
}

TEST_F(TranslateAppTest, TheHeadingNamesLanguageAndSectionInTheAppsLanguage) {
    Start(false);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::HEROES);
    // Reads the label again at each call, so one helper serves both before and after the switch.
    const auto heading = [] { return Section().mHeading->text().toStdString(); };
    EXPECT_EQ(heading(), "Russian · Heroes");
    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(15));
    // Lets a frame pass before the heading is read again. The section name then follows the new
    // language, while the name of the language translated into is the same as before.
    App().Frame();
    EXPECT_EQ(heading(), "Russian · Helden");
    EXPECT_EQ(Section().mTextId, 0) << "the app's language is not the one translated into";
}

TEST_F(TranslateAppTest, TheLastEntryHidesNextAndTheFirstHidesPrevious) {
    // Offline, a step asks nothing, so the loops can click through the whole section without
    // waiting.
    Start(false);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::ITEM_TYPES);
    // Entries count from 0, so the last is one less than the size.
    const int last = static_cast<int>(Section().mTexts.size()) - 1;
    ASSERT_GT(last, 0);
    while (Section().mTextId < last) {
        Click(Section().mButtonNext);
    }
    EXPECT_FALSE(Shown(Section().mButtonNext));
    EXPECT_TRUE(Shown(Section().mButtonPrev));
    // Called directly because the button is hidden by now: the handler itself must stop at the
    // last entry.
    Section().OnNext();
    EXPECT_EQ(Section().mTextId, last);
    while (Section().mTextId > 0) {
        Click(Section().mButtonPrev);
    }
    EXPECT_FALSE(Shown(Section().mButtonPrev));
    EXPECT_TRUE(Shown(Section().mButtonNext));
}

TEST_F(TranslateAppTest, OfflineTheTextIsKeptAndTheUserToldItWasNotSent) {
    Start(false);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::WORDS);
    EXPECT_FALSE(OverlayShown()) << "nothing is asked offline";
    // Russian words are shipped, yet nothing is shown: the fallback comes with an empty reply from
    // the server, and offline there is none.
    EXPECT_TRUE(Exist().empty());
    const QString text = QStringLiteral("Перевод без связи");
    Type(text);
    Send();
    ASSERT_TRUE(DialogShows(LobbyTexts::TranslationKeptOnDevice));
    Click(Dialog().mOkButton);
    ASSERT_EQ(Current(), &Section());
    // The page steps on when the server acknowledges, so keeping the text on the device leaves it
    // on entry 0.
    EXPECT_EQ(Section().mTextId, 0) << "nothing was acknowledged";
    EXPECT_EQ(Section().mInput->toPlainText(), text) << "the typed text stays in the field";

    // Leaving the entry and returning moves the text from the input field to the existing
    // translation.
    Click(Section().mButtonNext);
    Click(Section().mButtonPrev);
    EXPECT_EQ(Exist(), text.toStdString()) << "kept on the page for this run";
}

TEST_F(TranslateAppTest, AnUnsentTranslationComesBackAfterARestartUntilItIsSent) {
    Start(false);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::WORDS);
    // Entry 4 has an English text (the server takes no translation of an empty line).
    for (int entry = 0; entry < 4; ++entry) {
        Click(Section().mButtonNext); // offline: nothing is asked on the way
    }
    const QString text = QStringLiteral("Перевод до перезапуска");
    Type(text);
    Send();
    // The dialog about the unsent text is closed first, then the app is shut down.
    Click(Dialog().mOkButton);

    // CloseForRestart hands over the options for the next run, settings lines included, and the
    // unsent text travels in them. The server keeps running, and this time the app logs in.
    Boot(mLobbyd.BasePort(), App().CloseForRestart());
    ASSERT_TRUE(WaitForLogin());
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::WORDS);
    WaitForAnswer();
    // The new run would otherwise start at entry 0, so 4 must come from the stored text.
    EXPECT_EQ(Section().mTextId, 4) << "opens on the entry of the unsent text";
    EXPECT_EQ(Section().mInput->toPlainText(), text);
    Send();
    WaitForAnswer();
    // The acknowledgement steps on from 4, as for a text typed in this run.
    EXPECT_EQ(Section().mTextId, 5);

    // Closes once more just to look at the settings the next run would get; the key has to be
    // gone, or the sent text would come back.
    const HeadlessAppOptions next = App().CloseForRestart();
    EXPECT_FALSE(next.mSettingsLines.join(u'\n').contains(GuiPageTranslateSection::sUnsentKey))
        << "sent: nothing is kept";
}

TEST_F(TranslateAppTest, AnEmptyFieldSendsNothing) {
    OpenOnline(kRussian, LocalizeManager::WORDS);
    WaitForAnswer();
    Send();
    // No overlay means no question went out, and no dialog means the empty text was not treated as
    // an error either.
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Section().mTextId, 0);
}

} // namespace
} // namespace lobbytest
