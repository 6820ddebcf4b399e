/*
 * Turns one bonus and the filter parts that count it into the texts of a BonusLine. Name and value
 * are set in either case; without parts the other fields keep their defaults.
 */
#include "planner/BonusLine.h"

#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"
#include "planner/model/PropertyText.h"

#include <QStringList>
#include <cmath>

BonusLine BonusLine::Make(const ItemProperty& bonus, const std::vector<ScorePart>& parts) {
    // Content types are validated to 0..105; anything else is shown without a unit.
    const QString unit = PropertyUnit(bonus.mType);
    BonusLine line;
    line.mName = LocalizeManager::Compose(
        {LocalizeManager::GetItemProperty(bonus.mType), QStringLiteral(": ")});
    line.mValue = FormatPropertyValue(bonus.mType, bonus.mValue);
    if (parts.empty()) {
        return line;
    }
    QStringList weights;
    for (const ScorePart& part : parts) {
        weights << engine::FormatGrouped(part.mWeight, 1);
        line.mFilterValue += part.mContribution;
    }
    // Contributions of 10.5 and 5.4 add up to 15.9: a property without a unit shows 15, as trunc
    // cuts toward zero, while mFilterValue keeps the fraction.
    const QString shown = unit.isEmpty()
                              ? QString::number(static_cast<qint64>(std::trunc(line.mFilterValue)))
                              : engine::FormatGrouped(line.mFilterValue, 2);
    line.mIsFiltered = true;
    line.mContribution =
        QStringLiteral("(") + weights.join(QStringLiteral(" + ")) + QStringLiteral(") ") + shown;
    return line;
}
