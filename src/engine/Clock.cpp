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
    return QDateTime::currentDateTime().offsetFromUtc();
}

ManualClock::ManualClock(QDateTime utc, int utcOffsetSeconds)
    : mUtcMs(utc.toMSecsSinceEpoch()), mOffsetSeconds(utcOffsetSeconds) {}

} // namespace engine
