// The goal optimiser on the shipped content: never below the filter's own fill for the same
// filter, every minimum it says it meets met by the totals of the codes it returns, and honest
// about a search cut short.
#include "planner/familiars/model/Fam.h"
#include "planner/heroes/model/Hero.h"
#include "planner/optimizer/BuildObjective.h"
#include "planner/optimizer/BuildOptimizer.h"
#include "planner/optimizer/ContentPlanners.h"
#include "shell/Player.h"

#include <gtest/gtest.h>

namespace {

// KORVANA_ASSETS_DIR must be defined by the build as a string literal, since it is joined to
// "/content" at compile time.
const ContentSource kContent =
    ContentSource::JsonFolder(QStringLiteral(KORVANA_ASSETS_DIR "/content"));
constexpr int kGoldQuality = 4;
constexpr int kWhiteQuality = 0;

// Keeps the entries in the order given, each with its own weight; army false stops army-wide
// bonuses from counting towards troop properties.
Filter FilterOf(const std::vector<std::pair<int, float>>& entries, bool army = true) {
    Filter filter;
    for (const auto& [property, weight] : entries) {
        filter.mEntries.push_back({property, weight});
    }
    filter.mSwitches.mArmyProperties = army;
    return filter;
}

BuildGoals GoalsFor(const Filter& filter, int level) {
    BuildGoals goals;
    goals.mFilter = filter;
    goals.mPlayerLevel = level;
    // The talent budget is looked up by level, so the level must be a valid index of sLevelPoints.
    goals.mTalentPoints = Player::sLevelPoints[static_cast<std::size_t>(level)];
    goals.mWardrobeQuality = kGoldQuality;
    goals.mHeroesQuality = kWhiteQuality;
    // The tests that expect an Optimal status need the search to finish within these ten seconds.
    goals.mTimeLimitSeconds = 10.0;
    return goals;
}

// Scores whatever the planners hold at the moment of the call, so it must run before OptimizeBuild
// to measure the filter's fill. The codes are only there because Recompute writes them.
double ObjectiveOf(ContentPlanners& planners, const Filter& filter) {
    BuildCodes codes;
    return BuildObjective(ObjectiveWeights(filter), planners.Planners().Recompute(codes));
}

/// The totals of `codes` applied to planners of their own.
Totals TotalsOfCodes(const BuildCodes& codes, const BuildGoals& goals) {
    // Fresh planners make this an independent check: only what the codes carry, together with the
    // goals, can reach the totals.
    ContentPlanners planners(kContent, goals.mWardrobeQuality);
    const auto code = [&codes](SavedPlanner planner) {
        // A planner without a code is given an empty string, so every planner below still gets a
        // CodeApply call.
        return CodeOf(codes, planner).value_or(QString());
    };
    planners.mWardrobe.CodeApply(code(SavedPlanner::Wardrobe), goals.mWardrobeQuality);
    planners.mTalents.CodeApply(code(SavedPlanner::Talents));
    planners.mHeroes.CodeApply(code(SavedPlanner::Heroes), CodeMode::Planner,
                               {goals.mFilter, goals.mHeroesQuality});
    planners.mAcademy.CodeApply(code(SavedPlanner::Academy));
    planners.mFams.CodeApply(code(SavedPlanner::Familiars), CodeMode::Planner, {goals.mFilter, 0});
    BuildCodes written;
    return planners.Planners().Recompute(written);
}

// A filter and the player level to try it at; the name goes into failure messages, as all the
// cases run inside one test.
struct FilterCase {
    const char* mName;
    Filter mFilter;
    int mLevel;
};

// The level also sets the talent points through GoalsFor, so the last case runs on the budget of
// level 12, not 60.
std::vector<FilterCase> Filters() {
    return {
        {"one goal", FilterOf({{27, 1.0f}}), 60},
        {"three economy goals", FilterOf({{9, 1.0f}, {1, 0.9f}, {0, 0.8f}}), 60},
        {"six troop goals",
         FilterOf({{12, 1.0f}, {13, 0.9f}, {14, 0.8f}, {27, 0.7f}, {17, 0.6f}, {28, 0.5f}}), 60},
        {"troop goals without the army switch", FilterOf({{12, 1.0f}, {22, 0.9f}}, false), 60},
        {"a low level", FilterOf({{28, 1.0f}, {53, 0.9f}}), 12},
    };
}

TEST(ShippedOptimizer, NeverBelowTheFiltersOwnFill) {
    for (const FilterCase& c : Filters()) {
        const BuildGoals goals = GoalsFor(c.mFilter, c.mLevel);
        ContentPlanners planners(kContent, goals.mWardrobeQuality);
        planners.Planners().ApplyFilter(goals);
        // Taken before the optimiser runs, because OptimizeBuild works on these same planners and
        // leaves its own build in them.
        const double greedy = ObjectiveOf(planners, goals.mFilter);
        BuildPlanners build = planners.Planners();
        const OptimizeResult result = OptimizeBuild(build, goals);
        EXPECT_EQ(result.mStatus, OptimizeStatus::Optimal) << c.mName;
        // The small allowance absorbs floating-point rounding when both builds are equally good.
        EXPECT_GE(result.mObjective, greedy - 1e-9) << c.mName;
        EXPECT_GT(result.mObjective, 0.0) << c.mName;
        EXPECT_GE(result.mBound, result.mObjective) << c.mName;
        // Reads the talents left in the planners after the search, so it checks the build itself
        // and not only the reported numbers.
        EXPECT_EQ(planners.mTalents.LevelsUsed() <= goals.mTalentPoints, true) << c.mName;
        // The codes it returns are the build it reports.
        const Totals fromCodes = TotalsOfCodes(result.mCodes, goals);
        // Sends the result through its codes and back: a bonus lost in writing or applying a code
        // would show up as a different objective.
        EXPECT_NEAR(BuildObjective(ObjectiveWeights(goals.mFilter), fromCodes), result.mObjective,
                    1e-9)
            << c.mName;
    }
}

TEST(ShippedOptimizer, EveryMinimumItClaimsIsMetByTheTotalsOfItsCodes) {
    struct Case {
        const char* mName;
        Filter mFilter;
        std::vector<GoalMinimum> mMinimums;
        bool mMeetable;
    };
    // mMeetable is the expected verdict on the whole set, so one minimum of 5000 makes its case
    // unmeetable whatever happens to the other. The last case has an empty filter: no property
    // carries weight, and only the minimums steer the search.
    const Case cases[] = {
        {"minimums that bind", FilterOf({{9, 1.0f}}), {{27, 60}, {17, 30}, {35, 50}}, true},
        {"minimums far out of reach", FilterOf({{9, 1.0f}}), {{27, 5000}, {1, 20}}, false},
        {"minimums alone", Filter(), {{12, 80}, {29, 40}}, true},
    };
    for (const Case& c : cases) {
        BuildGoals goals = GoalsFor(c.mFilter, 60);
        goals.mMinimums = c.mMinimums;
        ContentPlanners planners(kContent, goals.mWardrobeQuality);
        BuildPlanners build = planners.Planners();
        const OptimizeResult result = OptimizeBuild(build, goals);
        // Stops here when there is no build, since the checks below all read its codes and totals.
        ASSERT_NE(result.mStatus, OptimizeStatus::NoBuild) << c.mName;
        const Totals fromCodes = TotalsOfCodes(result.mCodes, goals);
        // Each minimum needs an outcome, met or not; otherwise the loop could pass by simply
        // having fewer to check.
        ASSERT_EQ(result.mMinimums.size(), c.mMinimums.size()) << c.mName;
        for (const MinimumOutcome& minimum : result.mMinimums) {
            EXPECT_EQ(minimum.mTotal, fromCodes.Value(minimum.mProperty)) << c.mName;
            // A missed minimum is no failure at this point, only a claim that the totals don't
            // bear out. Whether all of them should be met is checked after the loop.
            if (minimum.mMet) {
                EXPECT_TRUE(ReachesMinimum(fromCodes.Value(minimum.mProperty), minimum.mMinimum))
                    << c.mName << ": property " << minimum.mProperty;
            }
        }
        EXPECT_EQ(result.MeetsMinimums(), c.mMeetable) << c.mName;
        EXPECT_EQ(result.mMinimumsUnmeetable, !c.mMeetable) << c.mName;
    }
}

TEST(ShippedOptimizer, ASearchCutShortGivesItsBoundAndGapAndKeepsTheStartingBuild) {
    BuildGoals goals = GoalsFor(
        FilterOf({{12, 1.0f}, {13, 0.9f}, {14, 0.8f}, {27, 0.7f}, {17, 0.6f}, {28, 0.5f}}), 60);
    // Ten milliseconds is meant to end the search early, but the outcome depends on the machine,
    // so the checks below allow for no build, an unfinished search and a finished one.
    goals.mTimeLimitSeconds = 0.01;
    ContentPlanners planners(kContent, goals.mWardrobeQuality);
    planners.Planners().ApplyFilter(goals);
    const double greedy = ObjectiveOf(planners, goals.mFilter);
    BuildPlanners build = planners.Planners();
    BuildCodes before;
    // Records the codes of the filter's fill before the search, to compare with if it finds
    // nothing.
    build.Recompute(before);
    const OptimizeResult result = OptimizeBuild(build, goals);
    if (result.mStatus == OptimizeStatus::NoBuild) {
        // A machine slow enough finds nothing within the limit: the planners keep their build.
        BuildCodes after;
        build.Recompute(after);
        EXPECT_EQ(after, before);
        return;
    }
    // Holds even for a search cut short: any build it returns is at least as good as the fill the
    // planners started with.
    EXPECT_GE(result.mObjective, greedy - 1e-9);
    EXPECT_GE(result.mBound, result.mObjective);
    EXPECT_GE(result.mGap, 0.0);
    // The gap is a fraction from 0 to 1, not a percentage.
    EXPECT_LE(result.mGap, 1.0);
    // A fast machine may still finish in time, and a proven optimum leaves no gap at all.
    if (result.mStatus == OptimizeStatus::Optimal) {
        EXPECT_EQ(result.mGap, 0.0);
    }
}

} // namespace
