// The translation pages on the headless app against the real korvana-lobbyd with a temporary
// database: the language list, the existing translation (the server's, else the shipped one,
// else nothing), sending, stepping, a change of language, and what happens offline.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "localisation/pages/GuiPageTranslateSection.h"
#include "shell/Korvana.h"

#include <QPushButton>

namespace lobbytest {
namespace {

using table_cases::PrintTo;

constexpr int kBusy = 11;
constexpr int kRussian = 30;
constexpr int kSpanish = 34;
constexpr int kJapanese = 22;

class TranslateAppTest : public LobbyAppTest {
protected:
    TranslateAppTest() : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs) {}

    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }

    static GuiPageTranslate& Translate() { return *GuiPageTranslate::Instance; }
    static GuiPageTranslateSection& Section() { return *GuiPageTranslateSection::Instance; }
    static GuiPage* Current() { return GuiWindow::Instance->mCurPage; }
    static bool Shown(const QWidget* widget) {
        return widget && widget->isVisibleTo(widget->parentWidget());
    }

    /// Boots the app and logs in; with `online` false the app gives up the lobby instead.
    void Start(bool online = true) {
        Boot(mLobbyd.BasePort());
        if (online) {
            ASSERT_TRUE(WaitForLogin());
        } else {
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
        Translate().mLanguageDropDown->setCurrentIndex(language);
        const auto buttons =
            Translate().Object()->findChildren<QPushButton*>(QStringLiteral("TranslateSection"));
        ASSERT_EQ(buttons.size(), LocalizeManager::kSectionCount);
        Click(buttons[section]);
        ASSERT_EQ(Current(), &Section());
    }
    /// Waits for the server's answer the page waits for behind the busy overlay.
    void WaitForAnswer() {
        EXPECT_TRUE(OverlayShows(kBusy)) << "the server is asked behind the busy overlay";
        ASSERT_TRUE(WaitUntil([this] { return !OverlayShown(); }, "the server's answer"));
    }
    /// Steps forward to entry `entry`, taking each answer on the way.
    void StepTo(int entry) {
        while (Section().mTextId < entry) {
            Click(Section().mButtonNext);
            WaitForAnswer();
        }
    }
    void Type(const QString& text) { Section().mInput->setPlainText(text); }
    void Send() {
        Click(Section().Object()->findChild<QPushButton*>(QStringLiteral("TranslateSend")));
    }
    static std::string Exist() { return Section().mExistText->text().toStdString(); }
    static std::string Source() { return Section().mTranslatedText->text().toStdString(); }

    LobbydProcess mLobbyd;
};

TEST_F(TranslateAppTest, TheLanguageListIsTheEngineNumberingInOrderSetToTheAppsLanguage) {
    Start(false);
    const QStringList expected = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Unknown"};
    QComboBox& list = *Translate().mLanguageDropDown;
    QStringList shown;
    for (int index = 0; index < list.count(); ++index) {
        shown << list.itemText(index);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Translate().GetNativeLanguage(), LocalizeManager::kEnglish);

    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(kRussian));
    EXPECT_EQ(Translate().GetNativeLanguage(), kRussian) << "the list follows the app's language";
    list.setCurrentIndex(kJapanese);
    EXPECT_EQ(Translate().GetNativeLanguage(), kJapanese) << "any language, not only shipped ones";
}

TEST_F(TranslateAppTest, BackFromTheSectionPageReturnsThroughTheLanguagePage) {
    Start(false);
    GuiPage* home = Current();
    ASSERT_EQ(home, GuiWindow::Instance->mHomePage);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::WORDS);
    EXPECT_FALSE(Shown(GuiWindow::Instance->mTranslateButton));
    App().PressBack();
    EXPECT_EQ(Current(), &Translate());
    App().PressBack();
    EXPECT_EQ(Current(), home);
}

TEST_F(TranslateAppTest, TheLastEntryHidesNextAndTheFirstHidesPrevious) {
    Start(false);
    OpenTranslate();
    OpenSection(kRussian, LocalizeManager::ITEM_TYPES);
    const int last = static_cast<int>(Section().mTexts.size()) - 1;
    ASSERT_GT(last, 0);
    while (Section().mTextId < last) {
        Click(Section().mButtonNext);
    }
    EXPECT_FALSE(Shown(Section().mButtonNext));
    EXPECT_TRUE(Shown(Section().mButtonPrev));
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
    EXPECT_TRUE(Exist().empty());
    const QString text = QStringLiteral("Перевод без связи");
    Type(text);
    Send();
    ASSERT_TRUE(DialogShows(LobbyTexts::TranslationKeptOnDevice));
    Click(Dialog().mOkButton);
    ASSERT_EQ(Current(), &Section());
    EXPECT_EQ(Section().mTextId, 0) << "nothing was acknowledged";
    EXPECT_EQ(Section().mInput->toPlainText(), text) << "the typed text stays in the field";

    Click(Section().mButtonNext);
    Click(Section().mButtonPrev);
    EXPECT_EQ(Exist(), text.toStdString()) << "kept on the page for this run";
}

} // namespace
} // namespace lobbytest
