#include "planner/optimizer/BuildOptimizer.h"

#include "planner/familiars/model/Fam.h"
#include "planner/heroes/model/Hero.h"
#include "planner/optimizer/ResearchChoices.h"
#include "planner/optimizer/RosterChoices.h"
#include "planner/optimizer/TalentChoices.h"
#include "planner/optimizer/WardrobeChoices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace {
/// Sums of shortfalls count as equal within this: the solver's own tolerance.
constexpr double kShortfallTolerance = 1e-6;

/// The choices of every planner that may change; the others added as they stand.
class BuildChoices {
public:
    BuildChoices(BuildPlanners& planners, const BuildGoals& goals)
        : mProgram(ObjectiveWeights(goals.mFilter)),
          mHeroesInputs{goals.mFilter, goals.mHeroesQuality}, mFamsInputs{goals.mFilter, 0} {
        for (const SavedPlannerNames& names : SavedPlanners()) {
            std::unique_ptr<PlannerChoices> choices =
                goals.MayChange(names.mPlanner) ? Make(names.mPlanner, planners, goals) : nullptr;
            if (choices) {
                choices->AddTo(mProgram);
                mPlanners.push_back(std::move(choices));
            } else {
                Totals fixed;
                planners.AddBonuses(names.mPlanner, fixed);
                mProgram.AddFixed(fixed);
            }
        }
    }

    const BuildProgram& Program() const { return mProgram; }

    std::vector<double> Current() const {
        std::vector<double> values(static_cast<std::size_t>(mProgram.Program().ColumnCount()), 0.0);
        for (const auto& choices : mPlanners) {
            choices->ReadCurrent(values);
        }
        return values;
    }

    void Apply(const std::vector<double>& values) {
        for (const auto& choices : mPlanners) {
            choices->Apply(values);
        }
    }

private:
    std::unique_ptr<PlannerChoices> Make(SavedPlanner planner, BuildPlanners& planners,
                                         const BuildGoals& goals) const {
        switch (planner) {
        case SavedPlanner::Wardrobe:
            return std::make_unique<WardrobeChoices>(planners.mWardrobe, goals.mFilter.mSwitches,
                                                     goals.mPlayerLevel, goals.mWardrobeQuality);
        case SavedPlanner::Talents:
            return std::make_unique<TalentChoices>(planners.mTalents, goals.mTalentPoints);
        case SavedPlanner::Heroes:
            return std::make_unique<RosterChoices<Hero>>(planners.mHeroes, mHeroesInputs);
        case SavedPlanner::Academy:
            return std::make_unique<ResearchChoices>(planners.mAcademy, goals.mResearchBudgets,
                                                     goals.mResearchBoost);
        case SavedPlanner::Familiars:
            return std::make_unique<RosterChoices<Fam>>(planners.mFams, mFamsInputs);
        }
        return nullptr;
    }

    BuildProgram mProgram;
    RosterInputs mHeroesInputs;
    RosterInputs mFamsInputs;
    std::vector<std::unique_ptr<PlannerChoices>> mPlanners;
};

/// The time left of the goals' limit.
class Deadline {
public:
    explicit Deadline(double seconds)
        : mStart(std::chrono::steady_clock::now()), mSeconds(seconds) {}
    double Left() const { return std::max(0.0, mSeconds - Elapsed()); }
    double Elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
    }

private:
    std::chrono::steady_clock::time_point mStart;
    double mSeconds;
};

/// What a minimum's shortfall is measured against, so that minimums of any unit weigh alike.
double Scale(const GoalMinimum& minimum) {
    return std::max(1.0, std::abs(minimum.mValue));
}

/// `program` with every minimum a row.
MipProgram WithMinimums(const BuildProgram& build, const std::vector<GoalMinimum>& minimums) {
    MipProgram program = build.Program();
    for (const GoalMinimum& minimum : minimums) {
        program.AddRow(build.TotalTerms(minimum.mProperty), MipSense::AtLeast,
                       minimum.mValue - build.FixedTotal(minimum.mProperty));
    }
    return program;
}

