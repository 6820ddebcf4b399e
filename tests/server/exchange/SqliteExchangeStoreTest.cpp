/*
 * Checks that the newest update stamp is -1 before any is recorded, ignores a lower one and
 * survives reopening.
 */
#include "server/exchange/SqliteExchangeStore.h"

#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using SqliteExchangeStoreTest = lobbytest::StoresFixture;

TEST_F(SqliteExchangeStoreTest, TheNewestStampStartsAbsentAndOnlyRises) {
    auto stores = Open();
    server::ExchangeStore& exchange = stores->Exchange();
    EXPECT_EQ(exchange.NewestUpdateStamp(), -1);
    ASSERT_TRUE(exchange.RecordUpdateStamp(500));
    ASSERT_TRUE(exchange.RecordUpdateStamp(300));
    EXPECT_EQ(exchange.NewestUpdateStamp(), 500);
    // Closing the stores first makes the last check read what was stored.
    stores.reset();
    EXPECT_EQ(Open()->Exchange().NewestUpdateStamp(), 500) << "the raise is what was stored";
}

} // namespace
