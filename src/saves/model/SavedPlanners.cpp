/*
 * Holds the one table that ties each planner to its key prefix, bundle key and label, and looks it
 * up by planner or by prefix.
 */
#include "saves/model/SavedPlanners.h"

#include <algorithm>

std::span<const SavedPlannerNames> SavedPlanners() {
    // The rows must stay in the order of the SavedPlanner enum, because NamesOf uses the enum
    // value as the index: Heroes is 2 and finds the third row. The array is static, so the
    // returned span and references stay valid after the call.
    static const std::array<SavedPlannerNames, 5> kPlanners{{
        {SavedPlanner::Wardrobe, QStringLiteral("SW_"), QStringLiteral("Save_W_"),
         QStringLiteral("wardrobe")},
        {SavedPlanner::Talents, QStringLiteral("ST_"), QStringLiteral("Save_T_"),
         QStringLiteral("talents")},
        {SavedPlanner::Heroes, QStringLiteral("SH_"), QStringLiteral("Save_H_"),
         QStringLiteral("heroes")},
        {SavedPlanner::Academy, QStringLiteral("SA_"), QStringLiteral("Save_A_"),
         QStringLiteral("academy")},
        {SavedPlanner::Familiars, QStringLiteral("SF_"), QStringLiteral("Save_F_"),
         QStringLiteral("familiars")},
    }};
    return kPlanners;
}

const SavedPlannerNames& NamesOf(SavedPlanner planner) {
    return SavedPlanners()[static_cast<std::size_t>(planner)];
}

// The match is exact, case included: "SH_" gives Heroes, "sh_" gives nothing.
std::optional<SavedPlanner> SavedPlannerOfPrefix(const QString& prefix) {
    const auto planners = SavedPlanners();
    const auto found =
        std::find_if(planners.begin(), planners.end(),
                     [&](const SavedPlannerNames& p) { return p.mPrefix == prefix; });
    return found == planners.end() ? std::nullopt : std::optional(found->mPlanner);
}
