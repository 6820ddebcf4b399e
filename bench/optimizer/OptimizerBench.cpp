// The goal optimiser on the shipped content: the whole optimisation (program, solve, tidy, the
// build put back and recomputed) for 1, 3 and 6 filter goals, with and without two minimums, from
// the build the filter fills; and the filter's own fill of the five planners for comparison.
#include "planner/optimizer/BuildOptimizer.h"
#include "planner/optimizer/ContentPlanners.h"
#include "shell/Player.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
const ContentSource kContent =
    ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content"));

/// Troop and economy goals, heaviest first.
const std::vector<std::pair<int, float>> kGoals = {{12, 1.0f}, {27, 0.9f}, {9, 0.8f},
                                                   {17, 0.7f}, {28, 0.6f}, {1, 0.5f}};

BuildGoals GoalsOf(std::size_t count, bool minimums) {
    BuildGoals goals;
    for (std::size_t g = 0; g < count; ++g) {
        goals.mFilter.mEntries.push_back({kGoals[g].first, kGoals[g].second});
    }
    if (minimums) {
        goals.mMinimums = {{29, 40}, {35, 50}};
    }
    goals.mTalentPoints = Player::sLevelPoints[Player::kMaxLevel];
    return goals;
}

void BM_Optimize(benchmark::State& state) {
    const BuildGoals goals = GoalsOf(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    ContentPlanners planners(kContent);
    bool optimal = true;
    for (auto _ : state) {
        state.PauseTiming();
        planners.Planners().ApplyFilter(goals);
        BuildPlanners build = planners.Planners();
        state.ResumeTiming();
        const OptimizeResult result = OptimizeBuild(build, goals);
        optimal = optimal && result.mStatus == OptimizeStatus::Optimal;
        benchmark::DoNotOptimize(result.mObjective);
    }
    state.counters["optimal"] = optimal ? 1 : 0;
}
BENCHMARK(BM_Optimize)
    ->ArgsProduct({{1, 3, 6}, {0, 1}})
    ->ArgNames({"goals", "minimums"})
    ->Unit(benchmark::kMillisecond);

void BM_FilterFill(benchmark::State& state) {
    const BuildGoals goals = GoalsOf(static_cast<std::size_t>(state.range(0)), false);
    ContentPlanners planners(kContent);
    for (auto _ : state) {
        planners.Planners().ApplyFilter(goals);
        BuildCodes codes;
        benchmark::DoNotOptimize(planners.Planners().Recompute(codes));
    }
}
BENCHMARK(BM_FilterFill)->Arg(1)->Arg(3)->Arg(6)->ArgName("goals")->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
