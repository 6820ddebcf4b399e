/*
 * Boots the app's real scene for a test and takes it down again. The constructor resets class-wide
 * state, installs the clock, overrides and handlers, writes and opens the settings file and only
 * then builds the scene, which can meet all of them while starting. The destructor goes the other
 * way, scene first. These hooks are shared by the whole process, so two apps must not live at the
 * same time; a restart therefore passes through options that outlive the old app.
 */
#include "HeadlessApp.h"

#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"

#include <QFile>
#include <QTextStream>

namespace {
// Class-wide state of the app that a previous test may have changed.
void ResetClassWideState() {
    Korvana::sSessionHash.clear();
    Korvana::sUserInfo = UserInfoClient();
    for (QString& suffix : Korvana::sPropertyPercent) {
        suffix.clear();
    }
    LocalizeManager::sLanguage = LocalizeManager::kEnglish;
    for (QStringList& table : LocalizeManager::sAllTexts) {
        table.clear();
    }
    GameManager::sMilliseconds = 0;
    GameManager::sSecondsRelative = 0;
}
} // namespace

HeadlessApp::HeadlessApp(const HeadlessAppOptions& options)
    : mSettingsPath(mDirectory.filePath("settings.ini")) {
    ResetClassWideState();
    // Keep tests away from a lobby a developer may be running on the build's port: unless a test
    // chose a port, the app tries ports no lobby listens on.
    if (BuildSettings::Current().mLobbyBasePort == BuildSettings::Defaults().mLobbyBasePort) {
        BuildSettings::Current().mLobbyBasePort = 1;
    }
    engine::Clock::Install(&mClock);
    engine::SetSystemLanguageOverride(options.mSystemLanguage);
    engine::SetDeviceIdOverride(QStringLiteral("test-device-0001"));
    engine::SetUrlHandler([this](const QString& url) {
        mOpenedUrls << url;
        return true;
    });
    engine::SetQuitHandler([this] { ++mQuitCount; });
    if (!options.mSettingsLines.isEmpty()) {
        QFile file(mSettingsPath);
        if (file.open(QIODevice::WriteOnly)) {
            // The stream is a temporary that flushes at the end of this statement, while the file
            // is still open.
            QTextStream(&file) << "[General]\n" << options.mSettingsLines.join('\n') << '\n';
        }
    }
    engine::Settings::Open(mSettingsPath);
    mScene = std::make_unique<Scene>(ScreenMetrics::ForWindow(options.mWindowSize));
    if (options.mRunFirstFrame) {
        Frame();
    }
}

HeadlessApp::~HeadlessApp() {
    // The scene goes first, while the settings, handlers and clock it may use are still in place.
    mScene.reset();
    engine::Settings::Close();
    engine::SetUrlHandler(nullptr);
    engine::SetQuitHandler(nullptr);
    engine::SetSystemLanguageOverride(-1);
    engine::SetDeviceIdOverride(QString());
    engine::Clock::Install(nullptr);
}

Korvana& HeadlessApp::Controller() const {
    return mScene->Controller();
}

GuiWindow& HeadlessApp::Window() const {
    return *Controller().mGuiWindow;
}

void HeadlessApp::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        engine::FrameLoop::Instance().Frame();
    }
}

void HeadlessApp::AdvanceMs(qint64 ms) {
    // The clock moves before the frame, so the frame already sees the new time.
    mClock.AdvanceMs(ms);
    Frame();
}

void HeadlessApp::PressBack() {
    engine::Input::Instance().PressBackKey();
    Frame();
}

HeadlessAppOptions HeadlessApp::CloseForRestart() {
    Controller().mBuildKeeper.Flush();
    HeadlessAppOptions options;
    options.mSettingsLines = SettingsFileText().split(u'\n', Qt::SkipEmptyParts);
    // The constructor writes this header itself before the lines, so it is taken out here to keep
    // it from appearing twice.
    options.mSettingsLines.removeAll(QStringLiteral("[General]"));
    options.mWindowSize = mScene->Root()->size();
    return options;
}

void HeadlessApp::Restart(std::unique_ptr<HeadlessApp>& app) {
    const HeadlessAppOptions options = app->CloseForRestart();
    // The old app must end before the new one is made. Assigning directly would build the new app
    // first, and the old destructor would then close its settings and remove its clock and
    // handlers.
    app.reset();
    app = std::make_unique<HeadlessApp>(options);
}

QString HeadlessApp::SettingsFileText() const {
    QFile file(mSettingsPath);
    // A missing or unreadable file gives an empty text, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
