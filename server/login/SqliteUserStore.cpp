/*
 * Keeps users in SQLite rows, but the addresses they came from in mNewUsers. The lookups bind,
 * step and read one row through FindOneUser, which the insertion shares because it returns the
 * same columns. CreateUser asks the check first, writes the row and only then counts the address,
 * registering an undo so that the count follows the row if the write is taken back. The two
 * counting methods answer from mNewUsers without a query.
 */
#include "server/login/SqliteUserStore.h"

#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteUserStore> SqliteUserStore::Create(Database& database, std::string& error) {
    std::unique_ptr<SqliteUserStore> store(new SqliteUserStore(database));
    store->mFindUser =
        database.Prepare("SELECT user_id, slot, login_token FROM users WHERE user_id = ?1", error);
    store->mFindUserByDevice = database.Prepare(
        "SELECT user_id, slot, login_token FROM users WHERE device_id = ?1", error);
    // The new slot is one above the highest in the table: 8 when that is 7. On an empty table MAX
    // gives NULL, which COALESCE turns into 0; the aggregate still yields one row, so the first
    // user is inserted too.
    store->mInsertUser =
        database.Prepare("INSERT INTO users (slot, device_id, login_token, created_at) "
                         "SELECT COALESCE(MAX(slot) + 1, 0), ?1, ?2, ?3 FROM users "
                         "RETURNING user_id, slot, login_token",
                         error);
    if (!store->mFindUser || !store->mFindUserByDevice || !store->mInsertUser) {
        return nullptr;
    }
    return store;
}

// Steps once only, so a caller that needs the statement run to its end must step again itself, as
// CreateUser does.
StoreResult<std::optional<UserRecord>> SqliteUserStore::FindOneUser(Statement& query,
                                                                    const char* what) {
    switch (query.Step()) {
    case SQLITE_ROW:
        return std::optional(UserRecord{query.Int(0), query.Int(1), query.Text(2)});
    case SQLITE_DONE:
        return std::optional<UserRecord>();
    default:
        return mDatabase.Failure(what);
    }
}

StoreResult<std::optional<UserRecord>> SqliteUserStore::FindUser(std::int32_t userId) {
    const Statement::Use use(*mFindUser);
    mFindUser->Bind(1, userId);
    return FindOneUser(*mFindUser, "user query failed");
}

StoreResult<std::optional<UserRecord>>
SqliteUserStore::FindUserByDevice(std::string_view deviceId) {
    const Statement::Use use(*mFindUserByDevice);
    mFindUserByDevice->Bind(1, deviceId);
    return FindOneUser(*mFindUserByDevice, "user query failed");
}

StoreResult<std::optional<UserRecord>> SqliteUserStore::CreateUser(std::string_view deviceId,
                                                                   std::string_view loginToken,
                                                                   std::int32_t createdAt,
                                                                   std::string_view address,
                                                                   const WriteCheck& admit) {
    // The server is its file's only writer: nothing can change what the check counted before the
    // insertion.
    if (admit && !admit()) {
        return std::optional<UserRecord>();
    }
    // One statement: the row and its slot number are kept together or not at all.
    const Statement::Use use(*mInsertUser);
    mInsertUser->Bind(1, deviceId);
    mInsertUser->Bind(2, loginToken);
    mInsertUser->Bind(3, createdAt);
    UserRecord user;
    if (auto failed =
            mDatabase.Atomically("cannot create user", [&]() -> std::optional<StoreError> {
                const auto created = FindOneUser(*mInsertUser, "cannot create user");
                if (!created) {
                    return created.Error();
                }
                // The second step runs the insertion to its end; another row or an error there
                // counts as a failure.
                if (!*created || mInsertUser->Step() != SQLITE_DONE) {
                    return mDatabase.Failure("cannot create user");
                }
                user = **created;
                // An empty optional means success here: the body returns an error or nothing.
                return std::nullopt;
            })) {
        return *failed;
    }
    // Reached only after the write succeeded, so a failed insertion does not use up an address's
    // limit.
    mNewUsers.Add(std::string(address), createdAt);
    // The callback owns a copy of the address, since the view's text may be gone by the time an
    // undo runs.
    mDatabase.OnUndo(
        [this, from = std::string(address), createdAt] { mNewUsers.Remove(from, createdAt); });
    return std::optional(user);
}

StoreResult<std::int64_t> SqliteUserStore::NewUsersSince(std::string_view address,
                                                         std::int32_t since) {
    return mNewUsers.CountSince(std::string(address), since);
}

StoreResult<std::int64_t> SqliteUserStore::AllNewUsersSince(std::int32_t since) {
    return mNewUsers.CountAllSince(since);
}

} // namespace server
