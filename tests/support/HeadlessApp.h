#pragma once
// The whole app booted headless for tests: a temporary settings file, a manual clock, the real
// scene and controller, and frames stepped by hand. Platform actions (opening addresses, quitting)
// are recorded instead of performed. Later features test their pages through the same operations
// the widgets call.
#include "app/Scene.h"
#include "engine/Clock.h"
#include "gui/ScreenMetrics.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct HeadlessAppOptions {
    /// Lines of the settings file written before start ("Language=30"); empty: no file at all.
    QStringList mSettingsLines;
    /// The device's system language (engine numbering).
    int mSystemLanguage = 10;
    /// Run the first frame right away.
    bool mRunFirstFrame = true;
    /// The window's logical size the scene is laid out for (a phone's, for its compact layout).
    QSize mWindowSize = ScreenMetrics::kDesignSize;
};

class HeadlessApp {
public:
    explicit HeadlessApp(const HeadlessAppOptions& options = {});
    ~HeadlessApp();

    Scene& GetScene() const { return *mScene; }
    class Korvana& Controller() const;
    class GuiWindow& Window() const;
    engine::ManualClock& Clock() { return mClock; }

    /// Runs `count` frames.
    void Frame(int count = 1);
    /// Moves the clock on by `ms` and runs one frame.
    void AdvanceMs(qint64 ms);
    /// Presses the back key and runs one frame.
    void PressBack();

    /// What closing the window does to what the app keeps (it is written out), and the options of
    /// a next start on the settings file left.
    HeadlessAppOptions CloseForRestart();
    /// Ends `app` that way and starts it again on its settings file: a player's restart.
    static void Restart(std::unique_ptr<HeadlessApp>& app);

    /// The settings file, re-read from disk (what a next start would see).
    QString SettingsFileText() const;
    QString SettingsPath() const { return mSettingsPath; }

    QStringList mOpenedUrls;
    int mQuitCount = 0;

private:
    QTemporaryDir mDirectory;
    QString mSettingsPath;
    engine::ManualClock mClock;
    std::unique_ptr<Scene> mScene;
};
