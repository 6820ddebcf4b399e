/*
 * Refills a token bucket from elapsed time and spends one token per allowed request.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace server {

bool RateLimiter::Allow(std::int64_t nowMs) {
    if (mPerMillisecond <= 0) {
        return true;
    }
    if (mStarted && nowMs > mLastMs) {
        // At 5 per second, 300 ms add 1.5 tokens, up to mBurst.
        mTokens =
            std::min(mBurst, mTokens + static_cast<double>(nowMs - mLastMs) * mPerMillisecond);
    }
    if (!mStarted || nowMs > mLastMs) {
        mLastMs = nowMs;
        mStarted = true;
    }
    if (mTokens < 1.0) {
        return false;
    }
    mTokens -= 1.0;
    return true;
}

} // namespace server
