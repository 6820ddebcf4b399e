#pragma once
// What the totals panel shows beside the build's totals: the change a candidate would make (the
// preview, the optimiser's build among them) and the pinned build's totals. Both are added up on a
// second set of the planners' models (BuildModels) that holds a copy of the build by its codes, so
// they go through the same model operations as the build's own recompute and never touch it. The
// models are loaded at the first use. Owned by the controller; main thread only.
#include "planner/model/Totals.h"
#include "planner/model/TotalsTable.h"
#include "planner/optimizer/BuildModels.h"
#include "planner/optimizer/BuildOptimizer.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TotalsComparison {
public:
    /// The totals of `codes` with `change` taken, over `planners`: the copy of the build is made
    /// to hold `codes`, the change runs on it, and its planners add up.
    Totals PreviewTotals(const BuildCodes& codes, const BuildChange& change, PlannerSet planners);
    /// The optimiser's best build for `goals`, searched on the copy of the build made to hold
    /// `codes`; the build itself does not change.
    OptimizeResult Optimize(const BuildCodes& codes, const BuildGoals& goals);
    /// Each planner's own share of `codes`' totals, for the planners in `planners`.
    std::vector<std::pair<SavedPlanner, Totals>> SharesOf(const BuildCodes& codes,
                                                          PlannerSet planners);

    /// Shows `preview` beside the totals, headed by `candidate`; Clear takes it away.
    void SetPreview(Totals preview, const QString& candidate);
    void ClearPreview();
    const std::optional<Totals>& Preview() const { return mPreview; }
    const QString& PreviewCandidate() const { return mCandidate; }

    /// The pinned build changed (nothing: none is pinned).
    void SetPinned(const std::optional<BuildCodes>& codes);
    bool IsPinned() const { return mPinned.has_value(); }
    /// The pinned build's totals over `planners`.
    const Totals* PinnedTotals(PlannerSet planners);

    /// The rows of `current` with the preview and the pinned build beside them.
    std::vector<TotalsTableRow> Rows(const Totals& current, PlannerSet planners,
                                     bool onlyDifferences);

private:
    BuildModels& Models();

    std::unique_ptr<BuildModels> mModels;
    std::optional<Totals> mPreview;
    QString mCandidate;
    std::optional<BuildCodes> mPinned;
    /// The pinned build's totals per set of planners asked for so far.
    std::map<unsigned long, Totals> mPinnedTotals;
};
