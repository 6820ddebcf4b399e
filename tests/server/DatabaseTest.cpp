/*
 * Checks what the stores leave on disk, with a real database file in a temporary directory. Most
 * tests write through SqliteStores and then look at the result from a second side: a fresh Open
 * once the first stores are destroyed, a separate sqlite3 connection, or the file system. Two more
 * expect an open to fail with a telling error, and the last one loads the write-ahead log to see
 * that its size stays bounded.
 */
#include "server/Database.h"

#include "StoresFixture.h"
#include "server/SqliteStores.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using server::Database;

/// The embedded database file itself: its journal, its modes, its schema version.
class DatabaseTest : public testing::Test {
protected:
    // A failed open is recorded with its error text and null is returned, since gtest's ASSERT
    // macros can't be used in a function that returns a value.
    std::unique_ptr<server::SqliteStores> Open() {
        std::string error;
        auto stores = server::SqliteStores::Open(mDatabase.string(), 0, error);
        EXPECT_TRUE(stores) << error;
        return stores;
    }

    /// Runs a fixed statement on the file with a separate connection, as a second tool would.
    std::string QueryText(const char* sql) {
        // Gives the first column of the first row. A statement without a row, such as setting
        // user_version, still takes effect in the step and yields an empty string.
        sqlite3* db = nullptr;
        sqlite3_open(mDatabase.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and goes away when it is finalized, so it is
            // copied first.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    // Must stay above mDatabase, whose initializer reads it: members are initialized in the order
    // of their declaration.
    lobbytest::TempDir mDir;
    std::filesystem::path mDatabase = mDir.path() / "lobby.sqlite";
};

TEST_F(DatabaseTest, KeepsEveryStoreAcrossReopenInWalMode) {
    std::int32_t id = -1;
    {
        // The stores are destroyed at the end of this block, so what is found after it has come
        // from the file.
        auto stores = Open();
        id = lobbytest::MadeUser(stores->Users().CreateUser("device-a", "token-a", 1)).userId;
        protocol::messages::MarketOffer offer;
        offer.mUserId = id;
        ASSERT_TRUE(stores->Exchange().List(offer, 42));
    }
    auto reopened = Open();
    EXPECT_EQ((*reopened->Users().FindUserByDevice("device-a"))->userId, id);
    EXPECT_EQ(reopened->Exchange().NewestUpdateStamp(), 42);
    EXPECT_EQ(reopened->Exchange().Newest()->offer.mUserId, id);
    // SQLite records WAL mode in the file itself, which is why another connection sees it too.
    EXPECT_EQ(QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText("PRAGMA user_version"), std::to_string(Database::SchemaVersion()));
}

TEST_F(DatabaseTest, EveryTextIsReadBackWholeNulBytesIncluded) {
    // The length counts 4 letters, the NUL and 4 letters. Without it the string would end at the
    // NUL as "nine".
    const std::string text("nine\0byte", 9);
    {
        auto stores = Open();
        const server::UserRecord user =
            lobbytest::MadeUser(stores->Users().CreateUser(text, text, 1));
        ASSERT_GE(user.userId, 0);
        protocol::messages::MarketOffer offer;
        offer.mUserId = user.userId;
        offer.mInfo = offer.mEquipment = offer.mHeroes = offer.mFams = offer.mAcademy = text;
        ASSERT_TRUE(stores->Exchange().List(offer, 42));
        ASSERT_TRUE(stores->Reports().AddReport(user.userId, 1, {15, -1, 10, text}));
        ASSERT_TRUE(stores->Translations().Add(user.userId, 1, {30, 0, 0}, text));
    }
    auto stores = Open();
    const auto user = stores->Users().FindUserByDevice(text);
    ASSERT_TRUE(user && *user);
    EXPECT_EQ((*user)->loginToken, text);
    const auto offer = stores->Exchange().Whole(*stores->Exchange().Newest());
    ASSERT_TRUE(offer);
    for (const std::string* field :
         {&offer->mInfo, &offer->mEquipment, &offer->mHeroes, &offer->mFams, &offer->mAcademy}) {
        EXPECT_EQ(*field, text);
    }
    const auto reports = stores->Reports().Reports();
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->at(0).report.text, text);
    EXPECT_EQ(*stores->Translations().Accepted({30, 0, 0}), text);
}

TEST_F(DatabaseTest, ItsFilesAreTheOwnersOnly) {
    // Under 022 a file made with mode 0644 would keep it, so the 0600 expected below can't be owed
    // to the umask. The mask belongs to the whole process and is put back right after the open.
    const mode_t before = umask(022); // the usual umask, whatever the test runner's is
    auto stores = Open();
    umask(before);
    ASSERT_TRUE(stores->Users().CreateUser("device-a", "token-a", 1)); // writes the -wal file
    // Looked at while the stores are open, as SQLite normally removes the -wal and -shm files when
    // the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        struct stat status {};
        ASSERT_EQ(stat((mDatabase.string() + suffix).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600U);
    }
}

TEST_F(DatabaseTest, RefusesADatabaseOfANewerSchema) {
    // Creates the file with the current schema and closes it, so that only the version number is
    // changed below.
    Open().reset();
    QueryText("PRAGMA user_version=99");
    std::string error;
    EXPECT_FALSE(Database::Open(mDatabase.string(), error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

TEST_F(DatabaseTest, ReportsAnUnopenableFile) {
    std::string error;
    // SQLite can create a missing file but not the missing directory above it.
    EXPECT_FALSE(Database::Open((mDir.path() / "missing" / "lobby.sqlite").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(DatabaseTest, TheLogCheckpointedInTheBackgroundStaysBoundedWhileTurnsKeepCommitting) {
    auto stores = Open();
    std::string error;
    ASSERT_TRUE(stores->StartBackgroundWork(error)) << error;
    const server::UserRecord seller =
        lobbytest::MadeUser(stores->Users().CreateUser("device-a", "token-a", 1));
    ASSERT_GE(seller.userId, 0);
    protocol::messages::MarketOffer offer;
    offer.mUserId = seller.userId;
    offer.mInfo = std::string(2000, 'x');
    // About 60 MiB of log in all, half again the bound, in turns of five listings.
    for (int turn = 0; turn < 6000; ++turn) {
        stores->Turns().Begin();
        for (int listing = 0; listing < 5; ++listing) {
            ASSERT_TRUE(stores->Exchange().List(offer, turn));
        }
        ASSERT_TRUE(stores->Turns().Commit());
        stores->Turns().Upkeep();
    }
    const auto wal = std::filesystem::file_size(mDatabase.string() + "-wal");
    // 10,000 frames of 4 KiB are about 39 MiB, which leaves some 9 MiB for turns committed while a
    // checkpoint is under way.
    EXPECT_LT(wal, 48U * 1024 * 1024) << "10,000 frames of 4 KiB pages, and the turns beside";
    EXPECT_EQ(stores->Exchange().Size(), 30000U);
}

} // namespace
