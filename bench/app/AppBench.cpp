// The app's own costs, measured offscreen: building the scene up to the first painted page, one
// idle frame, and loading one language's tables. The whole process's cold start is timed by
// scripts/run-benchmarks.sh (korvana --exit-after-first-paint beside a bare Qt window).
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "localisation/LocalizeManager.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Renders the whole widget tree into an image of the root's size, so the painting is really done
// although nothing is shown.
void PaintOnce(QWidget* root) {
    QImage image(root->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    root->render(&painter);
}

// Start-up alone: the scene's teardown, and the events it leaves posted, are outside the timed
// part (the app pays them once, at its end).
void BM_StartupToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>();
        engine::FrameLoop::Instance().Frame();
        scene->Controller().ProcessInput(true, 0);
        PaintOnce(scene->Root());
        state.PauseTiming();
        scene.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    Scene scene;
    // The first frame and the first input pass run before the loop, which leaves their one-time
    // work out of the idle figure.
    engine::FrameLoop::Instance().Frame();
    scene.Controller().ProcessInput(true, 0);
    for (auto _ : state) {
        engine::FrameLoop::Instance().Frame();
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadLanguageTables(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LocalizeManager::LoadTextAssets(language);
    }
}
BENCHMARK(BM_LoadLanguageTables)->Arg(10)->Arg(30)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, because Qt chooses its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    // Opened before any benchmark builds a scene; the folder and its file go when main returns.
    engine::Settings::Open(directory.filePath("bench.ini"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
