#pragma once
// The forms the calculators show their totals in, and how they read what the player types. Times
// and counts are 64-bit throughout, so no stock of troops or items shows a wrapped total.
#include <QLocale>
#include <QString>
#include <optional>

namespace CalcFormats {

/// Seconds beyond which the training time only says "more than" so many days.
constexpr qint64 kLongestExactSeconds = 2147483647;

/// A training time of `seconds` (0 and up) as every duration is written ("01d 00h 00m") up to
/// kLongestExactSeconds, and above that ">24855d": the days counted in chunks of
/// kLongestExactSeconds, each 24855 whole days, plus the days of the rest, so slightly fewer than
/// the exact count.
QString TrainingTime(qint64 seconds);
/// A cost or might in short, as every compact count is written (engine::GetCount: 999, 1.5k,
/// 12M), and empty for 0 and below.
QString CompactValue(qint64 value, const QLocale& locale = QLocale());
/// What speed-ups of `minutes` (1 and up) are worth, as every duration is written: "03d 20h 30m",
/// "03h 00m 00s", "05m 00s".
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
