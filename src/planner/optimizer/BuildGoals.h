#pragma once
// What the optimiser is asked for: the filter's weighted properties to make as large as possible,
// the least total some properties must reach, what the research may cost, which planners may
// change, and the inputs each planner's rules take from the app (player level, talent points,
// global qualities). A plain value.
#include "planner/model/Filter.h"
#include "planner/optimizer/ResearchCost.h"
#include "saves/model/SavedPlanners.h"

#include <array>
#include <vector>

/// A total the build must reach: the row of `mProperty` at least `mValue`.
struct GoalMinimum {
    int mProperty = 0;
    double mValue = 0.0;
};

/// A limit on the planned research: its `mCost` (summed over the levels researched from level 0,
/// the time shortened by the boost; for the academy level, the highest level needed) at most
/// `mLimit`.
struct ResearchBudget {
    ResearchCost mCost = ResearchCost::Time;
    qint64 mLimit = 0;
};

struct BuildGoals {
    /// The weights to maximise and the switches (army-wide counterparts, jewel search, donate
    /// content) every planner's rules read.
    Filter mFilter;
    std::vector<GoalMinimum> mMinimums;
    /// Limits on the research, when it may change.
    std::vector<ResearchBudget> mResearchBudgets;
    /// The research boost in percent (0..5000) the time budget counts with.
    float mResearchBoost = 0.0f;
    /// Which planners may change, indexed by SavedPlanner; the others keep their state and add it.
    std::array<bool, 5> mMayChange{true, true, true, true, true};
    /// Items above this level are not worn.
    int mPlayerLevel = 60;
    /// The talent points the trees may spend.
    int mTalentPoints = 0;
    /// The global qualities unlocked slots and heroes take, as when the filter fills them.
    int mWardrobeQuality = 4;
    int mHeroesQuality = 0;
    /// The solver's time for the whole search.
    double mTimeLimitSeconds = 1.0;

    bool MayChange(SavedPlanner planner) const {
        return mMayChange[static_cast<std::size_t>(planner)];
    }
};
