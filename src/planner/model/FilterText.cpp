/*
 * Writes a filter as text and reads single entries back. Weights pass through whole tenths both
 * ways, so float noise never reaches the text or the parsed result. The parser takes one entry at
 * a time, so a list has to be split at its commas first.
 */
#include "planner/model/FilterText.h"

#include "engine/CommandLine.h"
#include "engine/NumberFormat.h"

#include <QStringList>
#include <cmath>

QString FilterToText(const Filter& filter) {
    QStringList entries;
    for (const FilterEntry& entry : filter.mEntries) {
        // Weights are float tenths: rounded, 0.3f is 3 tenths.
        const int tenths = static_cast<int>(std::lround(entry.mImportance * 10.0f));
        // Built from integers, the weight has a point in any locale: 10 tenths give "1.0", 9 give
        // "0.9".
        entries << QStringLiteral("%1:%2.%3").arg(entry.mType).arg(tenths / 10).arg(tenths % 10);
    }
    return entries.join(u',');
}

std::optional<int> ParseBonusProperty(const QString& text, QString& error) {
    const std::optional<int> property = engine::ParseInt(text);
    if (!property) {
        error = QStringLiteral("%1 is not a property number").arg(engine::QuotedInput(text));
        return std::nullopt;
    }
    constexpr int kCount = static_cast<int>(EnumItemProperty::COUNT);
    constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
    // NONE lies inside the range, so it needs its own test.
    if (*property < 0 || *property >= kCount || *property == kNone) {
        error =
            QStringLiteral("property %1 is not a bonus property (0..105, not 97)").arg(*property);
        return std::nullopt;
    }
    return property;
}

std::optional<std::pair<int, int>> ParseFilterEntry(const QString& text, QString& error) {
    const QStringList parts = text.split(u':');
    // The second part is read only when there are exactly two, so text without a colon never
    // indexes past the list.
    const std::optional<double> weight =
        parts.size() == 2 ? engine::ParseInvariantDouble(parts[1]) : std::nullopt;
    if (parts.size() != 2 || !engine::ParseInt(parts[0]) || !weight) {
        error = QStringLiteral("%1 is not PROPERTY:WEIGHT").arg(engine::QuotedInput(text));
        return std::nullopt;
    }
    // The number is known to parse by now, so a failure here means a property out of range or
    // NONE, and the error set there stands.
    const std::optional<int> property = ParseBonusProperty(parts[0], error);
    if (!property) {
        return std::nullopt;
    }
    const double tenths = *weight * 10.0;
    const long rounded = std::lround(tenths);
    // The tolerance absorbs binary rounding but not a finer weight: 0.25 gives 2.5, which rounds
    // to 3 and is refused for being 0.5 away.
    if (std::abs(tenths - static_cast<double>(rounded)) > 1e-6 || rounded < 1 || rounded > 10) {
        error = QStringLiteral("weight %1 of property %2 is not one of 0.1, 0.2 .. 1.0")
                    .arg(parts[1], QString::number(*property));
        return std::nullopt;
    }
    return std::pair{*property, static_cast<int>(rounded)};
}
