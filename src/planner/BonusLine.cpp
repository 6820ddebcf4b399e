/*
 * Builds the display text of one bonus and, when a filter entry matches it, the weighted share it
 * adds to the page's total.
 */
#include "planner/BonusLine.h"

#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"
#include "planner/model/PropertyText.h"

#include <cmath>

BonusLine BonusLine::Make(const ItemProperty& bonus, const Filter& filter) {
    // Content types are validated to 0..105; anything else is shown without a unit.
    const QString unit = PropertyUnit(bonus.mType);
    BonusLine line;
    line.mName = LocalizeManager::Compose(
        {LocalizeManager::GetItemProperty(bonus.mType), QStringLiteral(": ")});
    line.mValue = FormatPropertyValue(bonus.mType, bonus.mValue);
    const FilterEntry* entry = filter.EntryFor(bonus.mType);
    // Without a match the contribution text stays empty and the share stays 0.
    if (!entry) {
        return line;
    }
    // A unitless bonus of 7 with weight 0.5 contributes 3.5: the text shows 3, but the total
    // receives 3.5.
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
