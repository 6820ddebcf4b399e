#include "calculators/model/CalcFormats.h"

#include "engine/Duration.h"
#include "engine/NumberFormat.h"
#include "engine/ShortCount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CalcFormats {

namespace {
constexpr qint64 kSecondsInDay = 86400;
constexpr qint64 kDaysInLongestExact = kLongestExactSeconds / kSecondsInDay;
} // namespace

QString TrainingTime(qint64 seconds) {
    if (seconds > kLongestExactSeconds) {
        // As many chunks as it takes to bring the rest down to kLongestExactSeconds or less.
        const qint64 chunks = (seconds - 1) / kLongestExactSeconds;
        const qint64 rest = seconds - chunks * kLongestExactSeconds;
        return u'>' + engine::FormatDays(chunks * kDaysInLongestExact + rest / kSecondsInDay);
    }
    return engine::FormatDuration(seconds);
}

QString CompactValue(qint64 value, const QLocale& locale) {
    return value <= 0 ? QString() : engine::GetCount(value, locale);
}

QString SpeedUpTime(qint64 minutes) {
    // No stock of speed-ups comes near the seconds a 64-bit count holds.
    constexpr qint64 kLargestMinutes = std::numeric_limits<qint64>::max() / 60;
    return engine::FormatDuration(std::min(minutes, kLargestMinutes) * 60);
}

// A boost of 25 multiplies by 100 / 125 = 0.8, so 99 seconds become 79.2 and are cut to 79.
qint64 BoostedSeconds(qint64 seconds, float boost) {
    const double boosted =
        std::trunc(100.0 / (static_cast<double>(boost) + 100.0) * static_cast<double>(seconds));
    // The largest 64-bit value is not a double: the nearest one above it does not convert back.
    constexpr double kAboveLargest = 9223372036854775808.0;
    // Checked before the cast, because converting a double beyond the 64-bit range is undefined
    // behaviour.
    return boosted >= kAboveLargest ? std::numeric_limits<qint64>::max()
                                    : static_cast<qint64>(boosted);
}

std::optional<float> ReadBoost(const QString& text) {
    const std::optional<double> boost = engine::ParseInvariantDouble(text);
    if (!boost || *boost < 0.0 || *boost > 5000.0) {
        return std::nullopt;
    }
    return static_cast<float>(*boost);
}

std::optional<qint64> ReadTroopCount(const QString& text) {
    const std::optional<qint64> count = engine::ParseInt64(text);
    return count && *count >= 0 ? count : std::nullopt;
}

std::optional<qint64> ReadItemCount(const QString& text) {
    const std::optional<qint64> count = engine::ParseInt64(text);
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    // The bounds are symmetric, so -2147483648 is rejected although it fits in 32 bits, and
    // negating an accepted count cannot overflow.
    if (!count || *count > kLargest || *count < -kLargest) {
        return std::nullopt;
    }
    return *count < 0 ? -*count : *count;
}

} // namespace CalcFormats
