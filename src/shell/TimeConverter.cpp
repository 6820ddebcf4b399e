/*
 * Turns clock readings and calendar dates into whole seconds since the app's epoch, and back. Each
 * conversion to seconds goes through SecondsFromOrigin, so they share one epoch and one rounding.
 * The week boundaries pick a UTC date first and then take its midnight.
 */
#include "shell/TimeConverter.h"

#include "engine/Clock.h"

const QDateTime& TimeConverter::Origin() {
    static const QDateTime origin(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC);
    return origin;
}

qint32 TimeConverter::SecondsFromOrigin(const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch() - Origin().toMSecsSinceEpoch();
    // Fraction dropped toward zero, as integer division does.
    return static_cast<qint32>(ms / 1000);
}

qint32 TimeConverter::StartOfDaySeconds(const QDate& date) {
    return SecondsFromOrigin(QDateTime(date, QTime(0, 0), Qt::UTC));
}

qint32 TimeConverter::SecondsNow() {
    return SecondsFromOrigin(engine::Clock::Current().NowUtc());
}

qint32 TimeConverter::SecondsLocal() {
    return SecondsFromOrigin(engine::Clock::Current().NowLocal());
}

QDateTime TimeConverter::ConvertFromUnixTimestamp(qint32 seconds) {
    return Origin().addSecs(seconds);
}

QDateTime TimeConverter::ConvertFromUnixToLocal(qint32 seconds) {
    // The offset in force at that moment, not today's: a summer date seen in winter keeps its
    // summer time.
    return ConvertFromUnixTimestamp(seconds).toTimeZone(engine::Clock::Current().TimeZone());
}

qint32 TimeConverter::SecondsNextDay() {
    return SecondsNow() + SecondsInDay;
}

qint32 TimeConverter::SecondsNextWeek() {
    const QDate today = engine::Clock::Current().NowUtc().date();
    const int d = today.dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    // The days to add run from 1 on Sunday to 7 on Monday, so the result is never today: Wednesday
    // (3) gives 4 + 1 = 5. The outer % 7 keeps Sunday at 1 instead of 8.
    return StartOfDaySeconds(today.addDays((7 - d) % 7 + 1));
}

qint32 TimeConverter::SecondsCurWeek() {
    const QDate today = engine::Clock::Current().NowUtc().date();
    const int d = today.dayOfWeek() % 7;
    // Days since Monday: Monday (1) gives 0, Sunday (0) gives 6.
    return StartOfDaySeconds(today.addDays(-((d + 6) % 7)));
}
