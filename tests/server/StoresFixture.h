#pragma once
// A fixture with the lobby's stores on a fresh database of each backend.

#include "LobbyTestSupport.h"
#include "TestDatabase.h"
#include "server/OpenStores.h"

#include <gtest/gtest.h>

namespace lobbytest {

/// The value of a store call that must work; a failure fails the test (with why) and gives the
/// value's default.
template <typename Value> Value Ok(server::StoreResult<Value> result) {
    EXPECT_TRUE(result) << result.Error().why;
    return result ? std::move(*result) : Value{};
}

/// The user a store made; a failure or a refusal fails the test and gives a user of id -1.
inline server::UserRecord MadeUser(server::StoreResult<std::optional<server::UserRecord>> made) {
    const std::optional<server::UserRecord> user = Ok(std::move(made));
    EXPECT_TRUE(user) << "the new user was refused";
    return user.value_or(server::UserRecord{});
}

/// The stores on `database` (creating it the first time); null, failing the test, on failure.
inline std::unique_ptr<server::Stores> OpenStoresOn(const TestDatabase& database) {
    server::ServerConfig config;
    config.databasePath = database.Location();
    config.maxDatabaseBytes = 0;
    std::string error;
    auto stores = server::OpenStores(config, nullptr, error);
    EXPECT_TRUE(stores) << error;
    return stores;
}

/// Every case runs on SQLite and on PostgreSQL (skipped, saying why, without the test cluster):
/// the stores of both make the same promises.
class StoresFixture : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (!mDatabase.Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
    }

    /// Opens the stores on the fixture's database (creating it the first time); null on failure.
    std::unique_ptr<server::Stores> Open() { return OpenStoresOn(mDatabase); }

    TestDatabase mDatabase{GetParam()};
};

/// The stores open, with two users: what players send needs a sender.
class StoresWithUsersFixture : public StoresFixture {
protected:
    void SetUp() override {
        StoresFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        mStores = Open();
        ASSERT_TRUE(mStores);
        for (const char* device : {"device-a", "device-b"}) {
            const server::UserRecord user =
                MadeUser(mStores->Users().CreateUser(device, "token", 1));
            ASSERT_GE(user.userId, 0);
            mUsers.push_back(user.userId);
        }
    }

    std::unique_ptr<server::Stores> mStores;
    std::vector<std::int32_t> mUsers;
};

/// Runs the cases of `suite` on both backends.
#define KORVANA_ON_EVERY_BACKEND(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Backends, suite,                                                                           \
        testing::Values(lobbytest::Backend::Sqlite, lobbytest::Backend::Postgres),                 \
        lobbytest::BackendName)

} // namespace lobbytest
