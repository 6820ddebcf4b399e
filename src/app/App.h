#pragma once
// The app as a process: reads the command line, opens the settings store, builds the scene and
// shows it in a window driven by the frame timer. The review shots render the same scene instead
// of showing it (main.cpp, app/shots).
#include "engine/CommandLine.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class Scene;

namespace engine {
class ScaledView;
}

struct AppOptions {
    /// Settings store file; empty means the user's application-data folder.
    QString mSettingsPath;
    /// Render the review shots into this folder and exit.
    QString mShotsDirectory;
    /// End once the window has been painted the first time (to time a whole cold start).
    bool mExitAfterFirstPaint = false;
    /// The window's logical size at start; empty: the design size, or the screen's when smaller.
    QSize mWindowSize;
};

class App {
public:
    /// Reads the command line (program name first), overriding the build settings it names.
    static engine::ParsedCommandLine<AppOptions> ParseCommandLine(const QStringList& arguments);

    explicit App(const AppOptions& options);
    ~App();

    /// Shows the window and runs until the app ends; returns the process exit code.
    int Run();
    /// The scene, built and awake (the review shots render it instead of Run).
    Scene& GetScene() const { return *mScene; }
    /// Builds the scene again, laid out for a window of `windowSize` (the review shots take a set
    /// at a phone's size). The settings store stays.
    void RebuildScene(QSize windowSize);

private:
    /// The window's logical size at start, which the scene is laid out for.
    QSize WindowSize() const;

    AppOptions mOptions;
    /// The review shots run on a settings store of their own: they change the language and must
    /// not leave that, or anything else, in the user's.
    std::unique_ptr<QTemporaryDir> mShotsSettings;
    std::unique_ptr<Scene> mScene;
    std::unique_ptr<engine::ScaledView> mView;
};
