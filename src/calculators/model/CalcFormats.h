#pragma once
// The forms the calculators show their totals in, and how they read what the player types. Times
// and counts are 64-bit throughout, so no stock of troops or items shows a wrapped total.
#include <QLocale>
#include <QString>
#include <optional>

namespace CalcFormats {

/// Seconds beyond which the training time only says "more than" so many days.
constexpr qint64 kLongestExactSeconds = 2147483647;

/// A training time of `seconds` (0 and up): "23:59:59" under a day, "01d 00:00:00" from a day to
/// kLongestExactSeconds, and above that ">24855d": the days counted in chunks of
/// kLongestExactSeconds, each 24855 whole days, plus the days of the rest, so slightly fewer than
/// the exact count. Every number has at least two digits.
QString TrainingTime(qint64 seconds);
/// A cost or might in short: empty for 0 and below, the whole number up to 1000, then the value
/// in thousands, millions or billions with one decimal and group separators in `locale` and "K",
/// "M" or "B" (1500 is 1.5K, 1000000 is 1,000.0K). Scaled as 32-bit floats.
QString CompactValue(qint64 value, const QLocale& locale = QLocale());
/// What speed-ups of `minutes` (1 and up) are worth: "03d 20h 30m" from a day, "03h 00m" from an
/// hour, "05m" below.
QString SpeedUpTime(qint64 minutes);

/// `seconds` shortened by a training boost of `boost` percent: trunc((100 / (boost + 100)) x
/// seconds), in double precision.
qint64 BoostedSeconds(qint64 seconds, float boost);

/// The training boost a text gives: an invariant decimal (space around it, a sign, a point, an
/// exponent) from 0 to 5000; nothing otherwise.
std::optional<float> ReadBoost(const QString& text);
/// The troops a count field asks for: a whole 64-bit number not below 0 (space around it and a
/// sign allowed); nothing otherwise.
std::optional<qint64> ReadTroopCount(const QString& text);
/// The items a count field holds: a whole number of at most 2147483647 either side of 0 (space
/// around it and a sign allowed), whose size counts when it is negative; nothing for any other
/// text.
std::optional<qint64> ReadItemCount(const QString& text);

} // namespace CalcFormats
