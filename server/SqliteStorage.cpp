#include "server/SqliteStorage.h"

#include <algorithm>
#include <iterator>
#include <sqlite3.h>

namespace server {

namespace {

// Forward migrations: entry i takes the schema from version i to i + 1. Never edit a released
// entry; add a new one.
constexpr const char* Migrations[] = {
    // 1: users and the exchange's newest update time.
    "CREATE TABLE users ("
    "  user_id INTEGER PRIMARY KEY,"
    "  slot INTEGER NOT NULL UNIQUE,"
    "  device_id TEXT NOT NULL UNIQUE,"
    "  login_token TEXT NOT NULL,"
    "  created_at INTEGER NOT NULL);"
    "CREATE TABLE exchange_state ("
    "  id INTEGER PRIMARY KEY CHECK (id = 1),"
    "  newest_update_time INTEGER NOT NULL);",
};

} // namespace

class SqliteStorage::Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &mStatement, nullptr) !=
            SQLITE_OK) {
            mStatement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return mStatement != nullptr; }
    sqlite3_stmt* get() const { return mStatement; }

    void Bind(int index, std::int32_t value) { sqlite3_bind_int(mStatement, index, value); }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(mStatement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(mStatement); }
    std::int32_t Int(int column) const { return sqlite3_column_int(mStatement, column); }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(mStatement, column);
        return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
    }
    /// Ends the statement's use: resets it and clears its bindings.
    void Reset() {
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
    }

    /// Resets the statement when a call leaves, whichever way it leaves.
    class Use {
    public:
        explicit Use(Statement& statement) : mUsed(statement) {}
        ~Use() { mUsed.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Statement& mUsed;
    };

private:
    sqlite3_stmt* mStatement = nullptr;
};

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteStorage> storage(new SqliteStorage(db));
    if (!storage->Configure() || !storage->Migrate() || !storage->Prepare() ||
        !storage->LoadExchangeTime()) {
        error = "database " + path + ": " + storage->mLastError;
        return nullptr;
    }
    return storage;
}

SqliteStorage::SqliteStorage(sqlite3* db) : mDb(db) {}

SqliteStorage::~SqliteStorage() {
    // Statements first: a connection with live statements does not close.
    mFindUser.reset();
    mFindUserByDevice.reset();
    mInsertUser.reset();
    mRaiseExchangeTime.reset();
    sqlite3_close(mDb);
}

int SqliteStorage::SchemaVersion() {
    return static_cast<int>(std::size(Migrations));
}

bool SqliteStorage::Configure() {
    sqlite3_busy_timeout(mDb, 5000);
    // WAL with synchronous=NORMAL: a commit is complete once its frames are written to the WAL
    // file, which survives the process being killed at any moment; only a power loss or kernel
    // crash can roll back the last commits, and even then the file stays consistent. FULL would
    // add an fsync per new user for a failure this service does not need to outlive.
    Statement journal(mDb, "PRAGMA journal_mode=WAL");
    if (!journal.Ok() || journal.Step() != SQLITE_ROW || journal.Text(0) != "wal") {
        return Fail("cannot switch to WAL journal");
    }
    return Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA foreign_keys=ON");
}

bool SqliteStorage::Migrate() {
    Statement version(mDb, "PRAGMA user_version");
    if (!version.Ok() || version.Step() != SQLITE_ROW) {
        return Fail("cannot read schema version");
    }
    const int current = version.Int(0);
    version.Reset();
    if (current > SchemaVersion()) {
        mLastError = "schema version " + std::to_string(current) +
                     " is newer than this server knows (" + std::to_string(SchemaVersion()) + ")";
        return false;
    }
    for (int next = current; next < SchemaVersion(); ++next) {
        // The version number is ours, not outside input; PRAGMA takes no bound parameters.
        const std::string setVersion = "PRAGMA user_version=" + std::to_string(next + 1);
        if (!Exec("BEGIN IMMEDIATE")) {
            return false;
        }
        if (!Exec(Migrations[next]) || !Exec(setVersion.c_str()) || !Exec("COMMIT")) {
            const std::string why = mLastError;
            Exec("ROLLBACK");
            mLastError = "migration to schema " + std::to_string(next + 1) + " failed: " + why;
            return false;
        }
    }
    return true;
}

