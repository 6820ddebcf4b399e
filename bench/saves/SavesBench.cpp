// Saved builds, measured offscreen on the shipped content of every planner built: loading a
// load-all bundle from the slot page (each planner applies its code, the totals are recomputed
// once) up to the repainted totals panel, and saving every planner's code as a bundle.
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "planner/GuiFilterPanel.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/PlannerCodes.h"
#include "saves/model/SaveSlots.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Paint(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    widget->render(&painter);
}

/// A roster code including the entries of ids first .. first + count - 1.
QString RosterCode(int first, int count) {
    QStringList chunks;
    for (int id = first; id < first + count; ++id) {
        chunks << QStringLiteral("%1").arg(id, 2, 16, QLatin1Char('0')).toUpper();
    }
    return chunks.join(u':');
}

/// The app at its home page with a bundle stored for each of `properties`: every planner built
/// ranked by a filter on the property (the wardrobe dressed, the talents spent) and eight heroes
/// and familiars taken in, another eight for each bundle.
class BundleScene {
public:
    explicit BundleScene(std::initializer_list<int> properties) {
        engine::FrameLoop::Instance().Frame();
        mScene.Controller().ProcessInput(true, 0);
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        const PageRegistry& registry = mScene.Registry();
        SaveSlots stored(engine::Settings::Instance(), static_cast<int>(Page().mHelpers.size()));
        int id = 0;
        for (int property : properties) {
            panel.ClearFilter();
            panel.AddFilterProperty(panel.LabelOf(property));
            for (GuiPageWithFilter* planner : registry.Planners()) {
                planner->ApplyFilter();
            }
            for (SavedPlanner roster : {SavedPlanner::Heroes, SavedPlanner::Familiars}) {
                if (GuiPageWithFilter* planner = PlannerCodes::Find(registry, roster)) {
                    planner->CodeApply(RosterCode(8 * id, 8));
                }
            }
            stored.SaveBundle(id, QStringLiteral("bundle %1").arg(id),
                              PlannerCodes::CurrentAll(registry));
            ++id;
        }
    }
    GuiPageSaveAll& Page() const { return *GuiPageSaveAll::Need(); }
    GuiPage* Home() { return mScene.Registry().Home(); }
    QWidget* Totals() const { return mScene.Frame().mTotalsPanel; }

private:
    Scene mScene;
};

void BM_LoadAllToRepaintedTotals(benchmark::State& state) {
    BundleScene scene({12, 4});
    int id = 0;
    for (auto _ : state) {
        // The two bundles in turn, so every load changes the build.
        scene.Page().SelectForLoadAll(scene.Home());
        scene.Page().OnLoad(scene.Page().mHelpers[static_cast<std::size_t>(id)].get());
        Paint(scene.Totals());
        id = 1 - id;
    }
}
BENCHMARK(BM_LoadAllToRepaintedTotals)->Unit(benchmark::kMillisecond);

void BM_SaveAll(benchmark::State& state) {
    BundleScene scene({12});
    for (auto _ : state) {
        scene.Page().SelectForSaveAll(scene.Home());
        scene.Page().OnSave(scene.Page().mHelpers[0].get());
    }
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

} // namespace
