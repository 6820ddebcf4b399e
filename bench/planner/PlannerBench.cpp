// The planners' costs on the full content, offscreen: applying a 10-property filter on the
// wardrobe, the heroes page and the familiars page with the all-planner recompute over the three
// planners (the wardrobe also as the model alone), writing and reading each planner's code, and
// the change preview of the totals with all five planners filled.
#include "academy/research/GuiPageAcademy.h"
#include "academy/talents/GuiPageTalents.h"
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/EquipmentContent.h"
#include "planner/wardrobe/model/EquipmentModel.h"
#include "shell/BuildSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
/// The booted app showing `page` (the wardrobe at start), the filter panel holding ten troop and
/// economy properties.
class FilteredApp {
public:
    explicit FilteredApp(GuiPageWithFilter* (*page)() = nullptr) {
        engine::FrameLoop::Instance().Frame();
        mScene.Controller().ProcessInput(true, 0);
        if (page) {
            page()->SelectFromGui(GuiWindow::Instance->mCurPage);
        }
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        for (int property : {12, 27, 17, 28, 22, 29, 9, 0, 1, 33}) {
            panel.AddFilterProperty(panel.LabelOf(property));
        }
    }
    GuiPageWardrobe& Wardrobe() const { return *GuiPageWardrobe::Instance; }
    GuiPageHeroes& Heroes() const { return *GuiPageHeroes::Instance; }
    GuiPageFams& Fams() const { return *GuiPageFams::Instance; }

private:
    Scene mScene;
};

GuiPageWithFilter* HeroesPage() {
    return GuiPageHeroes::Instance;
}
GuiPageWithFilter* FamsPage() {
    return GuiPageFams::Instance;
}

void BM_ApplyTenPropertyFilterWithRecompute(benchmark::State& state) {
    FilteredApp app;
    for (auto _ : state) {
        app.Wardrobe().ApplyFilter();
    }
    benchmark::DoNotOptimize(app.Wardrobe().mCodeString);
}
BENCHMARK(BM_ApplyTenPropertyFilterWithRecompute)->Unit(benchmark::kMicrosecond);

// Every apply re-dresses every slot and socket: the global quality flips between red and gold, so
// every frame changes as well.
void BM_ApplyFilterChangingEveryFrame(benchmark::State& state) {
    FilteredApp app;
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
    FilteredApp app;
    GuiPageWardrobe& wardrobe = app.Wardrobe();
    wardrobe.ApplyFilter();
    for (auto _ : state) {
        const QString code = wardrobe.mModel.WriteCode();
        benchmark::DoNotOptimize(wardrobe.GetItemsFromCode(code));
    }
}
BENCHMARK(BM_EquipmentCodeRoundTrip)->Unit(benchmark::kMicrosecond);

// The heroes and familiars pages: ranking, the tiles in ranking order and the recompute over the
// three planners.
void BM_HeroesApplyTenPropertyFilterWithRecompute(benchmark::State& state) {
    FilteredApp app(HeroesPage);
    for (auto _ : state) {
        app.Heroes().ApplyFilter();
    }
    benchmark::DoNotOptimize(app.Heroes().mCodeString);
}
BENCHMARK(BM_HeroesApplyTenPropertyFilterWithRecompute)->Unit(benchmark::kMicrosecond);

void BM_FamiliarsApplyTenPropertyFilterWithRecompute(benchmark::State& state) {
    FilteredApp app(FamsPage);
    for (auto _ : state) {
        app.Fams().ApplyFilter();
    }
    benchmark::DoNotOptimize(app.Fams().mCodeString);
}
BENCHMARK(BM_FamiliarsApplyTenPropertyFilterWithRecompute)->Unit(benchmark::kMicrosecond);

// Every hero included, so the code names all of them.
void BM_HeroCodeRoundTrip(benchmark::State& state) {
    FilteredApp app(HeroesPage);
    GuiFilterPanel::sHideDonateItems = false;
    GuiFilterPanel::Instance->ClearFilter();
    app.Heroes().ApplyFilter();
    for (auto _ : state) {
        const QString code = app.Heroes().mModel.WriteCode();
        benchmark::DoNotOptimize(app.Heroes().mModel.ReadCode(code));
    }
    GuiFilterPanel::sHideDonateItems = true;
}
BENCHMARK(BM_HeroCodeRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_FamiliarCodeRoundTrip(benchmark::State& state) {
    FilteredApp app(FamsPage);
    GuiFilterPanel::sHideDonateItems = false;
    GuiFilterPanel::Instance->ClearFilter();
    app.Fams().ApplyFilter();
    for (auto _ : state) {
        const QString code = app.Fams().mModel.WriteCode();
        benchmark::DoNotOptimize(app.Fams().mModel.ReadCode(code));
    }
    GuiFilterPanel::sHideDonateItems = true;
}
BENCHMARK(BM_FamiliarCodeRoundTrip)->Unit(benchmark::kMicrosecond);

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

// What a candidate would change, with every planner filled by the filter: the copy of the build
// takes the build's codes, the candidate is taken on it and its totals are added up, then the
// panel shows them. Two candidates of two planners take turns, so each preview applies the codes
// of both again (a step from one candidate to the next).
void BM_PreviewWithEveryPlannerFilled(benchmark::State& state) {
    FilteredApp app;
    GuiPageAcademy::Instance->InitFirstTime();
    for (GuiPageWithFilter* planner : std::initializer_list<GuiPageWithFilter*>{
             &app.Wardrobe(), GuiPageTalents::Instance, &app.Heroes(), GuiPageAcademy::Instance,
             &app.Fams()}) {
        planner->ApplyFilter();
    }
    int leftOut = -1;
    for (const RosterEntry* hero : app.Heroes().mModel.mEntries) {
        if (!hero->mIsVisible) {
            leftOut = hero->mId;
        }
    }
    const BuildChange hero{SavedPlanner::Heroes, [leftOut](BuildModels& copy) {
                               copy.RosterEntryOf(SavedPlanner::Heroes, leftOut)->SetVisible(true);
                           }};
    const BuildChange talent{SavedPlanner::Talents, [](BuildModels& copy) {
                                 copy.mTalents.SetLevel(*copy.mTalents.Talents().front(), 0, 278);
                             }};
    Korvana& korvana = *Korvana::Instance;
    korvana.ShowPreview(hero, QStringLiteral("hero"));
    bool turn = false;
    for (auto _ : state) {
        korvana.ShowPreview(turn ? hero : talent, QStringLiteral("candidate"));
        turn = !turn;
    }
    korvana.ClearPreview();
}
BENCHMARK(BM_PreviewWithEveryPlannerFilled)->Unit(benchmark::kMicrosecond);
} // namespace
