/*
 * Boots the app headless with a chosen system language and stored settings, then checks what the
 * controller made of them: the loaded language, the sound state, the overlay and what was written
 * back. At start a usable stored language comes before the system's, and English stands in when
 * the chosen one cannot be used. Further tests switch language and sound, leave the app and step
 * single frames. The language tables and the settings are reached through statics, so they are
 * read after the app has booted.
 */
#include "controller/Korvana.h"

#include "CaseName.h"
#include "HeadlessApp.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiSound.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "shell/BuildSettings.h"

#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

constexpr int kRussian = 30;
constexpr int kSoundCaption = 109; // the sound toggle's own label

// Parses the table straight from the asset, so expected captions don't come from the state under
// test. Without the asset the list is empty, and value() on it gives an empty string instead of
// failing.
QStringList WordsOf(int language) {
    const auto bytes = engine::ReadTextAsset("Text/words_" + QString::number(language));
    return bytes ? LocalizeManager::ParseTable(*bytes, true) : QStringList();
}

// Reads the settings, not the loaded language, so a test can tell that a choice was also written
// back.
std::optional<int> StoredLanguage() {
    return engine::Settings::Instance().GetInt(Korvana::sLanguage);
}

HeadlessAppOptions Options(int systemLanguage, QStringList settingsLines = {}) {
    HeadlessAppOptions options;
    options.mSystemLanguage = systemLanguage;
    options.mSettingsLines = std::move(settingsLines);
    return options;
}

TEST(KorvanaStartUp, FirstStartTakesTheSystemLanguage) {
    HeadlessApp app(Options(kRussian));
    Korvana& korvana = app.Controller();
    EXPECT_EQ(korvana.mLanguageButton->text(), QString::fromUtf8("Русский"));
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
    EXPECT_EQ(LocalizeManager::GetText(kSoundCaption), WordsOf(kRussian).value(kSoundCaption));
    EXPECT_EQ(StoredLanguage(), kRussian);
    EXPECT_TRUE(korvana.mIsSoundOn);
    EXPECT_TRUE(korvana.mSoundToggles.front()->isChecked());
}

TEST(KorvanaStartUp, AStoredLanguageWithoutTablesFallsBackToEnglish) {
    // The system language is Russian here, so ending in English shows that an unusable stored
    // language does not fall through to the system's. The stored 22 is replaced as well, so the
    // next start finds a usable value.
    HeadlessApp app(Options(kRussian, {"Language=22"}));
    EXPECT_EQ(app.Controller().mLanguageButton->text(), LocalizeManager::sLanguageNames[0]);
    EXPECT_EQ(LocalizeManager::sLanguage, LocalizeManager::kEnglish);
    EXPECT_EQ(LocalizeManager::GetText(kSoundCaption),
              WordsOf(LocalizeManager::kEnglish).value(kSoundCaption));
    EXPECT_EQ(StoredLanguage(), LocalizeManager::kEnglish);
}

TEST(KorvanaStartUp, AnUnknownSystemLanguageFallsBackToEnglish) {
    HeadlessApp app(Options(42));
    EXPECT_EQ(LocalizeManager::sLanguage, LocalizeManager::kEnglish);
    EXPECT_EQ(app.Controller().mLanguageButton->text(), LocalizeManager::sLanguageNames[0]);
    EXPECT_EQ(StoredLanguage(), LocalizeManager::kEnglish);
}

TEST(KorvanaStartUp, AStoredLanguageWinsOverTheSystemOne) {
    HeadlessApp app(Options(LocalizeManager::kEnglish, {"Language=30"}));
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
    EXPECT_EQ(app.Controller().mLanguageButton->text(), LocalizeManager::sLanguageNames[1]);
}

struct UnusableSettingsCase {
    const char* name;
    QStringList lines;
};

class KorvanaUnusableSettingsTest : public ::testing::TestWithParam<UnusableSettingsCase> {};

