/*
 * Turns a property's value into display text, adding a percent sign where the property has that
 * unit, and a change into the same text behind an explicit sign.
 */
#include "planner/model/PropertyText.h"

#include "engine/NumberFormat.h"
#include "planner/model/EnumItemProperty.h"

#include <cmath>

QString PropertyUnit(int property) {
    // The range is tested first, so a number outside the enum is never cast and simply has no
    // unit.
    const bool known = property >= 0 && property < static_cast<int>(EnumItemProperty::COUNT);
    return known && !IsFlatProperty(static_cast<EnumItemProperty>(property)) ? QStringLiteral("%")
                                                                             : QString();
}

QString FormatPropertyValue(int property, double value) {
    const QString number = engine::FormatGeneral(value, kShownSignificantDigits);
    return PropertyUnit(property).isEmpty() ? number : engine::WithPercentSign(number);
}

QString FormatPropertyChange(int property, double change) {
    // Formatted without its sign, so that only the true minus appears: -0.4 gives "0.4%", then
    // "−0.4%". A change of 0 takes the plus.
    const QString magnitude = FormatPropertyValue(property, std::abs(change));
    return (change < 0.0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + magnitude;
}
