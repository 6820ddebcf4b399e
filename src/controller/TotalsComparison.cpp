/*
 * Works out previewed, optimised and per-planner totals on one shared BuildModels, created on
 * first use. PreviewTotals, Optimize and SharesOf each start with Hold, since an earlier call may
 * have left other codes or a changed build there. Rows sets the stored preview and the cached
 * pinned totals beside the caller's current ones.
 */
#include "controller/TotalsComparison.h"

BuildModels& TotalsComparison::Models() {
    if (!mModels) {
        mModels = std::make_unique<BuildModels>();
    }
    return *mModels;
}

Totals TotalsComparison::PreviewTotals(const BuildCodes& codes, const BuildChange& change,
                                       PlannerSet planners) {
    BuildModels& models = Models();
    models.Hold(codes);
    // With an empty mTake the result is the plain totals of `codes`.
    if (change.mTake) {
        change.mTake(models);
        models.Touched(change.mPlanner);
    }
    Totals totals;
    models.AddBonuses(totals, planners);
    return totals;
}

OptimizeResult TotalsComparison::Optimize(const BuildCodes& codes, const BuildGoals& goals) {
    BuildModels& models = Models();
    models.Hold(codes);
    BuildPlanners planners = models.Planners();
    OptimizeResult result = OptimizeBuild(planners, goals);
    // The search gets all the planners at once and any may have changed, so each saved planner is
    // marked touched.
    for (const SavedPlannerNames& names : SavedPlanners()) {
        models.Touched(names.mPlanner);
    }
    return result;
}

std::vector<std::pair<SavedPlanner, Totals>> TotalsComparison::SharesOf(const BuildCodes& codes,
                                                                        PlannerSet planners) {
    BuildModels& models = Models();
    models.Hold(codes);
    std::vector<std::pair<SavedPlanner, Totals>> shares;
    for (const SavedPlannerNames& names : SavedPlanners()) {
        const PlannerSet one = OnlyPlanner(names.mPlanner);
        // A planner outside the set gets no entry at all, not one with empty totals.
        if ((planners & one).any()) {
            Totals share;
            models.AddBonuses(share, one);
            shares.emplace_back(names.mPlanner, share);
        }
    }
    return shares;
}

void TotalsComparison::SetPreview(Totals preview, const QString& candidate) {
    mPreview = preview;
    mCandidate = candidate;
}

void TotalsComparison::ClearPreview() {
    mPreview.reset();
    mCandidate.clear();
}

void TotalsComparison::SetPinned(const std::optional<BuildCodes>& codes) {
    mPinned = codes;
    // The cache is keyed by planner set alone, so totals kept from the previous pinned build would
    // be returned for the new one.
    mPinnedTotals.clear();
}

const Totals* TotalsComparison::PinnedTotals(PlannerSet planners) {
    if (!mPinned) {
        return nullptr;
    }
    // The key is the set's bits as a number: bits 0 and 2 give 5. Adding to a std::map moves no
    // entries, so a returned pointer holds until the next SetPinned.
    auto found = mPinnedTotals.find(planners.to_ulong());
    if (found == mPinnedTotals.end()) {
        found =
            mPinnedTotals.emplace(planners.to_ulong(), Models().TotalsOf(*mPinned, planners)).first;
    }
    return &found->second;
}

std::vector<TotalsTableRow> TotalsComparison::Rows(const Totals& current, PlannerSet planners,
                                                   bool onlyDifferences) {
    return TotalsTableRows(current, mPreview ? &*mPreview : nullptr, PinnedTotals(planners),
                           onlyDifferences);
}
