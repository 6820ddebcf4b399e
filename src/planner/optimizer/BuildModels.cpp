/*
 * Keeps the planners' models in step with a set of build codes and sums their bonuses. Hold
 * compares each code with the one last applied and runs Apply only where they differ, so repeated
 * totals of similar builds cost little; TotalsOf is Hold followed by AddBonuses. Code that changes
 * a model directly has to call Touched, or the next Hold takes that model as still matching its
 * code.
 */
#include "planner/optimizer/BuildModels.h"

namespace {
// The heroes' global quality at the app's start (white); codes carry every hero's own.
constexpr int kHeroesGlobalQuality = 0;
} // namespace

BuildModels::BuildModels(const ContentSource& source) : ContentPlanners(source, kGlobalQuality) {
    // Only the code that the recompute returns is wanted here, taken before any code is applied;
    // the totals are thrown away.
    Totals unused;
    mEmptyAcademy = mAcademy.RecalcProperties(unused).value_or(QString());
}

void BuildModels::Hold(const BuildCodes& codes) {
    for (const SavedPlannerNames& names : SavedPlanners()) {
        const QString code = CodeOf(codes, names.mPlanner).value_or(QString());
        std::optional<QString>& held = mHeld[static_cast<std::size_t>(names.mPlanner)];
        // An empty optional differs from every string, so a planner that was never applied, or was
        // touched, is applied even when its code is empty.
        if (held != code) {
            Apply(names.mPlanner, code);
            held = code;
        }
    }
}

void BuildModels::Apply(SavedPlanner planner, const QString& code) {
    const Filter none;
    switch (planner) {
    case SavedPlanner::Wardrobe:
        mWardrobe.CodeApply(code, kGlobalQuality);
        break;
    case SavedPlanner::Talents:
        // A talent code leaves the talents it does not reach as they were.
        mTalents.ResetTalents();
        mTalents.CodeApply(code);
        break;
    case SavedPlanner::Heroes:
        mHeroes.CodeApply(code, CodeMode::Planner, {none, kHeroesGlobalQuality});
        break;
    case SavedPlanner::Academy:
        // Puts every node back to level 0 first; otherwise levels from the previously held code
        // would survive an empty one.
        mAcademy.CodeApply(mEmptyAcademy);
        mAcademy.CodeApply(code);
        break;
    case SavedPlanner::Familiars:
        mFams.CodeApply(code, CodeMode::Planner, {none, 0});
        break;
    }
}

void BuildModels::AddBonuses(Totals& totals, PlannerSet planners) {
    const BuildPlanners build = Planners();
    // Floating-point sums depend on their order, so the walk follows SavedPlanners() and the set
    // only filters it.
    for (const SavedPlannerNames& names : SavedPlanners()) {
        if (planners.test(static_cast<std::size_t>(names.mPlanner))) {
            build.AddBonuses(names.mPlanner, totals);
        }
    }
}

Totals BuildModels::TotalsOf(const BuildCodes& codes, PlannerSet planners) {
    Hold(codes);
    Totals totals;
    AddBonuses(totals, planners);
    return totals;
}

RosterEntry* BuildModels::RosterEntryOf(SavedPlanner planner, int id) const {
    switch (planner) {
    case SavedPlanner::Heroes:
        return mHeroes.Find(id);
    case SavedPlanner::Familiars:
        return mFams.Find(id);
    default:
        return nullptr;
    }
}

void BuildModels::Touched(SavedPlanner planner) {
    mHeld[static_cast<std::size_t>(planner)].reset();
}
