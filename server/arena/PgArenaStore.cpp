#include "server/arena/PgArenaStore.h"

namespace server {

std::unique_ptr<PgArenaStore> PgArenaStore::Create(PgConnection& connection, PgWriteTurns& turns,
                                                   std::string& error) {
    std::unique_ptr<PgArenaStore> store(new PgArenaStore(connection, turns));
    // One statement, one round trip: the earlier vote, the new one when it differs, and the sums
    // it moves, a moved vote taking its count from the other side. Every part reads the snapshot
    // from before the statement, so `earlier` is the vote the insertion replaces (the enemy's
    // lock keeps every other writer of it out meanwhile).
    store->mVote = connection.Prepare(
        "WITH earlier AS (SELECT is_like FROM arena_votes "
        "  WHERE user_id = $1 AND enemy = $2 AND team = $3), "
        "written AS (INSERT INTO arena_votes (user_id, enemy, team, is_like) "
        "  VALUES ($1, $2, $3, $4) ON CONFLICT (user_id, enemy, team) DO UPDATE SET is_like = $4 "
        "  WHERE arena_votes.is_like <> $4 RETURNING (SELECT count(*) FROM earlier) AS moved) "
        "INSERT INTO arena_counters (enemy, team, likes, dislikes) "
        "SELECT $2, $3, CASE WHEN $4 THEN 1 ELSE -moved END, CASE WHEN $4 THEN -moved ELSE 1 END "
        "FROM written ON CONFLICT (enemy, team) DO UPDATE SET "
        "likes = arena_counters.likes + excluded.likes, "
        "dislikes = arena_counters.dislikes + excluded.dislikes",
        error);
    store->mCountersOf = connection.Prepare(
        "SELECT team, likes, dislikes FROM arena_counters WHERE enemy = $1", error);
    // The counter's own row by the key first: most votes are on a counter voted on before, and
    // only a new one needs the enemy's counters counted, no further than the limit.
    store->mHasRoom = connection.Prepare(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM arena_counters WHERE enemy = $1 AND team = $2) "
        "THEN true ELSE (SELECT count(*) FROM (SELECT 1 FROM arena_counters WHERE enemy = $1 "
        "LIMIT $3) AS counted) < $3 END",
        error);
    if (!store->mVote || !store->mCountersOf || !store->mHasRoom) {
        return nullptr;
    }
    return store;
}

StoreStatus PgArenaStore::Counters(std::int64_t enemy,
                                   std::vector<protocol::messages::CounterLineup>& counters) {
    counters.clear();
    const auto rows =
        mConnection.Run(*mCountersOf, PgParams().Add(enemy), "cannot read arena counters");
    if (!rows) {
        return rows.Error();
    }
    for (int row = 0; row < rows->Rows(); ++row) {
        counters.push_back({rows->Int64(row, 0), rows->Int(row, 1), rows->Int(row, 2)});
    }
    return Done{};
}

StoreResult<bool> PgArenaStore::HasRoomFor(std::int64_t enemy, std::int64_t team,
                                           std::uint32_t limit) {
    const auto rows = mConnection.Run(
        *mHasRoom, PgParams().Add(enemy).Add(team).Add(static_cast<std::int64_t>(limit)),
        "cannot count arena counters");
    if (!rows) {
        return rows.Error();
    }
    return rows->Bool(0, 0);
}

StoreResult<bool> PgArenaStore::RecordVote(std::int32_t userId, std::int64_t enemy,
                                           std::int64_t team, Vote vote, const WriteCheck& admit) {
    // Lineups that fold to one key only share a lock, which costs some waiting and nothing else.
    const auto key = static_cast<std::int32_t>(enemy ^ (enemy >> 32));
    // The vote's one statement fails only with the database.
    return mLocked.Run(
        PgLock::ArenaEnemy, key, admit, "cannot record arena vote",
        [&] { return ApplyVote(userId, enemy, team, vote); }, PgUndo::Turn);
}

StoreStatus PgArenaStore::ApplyVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                    Vote vote) {
    mTurns.Write(*mVote, PgParams().Add(userId).Add(enemy).Add(team).Add(vote == Vote::Like));
    return Done{};
}

} // namespace server
