#pragma once
// A build held by its codes on a set of the five planners' models of its own (ContentPlanners),
// beside the planners the pages show: it adds up to the totals the app's recompute gives for
// those codes, because it runs the same models' operations in the same order (BuildPlanners).
// The app keeps one to compute what a candidate would change (a copy of the build with the
// candidate taken) and the totals of a pinned build; korvana-build computes a compared build with
// one. Loading the content takes a moment: make one and keep it. Main thread only.
#include "planner/optimizer/ContentPlanners.h"
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <array>
#include <bitset>
#include <functional>
#include <optional>

class RosterEntry;

/// Which planners a sum takes (indexed by SavedPlanner).
using PlannerSet = std::bitset<5>;
inline constexpr PlannerSet kEveryPlanner{0b11111};
inline PlannerSet OnlyPlanner(SavedPlanner planner) {
    return PlannerSet().set(static_cast<std::size_t>(planner));
}

class BuildModels : public ContentPlanners {
public:
    /// The wardrobe's global quality codes fall back on, as at the app's start.
    static constexpr int kGlobalQuality = 4;

    /// Loads the content and starts the planners empty, as the app starts them.
    explicit BuildModels(const ContentSource& source = ContentSource::Packed());

    /// The models then hold `codes`, each applied as its planner applies a code to an emptied
    /// planner (a missing code is an empty planner). A planner whose code is the one it holds is
    /// left alone, unless it was changed since (Touched).
    void Hold(const BuildCodes& codes);
    /// Adds the bonuses of the planners in `planners` into `totals`, in the app's recompute order
    /// (wardrobe, talents, heroes, academy, familiars).
    void AddBonuses(Totals& totals, PlannerSet planners = kEveryPlanner);
    /// Hold(codes), then the totals of `planners`.
    Totals TotalsOf(const BuildCodes& codes, PlannerSet planners = kEveryPlanner);
    /// `planner` was changed after its code was applied: the next Hold applies its code again.
    void Touched(SavedPlanner planner);
    /// The hero (Heroes) or familiar (Familiars) with id `id`; nullptr for another planner or an
    /// id that names none.
    RosterEntry* RosterEntryOf(SavedPlanner planner, int id) const;

private:
    void Apply(SavedPlanner planner, const QString& code);

    /// The code each planner holds; nothing while it is changed or was never applied.
    std::array<std::optional<QString>, 5> mHeld;
    /// The academy code of every node at level 0 (an empty academy code changes nothing).
    QString mEmptyAcademy;
};

/// A change of one planner, taken on a BuildModels copy of the build (the change preview): it
/// runs the same model operation the page runs when the player takes the candidate.
struct BuildChange {
    SavedPlanner mPlanner = SavedPlanner::Wardrobe;
    std::function<void(BuildModels&)> mTake;
};
