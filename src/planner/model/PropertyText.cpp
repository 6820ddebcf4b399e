/*
 * Builds display text from a property's number and its unit.
 */
#include "planner/model/PropertyText.h"

#include "engine/NumberFormat.h"
#include "planner/model/EnumItemProperty.h"

QString PropertyUnit(int property) {
    const bool known = property >= 0 && property < static_cast<int>(EnumItemProperty::COUNT);
    // The range test is needed because IsFlatProperty is false for unknown numbers, which would
    // then get a "%".
    return known && !IsFlatProperty(static_cast<EnumItemProperty>(property)) ? QStringLiteral("%")
                                                                             : QString();
}

QString FormatPropertyValue(int property, double value) {
    return engine::FormatGeneral(value, kShownSignificantDigits) + PropertyUnit(property);
}
