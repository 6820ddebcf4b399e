#pragma once
// The arena's votes in the lobby's SQLite database.

#include "server/Database.h"
#include "server/arena/ArenaStore.h"

#include <memory>

namespace server {

/// Votes in `arena_votes` (one row per user, enemy and counter) and their sums in
/// `arena_counters` (one row per enemy and counter); a vote changes both in one transaction. An
/// answer reads one enemy's sums by the table's key, so nothing is kept in memory and its size does
/// not grow with the votes. The database must outlive it.
class SqliteArenaStore final : public ArenaStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteArenaStore> Create(Database& database, std::string& error);

    StoreStatus Counters(std::int64_t enemy,
                         std::vector<protocol::messages::CounterLineup>& counters) override;
    StoreResult<bool> RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                 Vote vote, const WriteCheck& admit) override;

private:
    /// The vote of one user as it was before: none, a like or a dislike, or unknown when the
    /// query failed.
    enum class Earlier { None, Like, Dislike, Unknown };

    explicit SqliteArenaStore(Database& database) : mDatabase(database) {}
    Earlier FindVote(std::int32_t userId, std::int64_t enemy, std::int64_t team);
    /// Writes the vote and moves the sums; false on a failed statement.
    bool ApplyVote(std::int32_t userId, std::int64_t enemy, std::int64_t team, Vote vote,
                   Earlier earlier);
    bool Step(Statement& statement);

    Database& mDatabase;
    std::unique_ptr<Statement> mFindVote;
    std::unique_ptr<Statement> mWriteVote;
    std::unique_ptr<Statement> mAddToCounter;
    std::unique_ptr<Statement> mCountersOf;
};

} // namespace server
