#pragma once
// Conversions between the server's second counts and calendar times. Every server time is whole
// seconds since 2010-01-01 00:00:00 UTC (the app's epoch), not since 1970.
#include <QDateTime>
#include <QtGlobal>

class TimeConverter {
public:
    static constexpr int SecondsInDay = 86400;
    static constexpr int SecondsInWeek = 604800;

    /// The app's epoch, 2010-01-01 00:00:00.
    static const QDateTime& Origin();

    /// Whole seconds from the epoch to now (UTC), fraction dropped.
    static qint32 SecondsNow();
    /// Whole seconds from the epoch to the device's local wall-clock time.
    static qint32 SecondsLocal();
    /// The epoch plus `seconds` (a UTC time).
    static QDateTime ConvertFromUnixTimestamp(qint32 seconds);
    /// The same moment in the device's time zone, with the offset in force at that moment.
    static QDateTime ConvertFromUnixToLocal(qint32 seconds);
    /// SecondsNow() one day later (the same clock time, not midnight).
    static qint32 SecondsNextDay();
    /// 00:00 UTC of the next Monday strictly after today (UTC).
    static qint32 SecondsNextWeek();
    /// 00:00 UTC of the Monday of the current week (today when today is Monday).
    static qint32 SecondsCurWeek();

private:
    static qint32 SecondsFromOrigin(const QDateTime& time);
    static qint32 StartOfDaySeconds(const QDate& date);
};
