#pragma once
// The users in a PostgreSQL database.

#include "server/login/UserStore.h"
#include "server/postgres/PgConnection.h"

#include <memory>

namespace server {

/// Users in the `users` table. Every lobby process on the database reads and makes them there, so a
/// device logs into the same account on each, and a token one process gave works on another. Two
/// processes making the user of one device at once make one: the other's insertion fails. The
/// connection must outlive it.
class PgUserStore final : public UserStore {
public:
    /// Prepares the statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgUserStore> Create(PgConnection& connection, std::string& error);

    StoreResult<std::optional<UserRecord>> FindUser(std::int32_t userId) override;
    StoreResult<std::optional<UserRecord>> FindUserByDevice(std::string_view deviceId) override;
    StoreResult<UserRecord> CreateUser(std::string_view deviceId, std::string_view loginToken,
                                       std::int32_t createdAt) override;

private:
    explicit PgUserStore(PgConnection& connection) : mConnection(connection) {}
    /// The one user of a query of user_id, slot and login_token, if any.
    StoreResult<std::optional<UserRecord>> FindOne(const PgStatement& query, const PgParams& params,
                                                   const char* what);

    PgConnection& mConnection;
    const PgStatement* mFindUser = nullptr;
    const PgStatement* mFindUserByDevice = nullptr;
    const PgStatement* mInsertUser = nullptr;
};

} // namespace server
