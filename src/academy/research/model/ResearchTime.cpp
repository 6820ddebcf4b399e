/*
 * Reads the boost field, shortens a time by that boost and writes times as text. Both formatters
 * use whole-number division, so a started unit is cut off, not rounded up.
 */
#include "academy/research/model/ResearchTime.h"

#include "engine/NumberFormat.h"

#include <cmath>

namespace {
constexpr int kSecondsInDay = 86400;
constexpr int kSecondsInHour = 3600;
constexpr float kMaxBoost = 5000.0f;
} // namespace

std::optional<float> ReadResearchBoost(const QString& text) {
    const std::optional<double> value = engine::ParseInvariantDouble(text);
    if (!value || *value < 0.0 || *value > kMaxBoost) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

int BoostedTime(int seconds, float boost) {
    // A boost of 25 on 1000 seconds gives 100 / 125 = 0.8, so 800 seconds. A boost that is not
    // negative keeps the divisor at 100 or more.
    const float share = 100.0f / (boost + 100.0f);
    return static_cast<int>(std::trunc(share * static_cast<float>(seconds)));
}

QString FormatResearchTime(int seconds) {
    const int minutes = seconds / 60 % 60;
    if (seconds < kSecondsInDay) {
        return engine::FormatTwoDigits(seconds / kSecondsInHour) + u':' +
               engine::FormatTwoDigits(minutes);
    }
    // 90061 seconds is 1 day with 3661 left over, and 3661 / 3600 is 1 hour, so it reads "1d
    // 01:01".
    return QString::number(seconds / kSecondsInDay) + QStringLiteral("d ") +
           engine::FormatTwoDigits(seconds % kSecondsInDay / kSecondsInHour) + u':' +
           engine::FormatTwoDigits(minutes);
}

QString FormatTotalTime(int seconds) {
    if (seconds < kSecondsInDay) {
        return engine::FormatTwoDigits(seconds / kSecondsInHour) + u':' +
               engine::FormatTwoDigits(seconds / 60 % 60) + u':' +
               engine::FormatTwoDigits(seconds % 60);
    }
    // The rest of the day is dropped: 172799 seconds still reads "1d".
    return QString::number(seconds / kSecondsInDay) + u'd';
}
