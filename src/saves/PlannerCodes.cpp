/*
 * Reads and applies the codes of the registry's planners, singly or all together. Find links a
 * saved planner to its page by prefix, and Current recomputes before reading, so the other
 * functions work on up-to-date codes.
 */
#include "saves/PlannerCodes.h"

#include "gui/GuiPageWithFilter.h"
#include "gui/PageRegistry.h"

namespace PlannerCodes {

GuiPageWithFilter* Find(const PageRegistry& registry, SavedPlanner planner) {
    const QString& prefix = NamesOf(planner).mPrefix;
    for (GuiPageWithFilter* page : registry.Planners()) {
        if (page->GetSaveLoadPrefix() == prefix) {
            return page;
        }
    }
    return nullptr;
}

QString Current(GuiPageWithFilter& planner) {
    // Every recompute rewrites the code; a planner not recomputed since its last change (or since
    // the start) is asked into a totals table nobody shows.
    Totals unseen;
    planner.RecalcProperties(unseen);
    return planner.mCodeString;
}

BuildCodes CurrentAll(const PageRegistry& registry) {
    BuildCodes codes;
    for (const SavedPlannerNames& names : SavedPlanners()) {
        if (GuiPageWithFilter* planner = Find(registry, names.mPlanner)) {
            CodeOf(codes, names.mPlanner) = Current(*planner);
        }
    }
    return codes;
}

void ApplyAll(const PageRegistry& registry, const BuildCodes& codes) {
    for (const SavedPlannerNames& names : SavedPlanners()) {
        const std::optional<QString>& code = CodeOf(codes, names.mPlanner);
        GuiPageWithFilter* planner = Find(registry, names.mPlanner);
        // An absent code is skipped, but one that is present and empty is still applied.
        if (code && planner) {
            planner->CodeApply(*code);
        }
    }
}

bool ApplyReadable(GuiPageWithFilter& planner, const QString& code) {
    // Taken before the first CodeApply, as it is the way back if the code proves unusable.
    const QString before = Current(planner);
    planner.CodeApply(QString());
    const QString empty = Current(planner);
    planner.CodeApply(code);
    // If the empty planner's code is "A", pasting "xyz" that ends in "A" is undone, while pasting
    // "A" itself counts as a wish to empty the planner.
    if (Current(planner) != empty || code.trimmed() == empty) {
        return true;
    }
    planner.CodeApply(before);
    return false;
}

} // namespace PlannerCodes
