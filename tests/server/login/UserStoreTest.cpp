/*
 * Checks on every backend that users are found by id and by device, that a device keeps its first
 * user, and that outside text is stored unchanged. A lookup has two layers: the outer one tells
 * whether the query worked, the inner one whether a user was found.
 */
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using UserStoreTest = lobbytest::StoresFixture;

TEST_P(UserStoreTest, CreatesAndFindsUsersByIdAndDevice) {
    auto stores = Open();
    ASSERT_TRUE(stores);
    server::UserStore& users = stores->Users();
    const server::UserRecord first =
        lobbytest::MadeUser(users.CreateUser("device-a", "token-a", 100));
    const server::UserRecord second =
        lobbytest::MadeUser(users.CreateUser("device-b", "token-b", 101));
    EXPECT_NE(first.userId, second.userId);
    // Slots count up from 0 in the order of creation.
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(second.slot, 1);

    const auto byId = users.FindUser(second.userId);
    ASSERT_TRUE(byId && *byId);
    EXPECT_EQ((*byId)->slot, 1);
    EXPECT_EQ((*byId)->loginToken, "token-b");
    EXPECT_EQ((*users.FindUserByDevice("device-a"))->userId, first.userId);
    const auto noDevice = users.FindUserByDevice("device-c");
    const auto noUser = users.FindUser(9999);
    ASSERT_TRUE(noDevice && noUser) << "not found is no error";
    EXPECT_FALSE(*noDevice);
    EXPECT_FALSE(*noUser);
}

TEST_P(UserStoreTest, ADeviceHasOneUser) {
    auto stores = Open();
    server::UserStore& users = stores->Users();
    ASSERT_TRUE(users.CreateUser("device-a", "t1", 1));
    const auto again = users.CreateUser("device-a", "t2", 2);
    // The second create must fail and leave the first user's token, t1, in place.
    EXPECT_FALSE(again);
    EXPECT_NE(again.Error().why, "");
    const auto found = users.FindUserByDevice("device-a");
    ASSERT_TRUE(found) << "the next call has its own outcome";
    EXPECT_EQ((*found)->loginToken, "t1");
}

TEST_P(UserStoreTest, OutsideTextIsDataNotSql) {
    auto stores = Open();
    server::UserStore& users = stores->Users();
    // Pasted into a statement, this would end the string and drop the table; the last create shows
    // that users is still there.
    const std::string hostile = "x'); DROP TABLE users; --";
    ASSERT_TRUE(users.CreateUser(hostile, hostile, 1));
    EXPECT_EQ((*users.FindUserByDevice(hostile))->loginToken, hostile);
    EXPECT_TRUE(users.CreateUser("device-b", "t", 2));
}

KORVANA_ON_EVERY_BACKEND(UserStoreTest);

} // namespace