/// `program` where a minimum may fall short by a column of its own (appended after the
/// program's columns, in the minimums' order); the shortfalls' sum, each relative to its minimum,
/// at most `mostShortfall` when given.
MipProgram WithShortfalls(const BuildProgram& build, const std::vector<GoalMinimum>& minimums,
                          bool objectiveIsShortfall, std::optional<double> mostShortfall) {
    MipProgram program = build.Program();
    if (objectiveIsShortfall) {
        for (int c = 0; c < program.ColumnCount(); ++c) {
            program.SetObjective(c, 0.0);
        }
    }
    std::vector<MipTerm> sum;
    for (const GoalMinimum& minimum : minimums) {
        const double scale = Scale(minimum);
        const int shortfall = program.AddContinuous(0.0, std::numeric_limits<double>::infinity(),
                                                    objectiveIsShortfall ? -1.0 / scale : 0.0);
        std::vector<MipTerm> terms = build.TotalTerms(minimum.mProperty);
        terms.push_back({shortfall, 1.0});
        program.AddRow(std::move(terms), MipSense::AtLeast,
                       minimum.mValue - build.FixedTotal(minimum.mProperty));
        sum.push_back({shortfall, 1.0 / scale});
    }
    if (mostShortfall) {
        program.AddRow(std::move(sum), MipSense::AtMost, *mostShortfall + kShortfallTolerance);
    }
    return program;
}

/// `values` with the shortfall of each minimum appended.
std::vector<double> WithShortfallValues(const BuildProgram& build,
                                        const std::vector<GoalMinimum>& minimums,
                                        std::vector<double> values) {
    const std::size_t columns = static_cast<std::size_t>(build.Program().ColumnCount());
    values.resize(columns);
    std::vector<double> shortfalls;
    for (const GoalMinimum& minimum : minimums) {
        shortfalls.push_back(
            std::max(0.0, minimum.mValue - build.Total(minimum.mProperty, values)));
    }
    values.insert(values.end(), shortfalls.begin(), shortfalls.end());
    return values;
}

double ShortfallSum(const BuildProgram& build, const std::vector<GoalMinimum>& minimums,
                    const std::vector<double>& values) {
    double sum = 0.0;
    for (const GoalMinimum& minimum : minimums) {
        sum +=
            std::max(0.0, minimum.mValue - build.Total(minimum.mProperty, values)) / Scale(minimum);
    }
    return sum;
}

/// The solve, in up to three steps: the minimums as rows; when no build meets them (or none was
/// found in time), the least shortfall; then the best objective within that shortfall.
struct Search {
    /// The program the solution solves.
    MipProgram mProgram;
    MipSolution mSolution;
    bool mUnmeetable = false;
};

Search Solve(const BuildChoices& choices, const BuildGoals& goals, const Deadline& deadline) {
    const BuildProgram& build = choices.Program();
    const std::vector<double> current = choices.Current();
    Search search;
    if (goals.mMinimums.empty()) {
        search.mProgram = build.Program();
        search.mSolution = SolveMip(search.mProgram, deadline.Left(), current);
        return search;
    }
    search.mProgram = WithMinimums(build, goals.mMinimums);
    search.mSolution = SolveMip(search.mProgram, deadline.Left(), current);
    if (!search.mSolution.mValues.empty()) {
        return search;
    }
    const bool infeasible = search.mSolution.mStatus == MipStatus::Infeasible;
    const MipSolution closest =
        SolveMip(WithShortfalls(build, goals.mMinimums, true, std::nullopt), deadline.Left(),
                 WithShortfallValues(build, goals.mMinimums, current));
    if (closest.mValues.empty()) {
        search.mUnmeetable = infeasible;
        return search;
    }
    const double shortfall = ShortfallSum(build, goals.mMinimums, closest.mValues);
    search.mUnmeetable =
        infeasible || (closest.mStatus == MipStatus::Optimal && shortfall > kShortfallTolerance);
    search.mProgram = WithShortfalls(build, goals.mMinimums, false, shortfall);
    search.mSolution = SolveMip(search.mProgram, deadline.Left(), closest.mValues);
    if (search.mSolution.mValues.empty()) {
        // The closest build stands, with the one bound that needs no search: every choice that
        // adds to the objective taken.
        search.mSolution = closest;
        search.mSolution.mStatus = MipStatus::Stopped;
        search.mSolution.mObjective = 0.0;
        search.mSolution.mBound = 0.0;
        const auto& columns = search.mProgram.Columns();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            search.mSolution.mObjective += columns[c].mObjective * closest.mValues[c];
            search.mSolution.mBound += std::max(0.0, columns[c].mObjective * columns[c].mHigh);
        }
    }
    return search;
}

