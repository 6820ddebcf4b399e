// The equipment planner's costs on the full content, offscreen: applying a 10-property filter on
// the wardrobe with the all-planner recompute (the page with its widgets, and the model alone),
// and writing and reading one equipment code.
#include "app/Scene.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/EquipmentContent.h"
#include "planner/wardrobe/model/EquipmentModel.h"
#include "shell/BuildSettings.h"
#include "shell/Korvana.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
/// The booted app with the filter panel holding ten troop and economy properties.
class FilteredWardrobe {
public:
    FilteredWardrobe() {
        engine::FrameLoop::Instance().Frame();
        mScene.Controller().ProcessInput(true, 0);
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        for (int property : {12, 27, 17, 28, 22, 29, 9, 0, 1, 33}) {
            panel.AddFilterProperty(panel.mAllProperties[static_cast<std::size_t>(property)]);
        }
    }
    GuiPageWardrobe& Wardrobe() const { return *GuiPageWardrobe::Instance; }

private:
    Scene mScene;
};

void BM_ApplyTenPropertyFilterWithRecompute(benchmark::State& state) {
    FilteredWardrobe app;
    for (auto _ : state) {
        app.Wardrobe().ApplyFilter();
    }
    benchmark::DoNotOptimize(app.Wardrobe().mCodeString);
}
BENCHMARK(BM_ApplyTenPropertyFilterWithRecompute)->Unit(benchmark::kMicrosecond);

// Every apply re-dresses every slot and socket: the global quality flips between red and gold, so
// every frame changes as well.
void BM_ApplyFilterChangingEveryFrame(benchmark::State& state) {
    FilteredWardrobe app;
    int quality = 3;
    for (auto _ : state) {
        GuiPageWardrobe::sGlobalQuality = quality;
        app.Wardrobe().ApplyFilter();
        quality = 7 - quality;
    }
    GuiPageWardrobe::sGlobalQuality = 4;
}
BENCHMARK(BM_ApplyFilterChangingEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_EquipmentCodeRoundTrip(benchmark::State& state) {
    FilteredWardrobe app;
    GuiPageWardrobe& wardrobe = app.Wardrobe();
    wardrobe.ApplyFilter();
    for (auto _ : state) {
        const QString code = wardrobe.mModel.WriteCode();
        benchmark::DoNotOptimize(wardrobe.GetItemsFromCode(code));
    }
}
BENCHMARK(BM_EquipmentCodeRoundTrip)->Unit(benchmark::kMicrosecond);

// The rules without a widget: what korvana-build and every recompute pay for the wardrobe.
void BM_ModelApplyTenPropertyFilterAndTotals(benchmark::State& state) {
    EquipmentModel model;
    LoadEquipmentContent(model);
    model.Init(4);
    Filter filter;
    for (int property : {12, 27, 17, 28, 22, 29, 9, 0, 1, 33}) {
        filter.Add(property);
    }
    for (auto _ : state) {
        model.ApplyFilter(filter, 60, 4);
        Totals totals;
        model.AddBonuses(totals);
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(model.WriteCode());
    }
}
BENCHMARK(BM_ModelApplyTenPropertyFilterAndTotals)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    engine::Settings::Open(directory.filePath("bench.ini"));
    // No lobby: nothing here waits for it.
    BuildSettings::Current().mLobbyServerHost.clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
