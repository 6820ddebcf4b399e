/*
 * Turns the calculators' numbers into short display text, and typed text into range-checked
 * values. The functions keep no state. The reading ones return nothing for text they reject, which
 * leaves the fallback to the caller.
 */
#include "calculators/model/CalcFormats.h"

#include "engine/NumberFormat.h"

#include <cmath>
#include <limits>

namespace CalcFormats {

namespace {
constexpr qint64 kSecondsInDay = 86400;
constexpr qint64 kDaysInLongestExact = kLongestExactSeconds / kSecondsInDay;
constexpr qint64 kMinutesInDay = 1440;

QString TwoDigits(qint64 value) {
    return engine::FormatTwoDigits(value);
}
} // namespace

QString TrainingTime(qint64 seconds) {
    // For 2147483648 seconds, chunks is 1 and rest is 1, giving ">24855d". The "- 1" leaves an
    // exact multiple with a full rest: 4294967294 gives one chunk and a rest of 2147483647, so
    // 24855 + 24855 = 49710 days.
    if (seconds > kLongestExactSeconds) {
        // As many chunks as it takes to bring the rest down to kLongestExactSeconds or less.
        const qint64 chunks = (seconds - 1) / kLongestExactSeconds;
        const qint64 rest = seconds - chunks * kLongestExactSeconds;
        return u'>' + TwoDigits(chunks * kDaysInLongestExact + rest / kSecondsInDay) + u'd';
    }
    const qint64 days = seconds / kSecondsInDay;
    // Each unit is what the next larger one leaves over: 90061 seconds is 1 day and 3661 seconds,
    // shown as "01d 01:01:01".
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(TwoDigits(seconds % kSecondsInDay / 3600),
                                   TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60));
    return days > 0 ? TwoDigits(days) + QStringLiteral("d ") + clock : clock;
}

QString CompactValue(qint64 value, const QLocale& locale) {
    if (value <= 0) {
        return {};
    }
    // The upper limits are inclusive, so a value exactly on one keeps the smaller unit: 1000 has
    // no suffix, and 1000000000 still ends in M.
    if (value <= 1000) {
        return QString::number(value);
    }
    const auto single = static_cast<float>(value);
    if (value <= 1000000) {
        return engine::FormatGrouped(single * 0.001f, 1, locale) + u'K';
    }
    if (value <= 1000000000) {
        return engine::FormatGrouped(single * 0.000001f, 1, locale) + u'M';
    }
    return engine::FormatGrouped(single * 0.000000001f, 1, locale) + u'B';
}

QString SpeedUpTime(qint64 minutes) {
    const qint64 days = minutes / kMinutesInDay;
    const qint64 hours = minutes % kMinutesInDay / 60;
    const QString rest = TwoDigits(minutes % 60) + u'm';
    // Once days are shown the hours stay even when 0: 1440 minutes is "01d 00h 00m", while 5
    // minutes is just "05m".
    if (days > 0) {
        return TwoDigits(days) + QStringLiteral("d ") + TwoDigits(hours) + QStringLiteral("h ") +
               rest;
    }
    return hours > 0 ? TwoDigits(hours) + QStringLiteral("h ") + rest : rest;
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
