/*
 * Drives the limiter with made-up clock values in milliseconds and counts how many attempts pass
 * at each moment, so no test has to sleep. A limiter keeps its tokens between calls, so the order
 * of the calls within a test matters.
 */
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace {

using server::RateLimiter;

int AllowedAt(RateLimiter& limiter, std::int64_t nowMs, int attempts) {
    int allowed = 0;
    for (int i = 0; i < attempts; ++i) {
        allowed += limiter.Allow(nowMs) ? 1 : 0;
    }
    return allowed;
}

TEST(RateLimiter, AllowsABurstThenRefillsAtTheRate) {
    RateLimiter limiter(10, 5); // 10 per second, 5 at once
    EXPECT_EQ(AllowedAt(limiter, 1000, 8), 5);
    EXPECT_EQ(AllowedAt(limiter, 1050, 3), 0) << "half a token is not a request";
    EXPECT_EQ(AllowedAt(limiter, 1100, 3), 1);
    // 300 ms at 10 a second give back 3 tokens; the other 2 attempts are refused.
    EXPECT_EQ(AllowedAt(limiter, 1400, 5), 3);
}

TEST(RateLimiter, AQuietSpellRefillsOnlyUpToTheBurst) {
    RateLimiter limiter(10, 5);
    EXPECT_EQ(AllowedAt(limiter, 0, 5), 5);
    EXPECT_EQ(AllowedAt(limiter, 60000, 20), 5);
}

TEST(RateLimiter, ClockGoingBackDoesNotRefill) {
    RateLimiter limiter(10, 2);
    EXPECT_EQ(AllowedAt(limiter, 5000, 2), 2);
    EXPECT_EQ(AllowedAt(limiter, 1000, 2), 0);
}

TEST(RateLimiter, RateZeroNeverLimits) {
    RateLimiter limiter(0, 1);
    EXPECT_EQ(AllowedAt(limiter, 0, 10000), 10000);
}

} // namespace
