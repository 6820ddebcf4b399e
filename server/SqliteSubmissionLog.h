#pragma once
// The rows of what users send (reports, translations, ...) written through one statement each and
// counted in memory for their hourly quotas.

#include "server/Database.h"
#include "server/RecentSubmissions.h"
#include "server/WriteCheck.h"

namespace server {

/// Writes the rows users send and keeps the last hour's senders and times in a RecentSubmissions,
/// so a quota never counts over a table: loaded at start, it follows every write, and inside a
/// turn it is changed back when the turn's commit fails. The database must outlive it.
class SqliteSubmissionLog {
public:
    explicit SqliteSubmissionLog(Database& database) : mDatabase(database) {}

    /// Loads the hour before the newest time: `newest` gives one row, that time (0 when there is
    /// none), and `since` the (user_id, created_at) of every row at ?1 or later. False, with
    /// `error` set, when a query fails.
    bool Load(const char* newest, const char* since, std::string& error);
    /// Steps `insertion`, bound to the row of `userId` at `createdAt`, in a unit of its own, and
    /// counts it, when `admit` lets it; false when it does not.
    StoreResult<bool> Insert(Statement& insertion, const WriteCheck& admit, const char* what,
                             std::int32_t userId, std::int32_t createdAt);
    const RecentSubmissions<std::int32_t>& Recent() const { return mRecent; }

private:
    Database& mDatabase;
    RecentSubmissions<std::int32_t> mRecent;
};

} // namespace server
