#include "planner/BonusLine.h"

#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "shell/Korvana.h"

#include <cmath>

namespace {
// The weight of the first filter entry that counts for a bonus of `type`, or nothing.
const FilterPropertyPrefab* MatchingEntry(int type) {
    for (const FilterPropertyPrefab* entry : GuiFilterPanel::sFilter) {
        if (entry->mType == type || (GuiFilterPanel::sArmyProperties &&
                                     GuiFilterPanel::GetPropertyArmy(entry->mType) == type)) {
            return entry;
        }
    }
    return nullptr;
}
} // namespace

BonusLine BonusLine::Make(const ItemProperty& bonus) {
    // Content types are validated to 0..105; anything else is shown without a unit.
    const bool known =
        bonus.mType >= 0 && bonus.mType < static_cast<int>(Korvana::sPropertyPercent.size());
    const QString unit =
        known ? Korvana::sPropertyPercent[static_cast<std::size_t>(bonus.mType)] : QString();
    BonusLine line;
    line.mName = LocalizeManager::GetItemProperty(bonus.mType) + QStringLiteral(": ");
    line.mValue = engine::FormatGeneral(bonus.mValue) + unit;
    const FilterPropertyPrefab* entry = MatchingEntry(bonus.mType);
    if (!entry) {
        return line;
    }
    const float contribution = bonus.mValue * entry->mImportance;
    const QString shown = unit.isEmpty()
                              ? QString::number(static_cast<qint64>(std::trunc(contribution)))
                              : engine::FormatGrouped(contribution, 2);
    line.mIsFiltered = true;
    line.mContribution = QStringLiteral("(") + engine::FormatGrouped(entry->mImportance, 1) +
                         QStringLiteral(") ") + shown;
    line.mFilterValue = contribution;
    return line;
}
