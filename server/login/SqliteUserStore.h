#pragma once
// The users in the lobby's SQLite database.

#include "server/Database.h"
#include "server/login/UserStore.h"

#include <memory>

namespace server {

/// Users in the `users` table, through statements prepared once. The database must outlive it.
class SqliteUserStore final : public UserStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteUserStore> Create(Database& database, std::string& error);

    StoreResult<std::optional<UserRecord>> FindUser(std::int32_t userId) override;
    StoreResult<std::optional<UserRecord>> FindUserByDevice(std::string_view deviceId) override;
    StoreResult<UserRecord> CreateUser(std::string_view deviceId, std::string_view loginToken,
                                       std::int32_t createdAt) override;

private:
    explicit SqliteUserStore(Database& database) : mDatabase(database) {}
    /// Steps a query of user_id, slot, login_token and reads its one row.
    StoreResult<std::optional<UserRecord>> FindOneUser(Statement& query, const char* what);

    Database& mDatabase;
    std::unique_ptr<Statement> mFindUser;
    std::unique_ptr<Statement> mFindUserByDevice;
    std::unique_ptr<Statement> mInsertUser;
};

} // namespace server
