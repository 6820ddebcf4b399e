// The main of the benchmarks that boot the app's pages: offscreen, on a settings store of their
// own, and without a lobby, which none of them waits for.
#include "engine/Settings.h"
#include "shell/BuildSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    engine::Settings::Open(directory.filePath("bench.ini"));
    BuildSettings::Current().mLobbyServerHost.clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
