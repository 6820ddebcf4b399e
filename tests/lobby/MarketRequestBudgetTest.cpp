#include "lobby/MarketRequestBudget.h"

#include <gtest/gtest.h>

namespace {

/// Requests sent in a row at `nowMs` until the budget has no room, at most `limit`.
int SendWhileRoom(MarketRequestBudget& budget, qint64 nowMs, int limit = 1000) {
    int sent = 0;
    while (sent < limit && budget.HasRoom(nowMs)) {
        budget.Spend(nowMs);
        ++sent;
    }
    return sent;
}

TEST(MarketRequestBudget, AllowsItsReserveAtOnceThenItsRateAndNeverMore) {
    MarketRequestBudget budget(20, 10);
    EXPECT_EQ(SendWhileRoom(budget, 1000), 10) << "the reserve";
    EXPECT_EQ(SendWhileRoom(budget, 1049), 0) << "one request takes 50 ms to earn";
    EXPECT_EQ(SendWhileRoom(budget, 1050), 1);
    EXPECT_EQ(SendWhileRoom(budget, 2050), 10) << "a quiet second refills no more than the reserve";
    // A minute of a walk that asks as fast as it may: 20 a second on top of the reserve.
    int sent = 0;
    for (qint64 now = 10000; now < 70000; now += 16) {
        sent += SendWhileRoom(budget, now);
    }
    EXPECT_LE(sent, 10 + 20 * 60);
    EXPECT_GE(sent, 20 * 60);
}

TEST(MarketRequestBudget, ARequestThatCouldNotWaitIsOwedAndAClockThatWentBackEarnsNothing) {
    MarketRequestBudget budget(20, 1);
    budget.Spend(0);
    budget.Spend(0);
    EXPECT_FALSE(budget.HasRoom(50)) << "one request still owed";
    EXPECT_TRUE(budget.HasRoom(100));
    budget.Spend(100);
    EXPECT_FALSE(budget.HasRoom(40)) << "going back earns nothing";
    EXPECT_TRUE(budget.HasRoom(90)) << "50 ms after the reading it went back to";
    EXPECT_TRUE(MarketRequestBudget(0, 0).HasRoom(0)) << "a rate of 0 is no limit";
}

} // namespace