bool SqliteStorage::Prepare() {
    const auto prepare = [this](std::unique_ptr<Statement>& target, const char* sql) {
        target = std::make_unique<Statement>(mDb, sql);
        return target->Ok() || Fail("cannot prepare statement");
    };
    return prepare(mFindUser, "SELECT user_id, slot, login_token FROM users WHERE user_id = ?1") &&
           prepare(mFindUserByDevice,
                   "SELECT user_id, slot, login_token FROM users WHERE device_id = ?1") &&
           prepare(mInsertUser, "INSERT INTO users (slot, device_id, login_token, created_at) "
                                "SELECT COALESCE(MAX(slot) + 1, 0), ?1, ?2, ?3 FROM users "
                                "RETURNING user_id, slot, login_token") &&
           prepare(mRaiseExchangeTime,
                   "INSERT INTO exchange_state (id, newest_update_time) VALUES (1, ?1) "
                   "ON CONFLICT (id) DO UPDATE SET newest_update_time = "
                   "MAX(newest_update_time, excluded.newest_update_time)");
}

bool SqliteStorage::Exec(const char* sql) {
    // Only for fixed statements of this file: nothing from outside is ever part of `sql`.
    char* message = nullptr;
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        mLastError = message != nullptr ? message : sqlite3_errmsg(mDb);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqliteStorage::Fail(const char* what) {
    mLastError = std::string(what) + ": " + sqlite3_errmsg(mDb);
    return false;
}

std::optional<UserRecord> SqliteStorage::FindOneUser(Statement& query) {
    switch (query.Step()) {
    case SQLITE_ROW:
        return UserRecord{query.Int(0), query.Int(1), query.Text(2)};
    case SQLITE_DONE:
        mLastError.clear();
        return std::nullopt;
    default:
        Fail("user query failed");
        return std::nullopt;
    }
}

std::optional<UserRecord> SqliteStorage::FindUser(std::int32_t userId) {
    const Statement::Use use(*mFindUser);
    mFindUser->Bind(1, userId);
    return FindOneUser(*mFindUser);
}

std::optional<UserRecord> SqliteStorage::FindUserByDevice(std::string_view deviceId) {
    const Statement::Use use(*mFindUserByDevice);
    mFindUserByDevice->Bind(1, deviceId);
    return FindOneUser(*mFindUserByDevice);
}

std::optional<UserRecord> SqliteStorage::CreateUser(std::string_view deviceId,
                                                    std::string_view loginToken,
                                                    std::int32_t createdAt) {
    // One statement in autocommit mode is its own transaction: the row and its slot number are
    // committed together or not at all.
    const Statement::Use use(*mInsertUser);
    mInsertUser->Bind(1, deviceId);
    mInsertUser->Bind(2, loginToken);
    mInsertUser->Bind(3, createdAt);
    std::optional<UserRecord> created = FindOneUser(*mInsertUser);
    if (!created || mInsertUser->Step() != SQLITE_DONE) {
        Fail("cannot create user");
        return std::nullopt;
    }
    return created;
}

bool SqliteStorage::LoadExchangeTime() {
    Statement query(mDb, "SELECT newest_update_time FROM exchange_state WHERE id = 1");
    switch (query.Ok() ? query.Step() : SQLITE_ERROR) {
    case SQLITE_ROW:
        mNewestExchangeTime = query.Int(0);
        return true;
    case SQLITE_DONE:
        mNewestExchangeTime = -1;
        return true;
    default:
        return Fail("cannot read the exchange time");
    }
}

std::optional<std::int32_t> SqliteStorage::NewestExchangeUpdateTime() {
    return mNewestExchangeTime;
}

bool SqliteStorage::RecordExchangeUpdateTime(std::int32_t stamp) {
    const Statement::Use use(*mRaiseExchangeTime);
    mRaiseExchangeTime->Bind(1, stamp);
    if (mRaiseExchangeTime->Step() != SQLITE_DONE) {
        return Fail("cannot record exchange time");
    }
    mNewestExchangeTime = std::max(mNewestExchangeTime, stamp);
    return true;
}

} // namespace server
