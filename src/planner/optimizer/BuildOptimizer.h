#pragma once
// The goal optimiser: the best whole build for a filter's weights, over every planner that may
// change at once, with the totals some properties must reach. Where the filter fills each planner
// on its own, greedily, this solves the build as one mixed-integer program (BuildProgram) and puts
// the answer into the planners, whose own totals code then gives the result's totals and codes.
//
// It is exact or says how far it may be from exact: the result carries the solver's proven bound
// on any build's objective and the gap to it. When the minimums cannot all be met, the build comes
// as close to them as any build can (the least sum of shortfalls, each relative to its minimum),
// and among those it has the best objective; the result names the minimums it misses.
#include "planner/optimizer/BuildGoals.h"
#include "planner/optimizer/BuildPlanners.h"

#include <vector>

/// A minimum of the goals and how the build stands to it.
struct MinimumOutcome {
    int mProperty = 0;
    double mMinimum = 0.0;
    /// The build's total of the property.
    double mTotal = 0.0;
    bool mMet = false;
};

enum class OptimizeStatus {
    /// The best build: no build scores more (the bound is the objective).
    Optimal,
    /// The time ran out: the best build found, the bound and the gap say how much better one may
    /// be.
    TimeLimit,
    /// The time ran out before any build was found; the planners were not changed.
    NoBuild,
};

struct OptimizeResult {
    OptimizeStatus mStatus = OptimizeStatus::NoBuild;
    /// The five planners' codes and the totals of the build, as the recompute writes them.
    BuildCodes mCodes;
    Totals mTotals;
    /// The filter's weights over mTotals (BuildObjective).
    double mObjective = 0.0;
    /// No build that meets what this one meets scores above it.
    double mBound = 0.0;
    /// (bound - objective) / the larger of |bound| and |objective|; 0 when proven best.
    double mGap = 0.0;
    /// Every minimum of the goals, in their order.
    std::vector<MinimumOutcome> mMinimums;
    /// Proven: no build meets every minimum.
    bool mMinimumsUnmeetable = false;
    double mSeconds = 0.0;

    bool MeetsMinimums() const;
};

/// Finds the best build for `goals` and puts it into the planners that may change (locked slots,
/// sockets, heroes and familiars keep what they hold); the other planners keep theirs and count
/// as they are. With no build found in time, nothing changes and the result holds the build as it
/// was.
OptimizeResult OptimizeBuild(BuildPlanners& planners, const BuildGoals& goals);

/// Whether `total` reaches `minimum`, up to the rounding of adding the content's values.
bool ReachesMinimum(double total, double minimum);
