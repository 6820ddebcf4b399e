#pragma once
// The one source of "now" for the app. Everything that reads the time goes through
// Clock::Current(), so tests install a ManualClock and step it instead of sleeping.
#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual qint64 UtcMilliseconds() const = 0;
    /// Offset of the device's local time from UTC at this moment, in seconds (east positive).
    virtual int UtcOffsetSeconds() const = 0;
    /// The device's time zone, whose rules give the offset in force at any moment (daylight
    /// saving included), not only now.
    virtual QTimeZone TimeZone() const = 0;

    /// The current time in UTC.
    QDateTime NowUtc() const;
    /// The device's wall-clock time, as a calendar time (UTC plus the offset).
    QDateTime NowLocal() const;

    /// The clock in use; the system clock until a test installs another.
    static Clock& Current();
    /// Installs `clock` (not owned; must outlive its use). nullptr restores the system clock.
    static void Install(Clock* clock);
};

/// The device's real clock and time zone.
class SystemClock final : public Clock {
public:
    qint64 UtcMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    QTimeZone TimeZone() const override;

private:
    mutable int mOffsetSeconds = 0;
    mutable qint64 mOffsetReadAtMs = -1;
};

/// A clock that only moves when told to; for tests and benchmarks. Its zone is a fixed offset
/// unless a test sets a named zone, whose offset then follows the clock's moment.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime utc = QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC),
                         int utcOffsetSeconds = 0);
    qint64 UtcMilliseconds() const override { return mUtcMs; }
    int UtcOffsetSeconds() const override { return mZone.offsetFromUtc(NowUtc()); }
    QTimeZone TimeZone() const override { return mZone; }

    void SetUtc(const QDateTime& utc) { mUtcMs = utc.toMSecsSinceEpoch(); }
    void AdvanceMs(qint64 ms) { mUtcMs += ms; }
    /// A zone that is always `seconds` east of UTC.
    void SetUtcOffsetSeconds(int seconds) { mZone = QTimeZone(seconds); }
    void SetTimeZone(const QTimeZone& zone) { mZone = zone; }

private:
    qint64 mUtcMs;
    QTimeZone mZone;
};

} // namespace engine
