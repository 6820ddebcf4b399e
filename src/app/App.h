#pragma once
// The app as a process: reads the command line, opens the settings store, builds the scene and
// either shows it in a window driven by the frame timer or renders the review shots.
#include <QString>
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
};

class App {
public:
    /// Parses the command line (overriding the build settings it names); false on a bad option,
    /// with the reason in `error`.
    static bool ParseArguments(const QStringList& arguments, AppOptions& options, QString& error);

    explicit App(const AppOptions& options);
    ~App();

    /// Runs until the app ends; returns the process exit code.
    int Run();

private:
    AppOptions mOptions;
    std::unique_ptr<Scene> mScene;
    std::unique_ptr<engine::ScaledView> mView;
};
