#pragma once
// Per-peer request budget.

#include <cstdint>

namespace server {

/// A token bucket: `burst` requests at once, refilled at `perSecond`. The caller passes the time
/// (milliseconds of a steady clock), so the budget can be checked against any clock. A rate of 0
/// never limits.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst)
        : mPerMillisecond(perSecond / 1000.0), mBurst(burst), mTokens(burst) {}

    /// Takes one request from the budget; false when it is spent.
    bool Allow(std::int64_t nowMs);

private:
    double mPerMillisecond;
    double mBurst;
    double mTokens;
    std::int64_t mLastMs = 0;
    bool mStarted = false;
};

} // namespace server
