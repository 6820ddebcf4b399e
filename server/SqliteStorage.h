#pragma once
// The lobby's storage in one SQLite file.

#include "server/Storage.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// Storage in a SQLite database file, opened in WAL mode and brought to the newest schema on
/// open. All statements are prepared once with bound parameters. Owns its connection and closes
/// it on destruction. One thread uses it at a time.
///
/// It expects to be the only writer of its file (one server per database): the newest exchange
/// time, asked for by every poll of every app, is read once at open and then kept in memory, since
/// each query would cost a file lock and unlock.
class SqliteStorage final : public Storage {
public:
    /// Opens (creating when missing) and migrates the database at `path`; on failure returns null
    /// and sets `error`. A database of a newer schema than this build knows is refused.
    static std::unique_ptr<SqliteStorage> Open(const std::string& path, std::string& error);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::optional<UserRecord> FindUser(std::int32_t userId) override;
    std::optional<UserRecord> FindUserByDevice(std::string_view deviceId) override;
    std::optional<UserRecord> CreateUser(std::string_view deviceId, std::string_view loginToken,
                                         std::int32_t createdAt) override;
    std::optional<std::int32_t> NewestExchangeUpdateTime() override;
    bool RecordExchangeUpdateTime(std::int32_t stamp) override;
    std::string LastError() const override { return mLastError; }

    /// The schema version this build migrates to (`PRAGMA user_version`).
    static int SchemaVersion();

private:
    /// A prepared statement, reset after each use so it never holds a read lock.
    class Statement;

    explicit SqliteStorage(sqlite3* db);
    bool Configure();
    bool Migrate();
    bool Prepare();
    bool LoadExchangeTime();
    bool Exec(const char* sql);
    bool Fail(const char* what);
    std::optional<UserRecord> FindOneUser(Statement& query);

    sqlite3* mDb;
    std::unique_ptr<Statement> mFindUser;
    std::unique_ptr<Statement> mFindUserByDevice;
    std::unique_ptr<Statement> mInsertUser;
    std::unique_ptr<Statement> mRaiseExchangeTime;
    std::int32_t mNewestExchangeTime = -1;
    std::string mLastError;
};

} // namespace server
