#include "server/arena/PgArenaStore.h"

namespace server {

std::unique_ptr<PgArenaStore> PgArenaStore::Create(PgConnection& connection, std::string& error) {
    std::unique_ptr<PgArenaStore> store(new PgArenaStore(connection));
    store->mLocked = PgLockedWrite::Create(connection, error);
    store->mFindVote = connection.Prepare(
        "SELECT is_like FROM arena_votes WHERE user_id = $1 AND enemy = $2 AND team = $3", error);
    store->mWriteVote =
        connection.Prepare("INSERT INTO arena_votes (user_id, enemy, team, is_like) "
                           "VALUES ($1, $2, $3, $4) "
                           "ON CONFLICT (user_id, enemy, team) DO UPDATE SET is_like = $4",
                           error);
    store->mAddToCounter =
        connection.Prepare("INSERT INTO arena_counters (enemy, team, likes, dislikes) "
                           "VALUES ($1, $2, $3, $4) "
                           "ON CONFLICT (enemy, team) DO UPDATE SET "
                           "likes = arena_counters.likes + $3, "
                           "dislikes = arena_counters.dislikes + $4",
                           error);
    store->mCountersOf = connection.Prepare(
        "SELECT team, likes, dislikes FROM arena_counters WHERE enemy = $1", error);
    if (!store->mLocked || !store->mFindVote || !store->mWriteVote || !store->mAddToCounter ||
        !store->mCountersOf) {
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

StoreResult<bool> PgArenaStore::RecordVote(std::int32_t userId, std::int64_t enemy,
                                           std::int64_t team, Vote vote, const WriteCheck& admit) {
    // Lineups that fold to one key only share a lock, which costs some waiting and nothing else.
    const auto key = static_cast<std::int32_t>(enemy ^ (enemy >> 32));
    return mLocked->Run(PgLock::ArenaEnemy, key, admit, "cannot record arena vote",
                        [&] { return ApplyVote(userId, enemy, team, vote); });
}

StoreStatus PgArenaStore::ApplyVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                    Vote vote) {
    const char* what = "cannot record arena vote";
    const auto earlier =
        mConnection.Run(*mFindVote, PgParams().Add(userId).Add(enemy).Add(team), what);
    if (!earlier) {
        return earlier.Error();
    }
    const bool like = vote == Vote::Like;
    const bool voted = earlier->Rows() > 0;
    if (voted && earlier->Bool(0, 0) == like) {
        return Done{};
    }
    // A moved vote takes its count from the other side.
    const std::int32_t taken = voted ? -1 : 0;
    const auto written =
        mConnection.Run(*mWriteVote, PgParams().Add(userId).Add(enemy).Add(team).Add(like), what);
    if (!written) {
        return written.Error();
    }
    const auto summed = mConnection.Run(
        *mAddToCounter, PgParams().Add(enemy).Add(team).Add(like ? 1 : taken).Add(like ? taken : 1),
        what);
    return summed ? StoreStatus(Done{}) : StoreStatus(summed.Error());
}

} // namespace server
