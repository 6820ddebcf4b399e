#include "server/login/PgUserStore.h"

namespace server {

std::unique_ptr<PgUserStore> PgUserStore::Create(PgConnection& connection, std::string& error) {
    std::unique_ptr<PgUserStore> store(new PgUserStore(connection));
    store->mFindUser = connection.Prepare(
        "SELECT user_id, slot, login_token FROM users WHERE user_id = $1", error);
    store->mFindUserByDevice = connection.Prepare(
        "SELECT user_id, slot, login_token FROM users WHERE device_id = $1", error);
    // One statement is its own transaction; the slot comes from a sequence, so processes making
    // users at once never share one. A device another process made meanwhile fails the insertion
    // as a device made before does: it has one user, and the app's next login finds it.
    store->mInsertUser = connection.Prepare(
        "INSERT INTO users (device_id, login_token, created_at) VALUES ($1, $2, $3) "
        "RETURNING user_id, slot, login_token",
        error);
    if (!store->mFindUser || !store->mFindUserByDevice || !store->mInsertUser) {
        return nullptr;
    }
    return store;
}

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

StoreResult<UserRecord> PgUserStore::CreateUser(std::string_view deviceId,
                                                std::string_view loginToken,
                                                std::int32_t createdAt) {
    const auto created =
        FindOne(*mInsertUser, PgParams().Add(deviceId).Add(loginToken).Add(createdAt),
                "cannot create user");
    if (!created) {
        return created.Error();
    }
    if (!*created) {
        return StoreError{StoreError::Kind::Failed, "cannot create user: no row came back"};
    }
    return **created;
}

} // namespace server