// The expected state is the one of a first start: the system's language, written back to the
// settings, and the sound on. A bad entry must not stop the start or leave the controller half
// set.
TEST_P(KorvanaUnusableSettingsTest, StartsAsOnFirstRun) {
    HeadlessApp app(Options(kRussian, GetParam().lines));
    Korvana& korvana = app.Controller();
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
    EXPECT_EQ(korvana.mLanguageButton->text(), LocalizeManager::sLanguageNames[1]);
    EXPECT_EQ(StoredLanguage(), kRussian);
    EXPECT_TRUE(korvana.mIsSoundOn);
    EXPECT_TRUE(korvana.mSoundToggles.front()->isChecked());
    EXPECT_TRUE(korvana.mAudioSource.IsEnabled());
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits. In the last case "Sound=0, 1" must not be read as its first number, or the sound would
// start off.
INSTANTIATE_TEST_SUITE_P(
    Files, KorvanaUnusableSettingsTest,
    ::testing::Values(UnusableSettingsCase{"NoFile", {}},
                      UnusableSettingsCase{"Garbage",
                                           {QString::fromUtf8("\x01\x02\xC3\xBF [[[ ]"), "=&&&",
                                            "\\\\\\", "Language"}},
                      UnusableSettingsCase{"LanguageText", {"Language=Russian", "Sound=1"}},
                      UnusableSettingsCase{"LanguageDecimal", {"Language=30.0"}},
                      UnusableSettingsCase{"SoundText", {"Sound=off"}},
                      UnusableSettingsCase{"BothLists", {"Language=30, 10", "Sound=0, 1"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(KorvanaStartUp, StoredSoundOffSilencesTheClick) {
    HeadlessApp app(Options(LocalizeManager::kEnglish, {"Sound=0"}));
    Korvana& korvana = app.Controller();
    EXPECT_FALSE(korvana.mIsSoundOn);
    EXPECT_FALSE(korvana.mSoundToggles.front()->isChecked());
    // The click goes through the controller's own handler, so the zero count shows that the stored
    // setting reaches the audio source and not just the toggle.
    korvana.OnButtonClick();
    EXPECT_EQ(korvana.mAudioSource.PlayCount(), 0);
}

TEST(KorvanaStartUp, AnyStoredSoundOtherThanZeroIsOn) {
    HeadlessApp app(Options(LocalizeManager::kEnglish, {"Sound=2"}));
    EXPECT_TRUE(app.Controller().mIsSoundOn);
}

TEST(KorvanaStartUp, TheFirstFrameFinishesSetUp) {
    HeadlessAppOptions options;
    // Holding back the first frame makes the state between construction and set-up visible; by
    // default the harness has already run that frame when a test begins.
    options.mRunFirstFrame = false;
    HeadlessApp app(options);
    Korvana& korvana = app.Controller();
    EXPECT_FALSE(korvana.mIsInit);
    EXPECT_EQ(korvana.mVersion->text(), "3189");

    app.Frame();
    EXPECT_TRUE(korvana.mIsInit);
    EXPECT_EQ(Korvana::sPropertyPercent[12], "%");
    EXPECT_EQ(Korvana::sPropertyPercent[35], "");
    EXPECT_EQ(Korvana::sPropertyPercent[101], "");
    EXPECT_EQ(Korvana::sPropertyPercent[97], "%");
    EXPECT_FALSE(korvana.mBackground->isHidden());
    // The home page hides the start-up overlay; the lobby start shows it again with its message.
    EXPECT_TRUE(korvana.mLoadingPanel->IsShown());
    EXPECT_EQ(korvana.mLoadingPanel->mText->text(), LocalizeManager::GetText(26));
}

TEST(KorvanaLanguageSwitch, IsIgnoredBeforeTheFirstFrame) {
    HeadlessAppOptions options;
    options.mRunFirstFrame = false;
    HeadlessApp app(options);
    // Index 1 is Russian, so staying in English shows that the call was dropped.
    app.Controller().OnLanguageChanged(1);
    EXPECT_EQ(LocalizeManager::sLanguage, LocalizeManager::kEnglish);
}

TEST(KorvanaLanguageSwitch, LoadsTheLanguageRefreshesLabelsAndStoresIt) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    // The argument is an index into the language names, not a language id: 1 stands for id 30.
    korvana.OnLanguageChanged(1);
    EXPECT_EQ(LocalizeManager::sLanguage, kRussian);
    EXPECT_EQ(korvana.mSoundToggles.front()->text(), WordsOf(kRussian).value(kSoundCaption));
    EXPECT_EQ(StoredLanguage(), kRussian);
}

TEST(KorvanaLanguageSwitch, PickingTheLoadedLanguageReloadsAndStoresNothing) {
    HeadlessApp app;
    // Starting has already stored the language, so the key is deleted first; otherwise its
    // presence afterwards would prove nothing. The marker does the same for the table, since a
    // reload would overwrite it.
    engine::Settings::Instance().DeleteKey(Korvana::sLanguage);
    LocalizeManager::sAllTexts[LocalizeManager::WORDS][kSoundCaption] = "marker";
    app.Controller().OnLanguageChanged(0);
    EXPECT_EQ(LocalizeManager::GetText(kSoundCaption), "marker");
    EXPECT_FALSE(engine::Settings::Instance().HasKey(Korvana::sLanguage));
}

TEST(KorvanaSoundSwitch, ToTheSameStateStoresNothing) {
    HeadlessApp app;
    // The handler is called while the toggle is still checked, so the state asked for equals the
    // current one. The missing key also shows that starting the app stores no sound setting by
    // itself.
    app.Controller().OnSoundSwitch();
    EXPECT_TRUE(app.Controller().mIsSoundOn);
    EXPECT_FALSE(engine::Settings::Instance().HasKey(Korvana::sSound));
    EXPECT_FALSE(app.SettingsFileText().contains("Sound"));
}

TEST(KorvanaSoundSwitch, ToTheOtherStateStoresItOnDiskAtOnce) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    // setChecked changes the toggle and thereby runs the handler, unlike the direct call in the
    // test above. The file is read while the app still runs, so the value can't have been left for
    // shutdown to write.
    korvana.mSoundToggles.front()->setChecked(false);
    EXPECT_FALSE(korvana.mIsSoundOn);
    EXPECT_FALSE(korvana.mAudioSource.IsEnabled());
    EXPECT_TRUE(app.SettingsFileText().contains("Sound=0"));

    korvana.mSoundToggles.front()->setChecked(true);
    EXPECT_TRUE(korvana.mAudioSource.IsEnabled());
    EXPECT_TRUE(app.SettingsFileText().contains("Sound=1"));
}

TEST(KorvanaLeaving, ExitCoversTheAppLeavesThePageAndEnds) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    korvana.OnExit();
    // The harness counts the request to quit, so the test goes on and can look at the page and the
    // overlay afterwards.
    EXPECT_EQ(app.mQuitCount, 1);
    EXPECT_EQ(korvana.mGuiWindow->mCurPage, nullptr);
    EXPECT_TRUE(korvana.mLoadingPanel->IsShown());
    EXPECT_EQ(korvana.mLoadingPanel->mText->text(), LocalizeManager::GetText(11));
}

TEST(KorvanaLeaving, TheStorePageOpensTheBuildsAddressUnderTheOverlay) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    korvana.ProcessInput(true, 0);
    korvana.OnExitGotoPlayMarket();
    EXPECT_EQ(app.mOpenedUrls, QStringList{BuildSettings::Current().mStoreUrl});
    EXPECT_TRUE(korvana.mLoadingPanel->IsShown());
    EXPECT_EQ(app.mQuitCount, 0);

    korvana.OpenUrl("https://example.org/guide");
    EXPECT_EQ(app.mOpenedUrls.last(), "https://example.org/guide");
}

TEST(KorvanaFrame, AHideRequestHidesTheOverlayOnceAtTheNextFrame) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    ASSERT_TRUE(korvana.mLoadingPanel->IsShown());
    // The frame clears the flag as it serves it. If it stayed set, the next showing of the overlay
    // would be hidden again a frame later.
    korvana.mIsLoadingPanelHide = true;
    app.Frame();
    EXPECT_FALSE(korvana.mLoadingPanel->IsShown());
    EXPECT_FALSE(korvana.mIsLoadingPanelHide);
}

} // namespace

namespace {

// The inner scope destroys the app before the statics are used again. Loading a language and
// clicking would run callbacks into the dead controller if its destruction left them installed, so
// the hooks have to go with it.
TEST(KorvanaLifetime, AfterTheControllerIsGoneItsHooksAreToo) {
    { HeadlessApp app; }
    // Both reached the destroyed controller through the hooks it had installed.
    LocalizeManager::LoadTextAssets(kRussian);
    GuiSound::Click();
    // Puts the shared tables back to English, so a later test in this process doesn't inherit
    // Russian.
    LocalizeManager::LoadTextAssets(LocalizeManager::kEnglish);
    EXPECT_FALSE(LocalizeManager::sOnLanguageLoaded);
}

} // namespace
