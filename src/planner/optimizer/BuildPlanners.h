#pragma once
// The five planners' models of one build, as the all-planner recompute adds them up: wardrobe,
// talents, heroes, research, familiars. Refers to the models; the caller owns them.
#include "academy/research/model/Academy.h"
#include "academy/talents/model/TalentTrees.h"
#include "planner/familiars/model/FamsModel.h"
#include "planner/heroes/model/HeroesModel.h"
#include "planner/model/Totals.h"
#include "planner/optimizer/BuildGoals.h"
#include "planner/wardrobe/model/EquipmentModel.h"
#include "saves/model/SavedPlanners.h"

struct BuildPlanners {
    EquipmentModel& mWardrobe;
    TalentTrees& mTalents;
    HeroesModel& mHeroes;
    Academy& mAcademy;
    FamsModel& mFams;

    /// Adds what `planner` plans into `totals` and returns its code (the research's only once its
    /// sections are built).
    std::optional<QString> AddBonuses(SavedPlanner planner, Totals& totals) const;
    /// Every planner filled by the filter of `goals` as its page fills it (with its player level,
    /// talent points and qualities): what the optimiser is measured against.
    void ApplyFilter(const BuildGoals& goals);
    /// The all-planner recompute: every planner's bonuses in the app's order, and the codes each
    /// writes on the way.
    Totals Recompute(BuildCodes& codes) const;
};
