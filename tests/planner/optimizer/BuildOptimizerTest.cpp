// The goal optimiser on made-up content small enough to try every build: its objective is the
// best any build reaches (with the minimums, the budgets, the talent points and the prerequisites
// kept), its build keeps every rule, and it says so when no build meets the minimums.
#include "SmallBuild.h"
#include "planner/heroes/model/Hero.h"

#include <gtest/gtest.h>

using namespace small_build;

namespace {

constexpr int kTrainingSpeed = 9;
constexpr int kInfantryAtk = 12;
constexpr int kRangedAtk = 13;
constexpr int kArmyAtk = 27;
constexpr int kConstruction = 0;

ItemProperties Bonus(int property, float value) {
    return {{property, value}};
}
ItemProperties Bonuses(std::initializer_list<ItemProperty> bonuses) {
    return bonuses;
}

/// Two slots of items, four jewels (one donate) and two heroes, for training speed against army
/// attack: the item best for training gives the least army attack.
SmallContent Equipment() {
    SmallContent content;
    content.mSlots = {
        {{Bonus(kArmyAtk, 10)},
         {Bonuses({{kTrainingSpeed, 8}, {kArmyAtk, 3}})},
         {Bonuses({{kTrainingSpeed, 5}, {kArmyAtk, 6}})}},
        {{Bonus(kTrainingSpeed, 2)}, {Bonus(kArmyAtk, 4)}, {Bonus(kTrainingSpeed, 9), 30}},
    };
    content.mJewels = {{Bonus(kTrainingSpeed, 1)},
                       {Bonus(kArmyAtk, 2)},
                       {Bonus(kTrainingSpeed, 3), 1, true},
                       {Bonus(kRangedAtk, 4)}};
    content.mHeroes = {{Bonus(kArmyAtk, 5)}, {Bonus(kTrainingSpeed, 4)}};
    return content;
}

/// A tree whose best talent hangs below a root that gives nothing asked for: R (construction,
/// values 1, 2, 3) with C (training 10, 20; needs R at 2) and D (training 4, 8, 12; needs R at 1),
/// and a second tree of one talent E (infantry attack 5, 6).
SmallContent Talents() {
    SmallContent content;
    content.mTalents = {
        {0, 0, kConstruction, -1, 0, {1, 2, 3}},
        {1, 1, kTrainingSpeed, 0, 2, {10, 20}},
        {2, 2, kTrainingSpeed, 0, 1, {4, 8, 12}},
        {3, 3, kInfantryAtk, -1, 0, {5, 6}},
    };
    return content;
}

ResearchNodeRecord Node(int property, std::vector<std::pair<float, int>> levels,
                        std::vector<std::optional<int32_t>> children = {},
                        std::vector<std::pair<int, ResearchNeedRecord>> needs = {}) {
    ResearchNodeRecord node;
    node.mProperty = property;
    node.mChildren = std::move(children);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        ResearchLevelRecord level;
        level.mLevel.mValue = levels[k].first;
        level.mLevel.mFood = levels[k].second;
        level.mLevel.mTime = 60 * static_cast<int>(k + 1);
        level.mLevel.mAcademyLevel = static_cast<int>(k + 1);
        for (const auto& [atLevel, need] : needs) {
            if (atLevel == static_cast<int>(k + 1)) {
                level.mNeeds.push_back(need);
            }
        }
        node.mLevels.push_back(level);
    }
    return node;
}

/// Two sections: X (training 5, 9 for 100, 200 food) with child Y (training 7 for 300 food),
/// and on the second page Z (training 20 for 50 food) whose level 1 needs W at 2, W a node
/// that gives nothing (100 food a level) on the first page.
SmallContent Research() {
    SmallContent content;
    content.mResearch.mNodes = {
        Node(kTrainingSpeed, {{5, 100}, {9, 200}}, {1}),
        Node(kTrainingSpeed, {{7, 300}}),
        Node(97, {{0, 100}, {0, 100}}),
        Node(kTrainingSpeed, {{20, 50}}, {}, {{1, {2, 2}}}),
    };
    content.mResearch.mSections = {{3, 200, {0, 2}}, {4, 201, {3}}};
    return content;
}

BuildGoals GoalsFor(std::vector<std::pair<int, float>> weights) {
    BuildGoals goals;
    for (const auto& [property, weight] : weights) {
        goals.mFilter.mEntries.push_back({property, weight});
    }
    goals.mTalentPoints = 4;
    goals.mTimeLimitSeconds = 10.0;
    return goals;
}

