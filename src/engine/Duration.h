#pragma once
// The one way the app writes a span of time: its largest unit and the two below it, each with at
// least two digits and its unit, "85d 01h 00m", "05h 18m 44s", "02m 05s", "09s". The units are the
// loaded language's (set with the texts), English until then; a right-to-left language's units
// are shaped for display and the parts set from the right, so the days are read first.
#include <QString>

namespace engine {

struct DurationUnits {
    /// Each unit as a format around its count: "{0}d", "{0}h", "{0}m", "{0}s".
    QString mDays = QStringLiteral("{0}d");
    QString mHours = QStringLiteral("{0}h");
    QString mMinutes = QStringLiteral("{0}m");
    QString mSeconds = QStringLiteral("{0}s");
    /// The units are shaped right-to-left text: the parts are then joined from the right.
    bool mRightToLeft = false;
};

/// The units durations are written with from now on.
void SetDurationUnits(const DurationUnits& units);
const DurationUnits& CurrentDurationUnits();

/// `seconds` (0 and up; below 0 counts as 0) as its largest unit and the two below it.
QString FormatDuration(qint64 seconds);
/// The single unit of days, "24855d": what "more than" so many days shows.
QString FormatDays(qint64 days);

} // namespace engine
