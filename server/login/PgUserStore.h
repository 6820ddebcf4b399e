#pragma once
// The users in a PostgreSQL database.

#include "server/login/UserStore.h"
#include "server/postgres/PgLockedWrite.h"

#include <memory>

namespace server {

/// Users in the `users` table. Every lobby process on the database reads and makes them there, so a
/// device logs into the same account on each, and a token one process gave works on another. Two
/// processes making the user of one device at once make one: the other's insertion fails. A new
/// user is made under the new users' advisory lock, and the address it came from is kept an hour
/// in `new_user_origins`, so the limits on new users count what every process made. The
/// connection and the turns must outlive it.
class PgUserStore final : public UserStore {
public:
    /// Prepares the statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgUserStore> Create(PgConnection& connection, PgWriteTurns& turns,
                                               std::string& error);

    StoreResult<std::optional<UserRecord>> FindUser(std::int32_t userId) override;
    StoreResult<std::optional<UserRecord>> FindUserByDevice(std::string_view deviceId) override;
    StoreResult<std::optional<UserRecord>>
    CreateUser(std::string_view deviceId, std::string_view loginToken, std::int32_t createdAt,
               std::string_view address, const WriteCheck& admit) override;
    StoreResult<std::int64_t> NewUsersSince(std::string_view address, std::int32_t since) override;
    StoreResult<std::int64_t> AllNewUsersSince(std::int32_t since) override;

private:
    PgUserStore(PgConnection& connection, PgWriteTurns& turns)
        : mConnection(connection), mLocked(turns) {}
    /// The one user of a query of user_id, slot and login_token, if any.
    StoreResult<std::optional<UserRecord>> FindOne(const PgStatement& query, const PgParams& params,
                                                   const char* what);

    PgConnection& mConnection;
    PgLockedWrite mLocked;
    const PgStatement* mFindUser = nullptr;
    const PgStatement* mFindUserByDevice = nullptr;
    const PgStatement* mInsertUser = nullptr;
    const PgStatement* mForgetOrigins = nullptr;
    const PgStatement* mInsertOrigin = nullptr;
    const PgStatement* mCountFromAddress = nullptr;
    const PgStatement* mCountAll = nullptr;
};

} // namespace server
