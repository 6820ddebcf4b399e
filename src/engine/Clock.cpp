#include "engine/Clock.h"

namespace engine {

namespace {
SystemClock gSystemClock;
Clock* gCurrent = &gSystemClock;
} // namespace

QDateTime Clock::NowUtc() const {
    return QDateTime::fromMSecsSinceEpoch(UtcMilliseconds(), Qt::UTC);
}

QDateTime Clock::NowLocal() const {
    // Kept as a UTC-kind value holding the wall-clock reading, so arithmetic on it never meets
    // daylight-saving gaps.
    return NowUtc().addSecs(UtcOffsetSeconds());
}

Clock& Clock::Current() {
    return *gCurrent;
}

void Clock::Install(Clock* clock) {
    gCurrent = clock ? clock : &gSystemClock;
}

qint64 SystemClock::UtcMilliseconds() const {
    return QDateTime::currentMSecsSinceEpoch();
}

int SystemClock::UtcOffsetSeconds() const {
    // Reading the zone costs a look at the time-zone files; the offset changes at most a few
    // times a year, so it is read again once a minute rather than every frame.
    const qint64 now = UtcMilliseconds();
    if (mOffsetReadAtMs < 0 || now - mOffsetReadAtMs >= 60000 || now < mOffsetReadAtMs) {
        mOffsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
        mOffsetReadAtMs = now;
    }
    return mOffsetSeconds;
}

QTimeZone SystemClock::TimeZone() const {
    return QTimeZone::systemTimeZone();
}

ManualClock::ManualClock(QDateTime utc, int utcOffsetSeconds)
    : mUtcMs(utc.toMSecsSinceEpoch()), mZone(utcOffsetSeconds) {}

} // namespace engine
