#pragma once
// The users in the lobby's SQLite database.

#include "server/Database.h"
#include "server/RecentSubmissions.h"
#include "server/login/UserStore.h"

#include <memory>

namespace server {

/// Users in the `users` table, through statements prepared once. The server is its file's only
/// writer, so the addresses new users came from are counted in memory alone: a restart forgets
/// them. The database must outlive it.
class SqliteUserStore final : public UserStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteUserStore> Create(Database& database, std::string& error);

    StoreResult<std::optional<UserRecord>> FindUser(std::int32_t userId) override;
    StoreResult<std::optional<UserRecord>> FindUserByDevice(std::string_view deviceId) override;
    StoreResult<std::optional<UserRecord>>
    CreateUser(std::string_view deviceId, std::string_view loginToken, std::int32_t createdAt,
               std::string_view address, const WriteCheck& admit) override;
    StoreResult<std::int64_t> NewUsersSince(std::string_view address, std::int32_t since) override;
    StoreResult<std::int64_t> AllNewUsersSince(std::int32_t since) override;

private:
    explicit SqliteUserStore(Database& database) : mDatabase(database) {}
    /// Steps a query of user_id, slot, login_token and reads its one row.
    StoreResult<std::optional<UserRecord>> FindOneUser(Statement& query, const char* what);

    Database& mDatabase;
    std::unique_ptr<Statement> mFindUser;
    std::unique_ptr<Statement> mFindUserByDevice;
    std::unique_ptr<Statement> mInsertUser;
    RecentSubmissions<std::string> mNewUsers;
};

} // namespace server