struct Case {
    const char* mName;
    SmallContent (*mContent)();
    BuildGoals mGoals;
    /// Whether some build meets every minimum.
    bool mMeetable = true;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"weights alone", Equipment, GoalsFor({{kTrainingSpeed, 1.0f}})});
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mMinimums = {{kArmyAtk, 15}};
        cases.push_back({"a minimum that binds", Equipment, goals});
    }
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mMinimums = {{kArmyAtk, 100}, {kTrainingSpeed, 5}};
        cases.push_back({"minimums that cannot all be met", Equipment, goals, false});
    }
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 0.5f}, {kArmyAtk, 0.5f}});
        cases.push_back({"ties between items", Equipment, goals});
    }
    {
        BuildGoals goals = GoalsFor({{kInfantryAtk, 1.0f}});
        cases.push_back({"army-wide bonuses count for a troop property", Equipment, goals});
        goals.mFilter.mSwitches.mArmyProperties = false;
        cases.push_back({"and not with the army switch off", Equipment, goals});
    }
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mFilter.mSwitches.mHideDonateItems = false;
        goals.mPlayerLevel = 30;
        cases.push_back({"donate content and level gates as the switches say", Equipment, goals});
        goals.mFilter.mSwitches.mSearchJewels = false;
        cases.push_back({"no jewels without the jewel search", Equipment, goals});
    }
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mMayChange = {false, false, true, false, false};
        cases.push_back({"only the planners that may change", Equipment, goals});
    }
    cases.push_back({"prerequisites that force a path", Talents,
                     GoalsFor({{kTrainingSpeed, 1.0f}, {kInfantryAtk, 0.1f}})});
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mMinimums = {{kConstruction, 3}};
        cases.push_back({"a minimum against the talent points", Talents, goals});
    }
    cases.push_back(
        {"research prerequisites across pages", Research, GoalsFor({{kTrainingSpeed, 1.0f}})});
    {
        BuildGoals goals = GoalsFor({{kTrainingSpeed, 1.0f}});
        goals.mResearchBudgets = {{ResearchCost::Food, 600}};
        cases.push_back({"a research budget exactly spent", Research, goals});
        goals.mResearchBudgets = {{ResearchCost::Time, 119}};
        cases.push_back({"a research time budget", Research, goals});
        goals.mResearchBoost = 100;
        cases.push_back({"a research time budget with a boost", Research, goals});
        goals.mResearchBudgets = {{ResearchCost::AcademyLevel, 1}};
        cases.push_back({"an academy level that leaves levels out", Research, goals});
    }
    return cases;
}

TEST(BuildOptimizer, FindsTheBestBuildOfEveryBuildTried) {
    for (const Case& c : Cases()) {
        SmallBuild tried(c.mContent());
        const Standing best = BestByTryingAll(tried, c.mGoals);
        ASSERT_TRUE(best.mValid) << c.mName;

        SmallBuild build(c.mContent());
        BuildPlanners planners = build.Planners();
        const OptimizeResult result = OptimizeBuild(planners, c.mGoals);
        EXPECT_EQ(result.mStatus, OptimizeStatus::Optimal) << c.mName;
        EXPECT_NEAR(result.mObjective, best.mObjective, 1e-6) << c.mName;
        EXPECT_DOUBLE_EQ(result.mBound, result.mObjective) << c.mName;
        EXPECT_EQ(result.mGap, 0.0) << c.mName;

        // The build it leaves in the planners is the one it reports, and keeps every rule.
        const Standing standing = StandingOf(build, c.mGoals);
        EXPECT_TRUE(standing.mValid) << c.mName;
        EXPECT_NEAR(standing.mObjective, result.mObjective, 1e-9) << c.mName;
        EXPECT_NEAR(standing.mShortfall, best.mShortfall, 1e-6) << c.mName;
        EXPECT_EQ(result.MeetsMinimums(), c.mMeetable) << c.mName;
        EXPECT_EQ(result.mMinimumsUnmeetable, !c.mMeetable) << c.mName;
        BuildCodes codes;
        const Totals totals = planners.Recompute(codes);
        EXPECT_EQ(codes, result.mCodes) << c.mName;
        for (const MinimumOutcome& minimum : result.mMinimums) {
            EXPECT_EQ(minimum.mTotal, totals.Value(minimum.mProperty)) << c.mName;
            EXPECT_EQ(minimum.mMet, ReachesMinimum(minimum.mTotal, minimum.mMinimum)) << c.mName;
        }
    }
}

} // namespace
