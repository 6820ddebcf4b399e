#pragma once
// The arena's votes in a PostgreSQL database.

#include "server/arena/ArenaStore.h"
#include "server/postgres/PgLockedWrite.h"

#include <memory>

namespace server {

/// Votes in `arena_votes` and their sums in `arena_counters`, as the embedded store keeps them. A
/// vote takes the advisory lock of its enemy lineup before its check reads the counters, then
/// writes itself and moves the sums in one statement sent with the next one (PgWriteTurns::Write):
/// two processes recording votes against one enemy come one after the other, so a user keeps one
/// vote per counter and the counters per enemy stay within their bound. The connection and the
/// turns must outlive it.
class PgArenaStore final : public ArenaStore {
public:
    /// Prepares the statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgArenaStore> Create(PgConnection& connection, PgWriteTurns& turns,
                                                std::string& error);

    StoreStatus Counters(std::int64_t enemy,
                         std::vector<protocol::messages::CounterLineup>& counters) override;
    StoreResult<bool> HasRoomFor(std::int64_t enemy, std::int64_t team,
                                 std::uint32_t limit) override;
    StoreResult<bool> RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                 Vote vote, const WriteCheck& admit) override;

private:
    PgArenaStore(PgConnection& connection, PgWriteTurns& turns)
        : mConnection(connection), mTurns(turns), mLocked(turns) {}
    /// Writes the vote and moves the sums as the earlier vote of the user requires, with the next
    /// statement.
    StoreStatus ApplyVote(std::int32_t userId, std::int64_t enemy, std::int64_t team, Vote vote);

    PgConnection& mConnection;
    PgWriteTurns& mTurns;
    PgLockedWrite mLocked;
    const PgStatement* mVote = nullptr;
    const PgStatement* mCountersOf = nullptr;
    const PgStatement* mHasRoom = nullptr;
};

} // namespace server
