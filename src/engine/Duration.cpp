/*
 * Splits a count of seconds into days, hours, minutes and seconds and writes up to three
 * neighbouring units through the shared unit formats.
 */
#include "engine/Duration.h"

#include "engine/ArabicShaper.h"
#include "engine/NumberFormat.h"

#include <QStringList>
#include <algorithm>

namespace engine {

namespace {
DurationUnits& Units() {
    static DurationUnits units;
    return units;
}

QString Part(const QString& unit, qint64 count) {
    // Override marks around a single unit are dropped here, because Joined wraps the whole line
    // once.
    QString part = WithoutDirectionMarks(unit);
    return part.replace(QStringLiteral("{0}"), FormatTwoDigits(count));
}

QString Joined(QStringList parts) {
    if (!Units().mRightToLeft) {
        return parts.join(u' ');
    }
    // Reversed, the largest unit ends up rightmost under the left-to-right override.
    std::reverse(parts.begin(), parts.end());
    return WithLeftToRightOverride(parts.join(u' '));
}
} // namespace

void SetDurationUnits(const DurationUnits& units) {
    Units() = units;
}

const DurationUnits& CurrentDurationUnits() {
    return Units();
}

QString FormatDuration(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    const DurationUnits& units = Units();
    // Days are not wrapped, the others are: 93784 gives 1, 2, 3, 4.
    const qint64 counts[] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    const QString* names[] = {&units.mDays, &units.mHours, &units.mMinutes, &units.mSeconds};
    // The largest unit that counts (the seconds when none does), then the two below it, as far
    // as there are units below it.
    std::size_t first = 0;
    // Stopping at the last index keeps 0 seconds as "00s".
    while (first + 1 < std::size(counts) && counts[first] == 0) {
        ++first;
    }
    QStringList parts;
    // Zeros below the first unit stay: 3600 gives "01h 00m 00s".
    for (std::size_t k = first; k < std::size(counts) && k < first + 3; ++k) {
        parts << Part(*names[k], counts[k]);
    }
    return Joined(parts);
}

QString FormatDays(qint64 days) {
    return Joined({Part(Units().mDays, days)});
}

} // namespace engine
