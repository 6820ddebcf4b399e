#pragma once
// The arena's votes in the lobby's SQLite database.

#include "server/Database.h"
#include "server/arena/ArenaStore.h"

#include <memory>
#include <optional>

namespace server {

/// Votes in `arena_votes` (one row per user, enemy and counter) and their sums in
/// `arena_counters` (one row per enemy and counter); a vote changes both in one transaction, and
/// a vote that moves (the most common write) costs two statements: the vote's and the sums'. An
/// answer reads one enemy's sums by the table's key, so nothing is kept in memory and its size does
/// not grow with the votes. The database must outlive it.
class SqliteArenaStore final : public ArenaStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteArenaStore> Create(Database& database, std::string& error);

    StoreStatus Counters(std::int64_t enemy,
                         std::vector<protocol::messages::CounterLineup>& counters) override;
    StoreResult<bool> HasRoomFor(std::int64_t enemy, std::int64_t team,
                                 std::uint32_t limit) override;
    StoreResult<bool> RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                 Vote vote, const WriteCheck& admit) override;

private:
    explicit SqliteArenaStore(Database& database) : mDatabase(database) {}
    /// Writes the vote: moves one there on the other side, else adds it; whether it changed the
    /// user's vote, and whether it moved one, or std::nullopt on a failed statement.
    struct Written {
        bool changed;
        bool moved;
    };
    std::optional<Written> WriteVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                     bool like);
    /// Adds the vote to the counter's sums, taking a moved one from the other side.
    bool Count(std::int64_t enemy, std::int64_t team, bool like, bool moved);
    bool Step(Statement& statement);

    Database& mDatabase;
    std::unique_ptr<Statement> mMoveVote;
    std::unique_ptr<Statement> mAddVote;
    std::unique_ptr<Statement> mAddToCounter;
    std::unique_ptr<Statement> mCountersOf;
    std::unique_ptr<Statement> mHasRoom;
};

} // namespace server
