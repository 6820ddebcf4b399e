/*
 * Exercises the storage on a real SQLite file in a temporary folder. Open creates or reopens that
 * one file, and QueryText reads or changes it through a connection of its own. Both use the same
 * path, so a test can close the storage, touch the file and open it again to see what lasts.
 */
#include "server/SqliteStorage.h"

#include "LobbyTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using server::SqliteStorage;

class SqliteStorageTest : public testing::Test {
protected:
    std::unique_ptr<SqliteStorage> Open() {
        std::string error;
        auto storage = SqliteStorage::Open(mDatabase.string(), error);
        // EXPECT and not ASSERT, which compiles only in a function that returns void.
        EXPECT_TRUE(storage) << error;
        return storage;
    }

    /// Runs a fixed statement on the file with a separate connection, as a second tool would.
    std::string QueryText(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(mDatabase.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    lobbytest::TempDir mDir;
    // Must stay below mDir, because members are initialized in the order of their declaration.
    std::filesystem::path mDatabase = mDir.path() / "lobby.sqlite";
};

TEST_F(SqliteStorageTest, CreatesAndFindsUsersByIdAndDevice) {
    auto storage = Open();
    ASSERT_TRUE(storage);
    const auto first = storage->CreateUser("device-a", "token-a", 100);
    const auto second = storage->CreateUser("device-b", "token-b", 101);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->userId, second->userId);
    // Slots count up from 0 in the order of creation.
    EXPECT_EQ(first->slot, 0);
    EXPECT_EQ(second->slot, 1);

    const auto byId = storage->FindUser(second->userId);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->slot, 1);
    EXPECT_EQ(byId->loginToken, "token-b");
    EXPECT_EQ(storage->FindUserByDevice("device-a")->userId, first->userId);
    EXPECT_FALSE(storage->FindUserByDevice("device-c"));
    EXPECT_FALSE(storage->FindUser(9999));
    EXPECT_TRUE(storage->LastError().empty()) << "not found is no error";
}

TEST_F(SqliteStorageTest, ADeviceHasOneUser) {
    auto storage = Open();
    ASSERT_TRUE(storage->CreateUser("device-a", "t1", 1));
    // The refused create leaves the first user as it was: the token is still t1 below.
    EXPECT_FALSE(storage->CreateUser("device-a", "t2", 2));
    EXPECT_FALSE(storage->LastError().empty());
    EXPECT_EQ(storage->FindUserByDevice("device-a")->loginToken, "t1");
}

TEST_F(SqliteStorageTest, OutsideTextIsDataNotSql) {
    auto storage = Open();
    const std::string hostile = "x'); DROP TABLE users; --";
    ASSERT_TRUE(storage->CreateUser(hostile, hostile, 1));
    EXPECT_EQ(storage->FindUserByDevice(hostile)->loginToken, hostile);
    // Works only while the users table exists, so it shows that the text was not run as a
    // statement.
    EXPECT_TRUE(storage->CreateUser("device-b", "t", 2));
}

TEST_F(SqliteStorageTest, ExchangeTimeStartsAbsentAndOnlyRises) {
    auto storage = Open();
    EXPECT_EQ(storage->NewestExchangeUpdateTime(), -1);
    ASSERT_TRUE(storage->RecordExchangeUpdateTime(500));
    ASSERT_TRUE(storage->RecordExchangeUpdateTime(300));
    EXPECT_EQ(storage->NewestExchangeUpdateTime(), 500);
}

TEST_F(SqliteStorageTest, KeepsEverythingAcrossReopenInWalMode) {
    std::int32_t id = -1;
    {
        // The block closes this storage, so the values checked later come from the file and not
        // from memory.
        auto storage = Open();
        id = storage->CreateUser("device-a", "token-a", 1)->userId;
        storage->RecordExchangeUpdateTime(42);
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->FindUserByDevice("device-a")->userId, id);
    EXPECT_EQ(reopened->NewestExchangeUpdateTime(), 42);
    // WAL mode is stored in the file, so a separate connection sees it too.
    EXPECT_EQ(QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText("PRAGMA user_version"), std::to_string(SqliteStorage::SchemaVersion()));
}

TEST_F(SqliteStorageTest, RefusesADatabaseOfANewerSchema) {
    // Creates the file with the current schema and closes it before the version is raised.
    Open().reset();
    QueryText("PRAGMA user_version=99");
    std::string error;
    EXPECT_FALSE(SqliteStorage::Open(mDatabase.string(), error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

TEST_F(SqliteStorageTest, ReportsAnUnopenableFile) {
    std::string error;
    // SQLite creates a missing file but not a missing folder, so this open fails.
    EXPECT_FALSE(SqliteStorage::Open((mDir.path() / "missing" / "lobby.sqlite").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

} // namespace
