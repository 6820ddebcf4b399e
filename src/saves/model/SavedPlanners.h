#pragma once
// The five planners a saved build holds, and the names their codes are kept under: the prefix of
// the planner's own save slots (its page's GetSaveLoadPrefix), the key of its code in a load-all
// bundle, and the label of its line in a shared build text. Listed in load-all order.
#include <QString>
#include <array>
#include <optional>
#include <span>

enum class SavedPlanner { Wardrobe, Talents, Heroes, Academy, Familiars };

struct SavedPlannerNames {
    SavedPlanner mPlanner;
    /// "SW_": slot n keeps its name under SW_Id_n and its code under SW_n.
    QString mPrefix;
    /// "Save_W_": the planner's code of load-all bundle n is under Save_W_n.
    QString mBundleKey;
    /// "wardrobe": the planner's line in a build text.
    QString mLabel;
};

/// Every planner, in load-all order: wardrobe, talents, heroes, academy, familiars.
std::span<const SavedPlannerNames> SavedPlanners();
const SavedPlannerNames& NamesOf(SavedPlanner planner);
/// The planner whose save slots use `prefix`; nothing for any other text (a page without slots).
std::optional<SavedPlanner> SavedPlannerOfPrefix(const QString& prefix);

/// One code per planner, indexed by SavedPlanner; nothing where a build has no code for it.
using BuildCodes = std::array<std::optional<QString>, 5>;
inline std::optional<QString>& CodeOf(BuildCodes& codes, SavedPlanner planner) {
    return codes[static_cast<std::size_t>(planner)];
}
inline const std::optional<QString>& CodeOf(const BuildCodes& codes, SavedPlanner planner) {
    return codes[static_cast<std::size_t>(planner)];
}