/// Among the builds as good as `best` (its objective, and every row of `program`), one with the
/// fewest choices: no research level, talent point, item, jewel, hero or familiar that adds
/// nothing the goals ask for. `best` itself when none is found in the time left.
std::vector<double> Tidy(const MipProgram& program, const MipSolution& best,
                         const Deadline& deadline) {
    if (deadline.Left() <= 0.0) {
        return best.mValues;
    }
    MipProgram tidy = program;
    std::vector<MipTerm> objective;
    for (int c = 0; c < tidy.ColumnCount(); ++c) {
        const MipProgram::Column& column = tidy.Columns()[static_cast<std::size_t>(c)];
        if (column.mObjective != 0.0) {
            objective.push_back({c, column.mObjective});
        }
        tidy.SetObjective(c, column.mInteger ? -1.0 : 0.0);
    }
    tidy.AddRow(std::move(objective), MipSense::AtLeast,
                best.mObjective - kShortfallTolerance * std::max(1.0, std::abs(best.mObjective)));
    MipSolution fewest = SolveMip(tidy, deadline.Left(), best.mValues);
    return fewest.mValues.empty() ? best.mValues : std::move(fewest.mValues);
}
} // namespace

bool ReachesMinimum(double total, double minimum) {
    return total >= minimum - 1e-6 * std::max(1.0, std::abs(minimum));
}

bool OptimizeResult::MeetsMinimums() const {
    return std::all_of(mMinimums.begin(), mMinimums.end(),
                       [](const MinimumOutcome& outcome) { return outcome.mMet; });
}

OptimizeResult OptimizeBuild(BuildPlanners& planners, const BuildGoals& goals) {
    const Deadline deadline(goals.mTimeLimitSeconds);
    BuildChoices choices(planners, goals);
    const Search search = Solve(choices, goals, deadline);

    OptimizeResult result;
    const MipSolution& solution = search.mSolution;
    if (!solution.mValues.empty()) {
        choices.Apply(Tidy(search.mProgram, solution, deadline));
        result.mStatus = solution.mStatus == MipStatus::Optimal ? OptimizeStatus::Optimal
                                                                : OptimizeStatus::TimeLimit;
    }
    result.mTotals = planners.Recompute(result.mCodes);
    result.mObjective = BuildObjective(ObjectiveWeights(goals.mFilter), result.mTotals);
    // Without a build there is no bound to give: it stands at the objective of the build as it
    // was, with no gap.
    const double fixed = choices.Program().FixedObjective();
    result.mBound = result.mStatus == OptimizeStatus::TimeLimit
                        ? std::max(result.mObjective, solution.mBound + fixed)
                        : result.mObjective;
    const double scale = std::max(std::abs(result.mBound), std::abs(result.mObjective));
    result.mGap = scale > 0.0 ? (result.mBound - result.mObjective) / scale : 0.0;
    for (const GoalMinimum& minimum : goals.mMinimums) {
        const double total = result.mTotals.Value(minimum.mProperty);
        result.mMinimums.push_back(
            {minimum.mProperty, minimum.mValue, total, ReachesMinimum(total, minimum.mValue)});
    }
    result.mMinimumsUnmeetable = search.mUnmeetable;
    result.mSeconds = deadline.Elapsed();
    return result;
}
