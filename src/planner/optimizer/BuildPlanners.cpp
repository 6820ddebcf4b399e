/*
 * Adds the planners' bonuses into one Totals, gathers their codes, and fills the planners from a
 * filter. Recompute calls AddBonuses for the entries of SavedPlanners() in their order with the
 * same Totals, so the contributions accumulate.
 */
#include "planner/optimizer/BuildPlanners.h"

std::optional<QString> BuildPlanners::AddBonuses(SavedPlanner planner, Totals& totals) const {
    switch (planner) {
    case SavedPlanner::Wardrobe:
        mWardrobe.AddBonuses(totals);
        return mWardrobe.WriteCode();
    case SavedPlanner::Talents:
        // This one call both adds the bonuses and yields the code, where the wardrobe needs two.
        return mTalents.RecalcProperties(totals);
    case SavedPlanner::Heroes:
        mHeroes.AddBonuses(totals);
        return mHeroes.WriteCode();
    case SavedPlanner::Academy:
        return mAcademy.RecalcProperties(totals);
    case SavedPlanner::Familiars:
        mFams.AddBonuses(totals);
        return mFams.WriteCode();
    }
    // Reached only by a value outside the cases above; the totals are then left unchanged.
    return std::nullopt;
}

Totals BuildPlanners::Recompute(BuildCodes& codes) const {
    Totals totals;
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        CodeOf(codes, planner.mPlanner) = AddBonuses(planner.mPlanner, totals);
    }
    return totals;
}

void BuildPlanners::ApplyFilter(const BuildGoals& goals) {
    mWardrobe.ApplyFilter(goals.mFilter, goals.mPlayerLevel, goals.mWardrobeQuality);
    mTalents.ApplyFilter(goals.mFilter, goals.mTalentPoints);
    mHeroes.ApplyFilter({goals.mFilter, goals.mHeroesQuality});
    mAcademy.ApplyFilter(goals.mFilter);
    mFams.ApplyFilter({goals.mFilter, 0});
}
