#pragma once
// The planners of the page registry as saved builds see them: each is found by its save-slot
// prefix (so a planner that is not built simply has no code), its code is read fresh, and codes
// are applied in load-all order. Main thread only.
#include "saves/model/SavedPlanners.h"

#include <QString>

class GuiPageWithFilter;
class PageRegistry;

namespace PlannerCodes {

/// The planner whose save slots are `planner`'s; nullptr when it is not in the registry.
GuiPageWithFilter* Find(const PageRegistry& registry, SavedPlanner planner);
/// The planner's code as its state is now (rewritten without showing any totals).
QString Current(GuiPageWithFilter& planner);
/// The code of every planner in the registry.
BuildCodes CurrentAll(const PageRegistry& registry);
/// Applies each code of `codes` to its planner, in load-all order; a planner without a code in
/// `codes`, or not in the registry, is left as it is. Each planner recomputes as its CodeApply
/// does.
void ApplyAll(const PageRegistry& registry, const BuildCodes& codes);
/// Applies `code` to `planner` unless it names nothing the planner can use, that is unless it
/// leaves the planner as an empty code does while being another text than the empty planner's
/// own code. Then the planner is put back as it was and the result is false.
bool ApplyReadable(GuiPageWithFilter& planner, const QString& code);

} // namespace PlannerCodes
