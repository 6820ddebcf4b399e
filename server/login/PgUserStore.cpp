/*
 * Looks up and makes users through statements prepared once on one connection. Both lookups and
 * the insertion return the same three columns, so FindOne reads them all. CreateUser does its work
 * in one locked write, which takes the caller's check and then adds the user's row and an origin
 * row. The two counting methods read those origin rows, so a check that uses them sees the users
 * made before.
 */
#include "server/login/PgUserStore.h"

#include "server/HourlyQuota.h"

namespace server {

// The constructor is private, hence the plain new. The statements are tested together at the end,
// so a half-prepared store is not handed out and the other methods can dereference their pointers
// unchecked.
std::unique_ptr<PgUserStore> PgUserStore::Create(PgConnection& connection, PgWriteTurns& turns,
                                                 std::string& error) {
    std::unique_ptr<PgUserStore> store(new PgUserStore(connection, turns));
    store->mFindUser = connection.Prepare(
        "SELECT user_id, slot, login_token FROM users WHERE user_id = $1", error);
    store->mFindUserByDevice = connection.Prepare(
        "SELECT user_id, slot, login_token FROM users WHERE device_id = $1", error);
    // The slot comes from a sequence, so processes making users at once never share one. A device
    // another process made meanwhile fails the insertion as a device made before does: it has one
    // user, and the app's next login finds it.
    store->mInsertUser = connection.Prepare(
        "INSERT INTO users (device_id, login_token, created_at) VALUES ($1, $2, $3) "
        "RETURNING user_id, slot, login_token",
        error);
    store->mForgetOrigins =
        connection.Prepare("DELETE FROM new_user_origins WHERE created_at < $1", error);
    store->mInsertOrigin = connection.Prepare(
        "INSERT INTO new_user_origins (address, created_at) VALUES ($1, $2)", error);
    store->mCountFromAddress = connection.Prepare(
        "SELECT COUNT(*) FROM new_user_origins WHERE address = $1 AND created_at >= $2", error);
    store->mCountAll =
        connection.Prepare("SELECT COUNT(*) FROM new_user_origins WHERE created_at >= $1", error);
    if (!store->mFindUser || !store->mFindUserByDevice || !store->mInsertUser ||
        !store->mForgetOrigins || !store->mInsertOrigin || !store->mCountFromAddress ||
        !store->mCountAll) {
        return nullptr;
    }
    return store;
}

// Three outcomes stay apart: the query's error, an empty optional when no row matched, and the
// first row's user. Callers must test the result before the optional inside it.
StoreResult<std::optional<UserRecord>>
PgUserStore::FindOne(const PgStatement& query, const PgParams& params, const char* what) {
    const auto found = mConnection.Run(query, params, what);
    if (!found) {
        return found.Error();
    }
    if (found->Rows() == 0) {
        return std::optional<UserRecord>();
    }
    return std::optional(UserRecord{found->Int(0, 0), found->Int(0, 1), found->Text(0, 2)});
}

StoreResult<std::optional<UserRecord>> PgUserStore::FindUser(std::int32_t userId) {
    return FindOne(*mFindUser, PgParams().Add(userId), "user query failed");
}

StoreResult<std::optional<UserRecord>> PgUserStore::FindUserByDevice(std::string_view deviceId) {
    return FindOne(*mFindUserByDevice, PgParams().Add(deviceId), "user query failed");
}

StoreResult<std::optional<UserRecord>>
PgUserStore::CreateUser(std::string_view deviceId, std::string_view loginToken,
                        std::int32_t createdAt, std::string_view address, const WriteCheck& admit) {
    const char* what = "cannot create user";
    // Filled by the body below only once its three statements have succeeded.
    std::optional<UserRecord> user;
    // One lock for every address: the limit of all addresses together counts them all.
    const auto made = mLocked.Run(PgLock::NewUsers, 0, admit, what, [&]() -> StoreStatus {
        const auto created =
            FindOne(*mInsertUser, PgParams().Add(deviceId).Add(loginToken).Add(createdAt), what);
        if (!created) {
            return created.Error();
        }
        // RETURNING gives back the inserted row, so an empty answer is a failure here and must not
        // pass for a refusal by the check.
        if (!*created) {
            return StoreError{StoreError::Kind::Failed, std::string(what) + ": no row came back"};
        }
        // Old origins go first, then this one is added. An error in either fails the body, so no
        // user is reported as made without its origin.
        for (const auto& [statement, params] :
             {std::pair{mForgetOrigins, PgParams().Add(HourlyQuota::WindowStart(createdAt))},
              std::pair{mInsertOrigin, PgParams().Add(address).Add(createdAt)}}) {
            if (const auto done = mConnection.Run(*statement, params, what); !done) {
                return done.Error();
            }
        }
        user = *created;
        return Done{};
    });
    if (!made) {
        return made.Error();
    }
    // False means the check refused, which the caller sees as a success without a user.
    return *made ? user : std::optional<UserRecord>();
}

// The bound is inclusive: with `since` at 1000, an origin stored at 1000 counts and one at 999
// does not.
StoreResult<std::int64_t> PgUserStore::NewUsersSince(std::string_view address, std::int32_t since) {
    return mConnection.Count(*mCountFromAddress, PgParams().Add(address).Add(since),
                             "cannot count new users");
}

StoreResult<std::int64_t> PgUserStore::AllNewUsersSince(std::int32_t since) {
    return mConnection.Count(*mCountAll, PgParams().Add(since), "cannot count new users");
}

} // namespace server
