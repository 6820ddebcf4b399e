// The talents and academy planners' costs on the shipped content, offscreen: the talent filter
// fill at level 60, writing and reading the academy code over all fourteen sections, raising a
// node whose prerequisites reach across four pages (the model alone and through the detail page
// with its recompute), and the all-planner recompute with every planner holding a build.
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/research/model/AcademyContent.h"
#include "academy/talents/GuiPageTalents.h"
#include "academy/talents/model/TalentContent.h"
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "shell/BuildSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Troop attack, defence and health, the army-wide ones and training speed: the fill spends the
// points over both trees.
const std::vector<int> kFilter = {12, 27, 17, 28, 22, 29, 9, 0, 1, 33};

Filter TenPropertyFilter() {
    Filter filter;
    for (int property : kFilter) {
        filter.Add(property);
    }
    return filter;
}

/// The shipped research, built.
struct ShippedResearch {
    ShippedResearch() {
        LoadResearchContent(mAcademy);
        mAcademy.InitFirstTime();
    }
    /// The node named by its section and place, nullptr when there is none.
    AcademyItem* Node(std::size_t section, std::size_t place) const {
        const AcademyTree& tree = *mAcademy.Trees().at(section);
        return place < tree.Items().size() ? tree.Items()[place] : nullptr;
    }
    Academy mAcademy;
};

// The advanced wonder battles' Grand Assault: it needs Storm the Gates (wonder battles), which
// needs the War Council (military command), then the Banner Guard (army leadership), Veteran
// Infantry (upgrade military) and Heavy Infantry with its parents (military).
constexpr std::size_t kGrandAssaultSection = 13;
constexpr std::size_t kGrandAssaultPlace = 4;

void BM_TalentFillAtLevel60(benchmark::State& state) {
    TalentTrees trees;
    LoadTalentContent(trees);
    const Filter filter = TenPropertyFilter();
    for (auto _ : state) {
        trees.ApplyFilter(filter, 278);
        benchmark::DoNotOptimize(trees.LevelsUsed());
    }
}
BENCHMARK(BM_TalentFillAtLevel60)->Unit(benchmark::kMicrosecond);

void BM_TalentCodeWriteAndRead(benchmark::State& state) {
    TalentTrees trees;
    LoadTalentContent(trees);
    trees.ApplyFilter(TenPropertyFilter(), 278);
    for (auto _ : state) {
        Totals totals;
        const QString code = trees.RecalcProperties(totals);
        benchmark::DoNotOptimize(trees.CodeApply(code));
    }
}
BENCHMARK(BM_TalentCodeWriteAndRead)->Unit(benchmark::kMicrosecond);

void BM_AcademyCodeWriteAndReadAllSections(benchmark::State& state) {
    ShippedResearch research;
    research.mAcademy.ApplyFilter(TenPropertyFilter());
    for (auto _ : state) {
        Totals totals;
        const QString code = *research.mAcademy.RecalcProperties(totals);
        research.mAcademy.CodeApply(code);
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_AcademyCodeWriteAndReadAllSections)->Unit(benchmark::kMicrosecond);

// Every iteration starts from an empty academy (its clearing is not timed).
void BM_RaiseNodeWithDeepCrossPagePrerequisites(benchmark::State& state) {
    ShippedResearch research;
    AcademyItem* node = research.Node(kGrandAssaultSection, kGrandAssaultPlace);
    const Filter none;
    for (auto _ : state) {
        state.PauseTiming();
        research.mAcademy.ApplyFilter(none);
        state.ResumeTiming();
        benchmark::DoNotOptimize(research.mAcademy.UnlockMax(*node));
    }
}
BENCHMARK(BM_RaiseNodeWithDeepCrossPagePrerequisites)->Unit(benchmark::kMicrosecond);

/// The booted app with a build in every planner: the wardrobe, heroes and familiars ranked by the
/// ten-property filter, the talents filled, the academy filled.
class FullBuildApp {
public:
    FullBuildApp() {
        engine::FrameLoop::Instance().Frame();
        mScene.Controller().ProcessInput(true, 0);
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        for (int property : kFilter) {
            panel.AddFilterProperty(panel.LabelOf(property));
        }
        for (GuiPageWithFilter* planner : mScene.Registry().Planners()) {
            planner->ApplyFilter();
        }
    }
    Korvana& Controller() const { return mScene.Controller(); }

private:
    Scene mScene;
};

void BM_AllPlannerRecomputeWithEveryPlannerLoaded(benchmark::State& state) {
    FullBuildApp app;
    for (auto _ : state) {
        app.Controller().RecalcProperties();
    }
    benchmark::DoNotOptimize(app.Controller().mTotals);
}
BENCHMARK(BM_AllPlannerRecomputeWithEveryPlannerLoaded)->Unit(benchmark::kMicrosecond);

// What a player waits for after "research all levels" on the detail page: the raise, the cards of
// the pages it reached, the recompute of every planner and the costs panel.
void BM_DetailPageUnlockMaxAcrossPages(benchmark::State& state) {
    FullBuildApp app;
    GuiPageAcademy& academy = *GuiPageAcademy::Instance;
    academy.SelectFromGui(GuiWindow::Instance->mCurPage);
    academy.OnSelectTree(kGrandAssaultSection);
    GuiPageAcademyTree& section = *academy.mButtons[kGrandAssaultSection].mPage;
    const Filter none;
    for (auto _ : state) {
        state.PauseTiming();
        academy.mModel.ApplyFilter(none);
        section.OnNodeClicked(kGrandAssaultPlace);
        state.ResumeTiming();
        GuiPageAcademyItemInfo::Need()->OnUnlockMax();
        state.PauseTiming();
        GuiWindow::Instance->OnClose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DetailPageUnlockMaxAcrossPages)->Unit(benchmark::kMicrosecond);
} // namespace
