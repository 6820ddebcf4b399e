#pragma once
// A fixture with the lobby's stores on a fresh database file.

#include "LobbyTestSupport.h"

#include <gtest/gtest.h>

namespace lobbytest {

/// The value of a store call that must work; a failure fails the test (with why) and gives the
/// value's default.
template <typename Value> Value Ok(server::StoreResult<Value> result) {
    EXPECT_TRUE(result) << result.Error().why;
    return result ? std::move(*result) : Value{};
}

class StoresFixture : public testing::Test {
protected:
    /// Opens the stores on the fixture's file (creating it the first time); null on failure.
    std::unique_ptr<server::SqliteStores> Open() {
        std::string error;
        auto stores = server::SqliteStores::Open(mDatabase.string(), 0, error);
        EXPECT_TRUE(stores) << error;
        return stores;
    }

    TempDir mDir;
    std::filesystem::path mDatabase = mDir.path() / "lobby.sqlite";
};

/// The stores open, with two users: what players send needs a sender.
class StoresWithUsersFixture : public StoresFixture {
protected:
    void SetUp() override {
        mStores = Open();
        ASSERT_TRUE(mStores);
        for (const char* device : {"device-a", "device-b"}) {
            const auto user = mStores->Users().CreateUser(device, "token", 1);
            ASSERT_TRUE(user);
            mUsers.push_back(user->userId);
        }
    }

    std::unique_ptr<server::SqliteStores> mStores;
    std::vector<std::int32_t> mUsers;
};

} // namespace lobbytest
