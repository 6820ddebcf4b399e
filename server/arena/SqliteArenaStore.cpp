#include "server/arena/SqliteArenaStore.h"

#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteArenaStore> SqliteArenaStore::Create(Database& database, std::string& error) {
    std::unique_ptr<SqliteArenaStore> store(new SqliteArenaStore(database));
    store->mFindVote = database.Prepare(
        "SELECT is_like FROM arena_votes WHERE user_id = ?1 AND enemy = ?2 AND team = ?3", error);
    store->mWriteVote =
        database.Prepare("INSERT INTO arena_votes (user_id, enemy, team, is_like) "
                         "VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (user_id, enemy, team) DO UPDATE SET is_like = ?4",
                         error);
    store->mAddToCounter =
        database.Prepare("INSERT INTO arena_counters (enemy, team, likes, dislikes) "
                         "VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (enemy, team) DO UPDATE SET likes = likes + ?3, "
                         "dislikes = dislikes + ?4",
                         error);
    store->mCountersOf = database.Prepare(
        "SELECT team, likes, dislikes FROM arena_counters WHERE enemy = ?1", error);
    if (!store->mFindVote || !store->mWriteVote || !store->mAddToCounter || !store->mCountersOf) {
        return nullptr;
    }
    return store;
}

StoreStatus SqliteArenaStore::Counters(std::int64_t enemy,
                                       std::vector<protocol::messages::CounterLineup>& counters) {
    counters.clear();
    const Statement::Use use(*mCountersOf);
    mCountersOf->Bind(1, enemy);
    int step = SQLITE_ROW;
    while ((step = mCountersOf->Step()) == SQLITE_ROW) {
        counters.push_back({mCountersOf->Int64(0), mCountersOf->Int(1), mCountersOf->Int(2)});
    }
    if (step != SQLITE_DONE) {
        counters.clear();
        return mDatabase.Failure("cannot read arena counters");
    }
    return Done{};
}

StoreResult<bool> SqliteArenaStore::RecordVote(std::int32_t userId, std::int64_t enemy,
                                               std::int64_t team, Vote vote,
                                               const WriteCheck& admit) {
    // The server is its file's only writer of votes: what the check read stays so.
    if (admit && !admit()) {
        return false;
    }
    const char* what = "cannot record arena vote";
    if (auto failed = mDatabase.Atomically(what, [&]() -> std::optional<StoreError> {
            const Earlier earlier = FindVote(userId, enemy, team);
            const bool same = (earlier == Earlier::Like && vote == Vote::Like) ||
                              (earlier == Earlier::Dislike && vote == Vote::Dislike);
            if (earlier != Earlier::Unknown &&
                (same || ApplyVote(userId, enemy, team, vote, earlier))) {
                return std::nullopt;
            }
            return mDatabase.Failure(what);
        })) {
        return *failed;
    }
    return true;
}

SqliteArenaStore::Earlier SqliteArenaStore::FindVote(std::int32_t userId, std::int64_t enemy,
                                                     std::int64_t team) {
    const Statement::Use use(*mFindVote);
    mFindVote->Bind(1, userId);
    mFindVote->Bind(2, enemy);
    mFindVote->Bind(3, team);
    switch (mFindVote->Step()) {
    case SQLITE_ROW:
        return mFindVote->Int(0) != 0 ? Earlier::Like : Earlier::Dislike;
    case SQLITE_DONE:
        return Earlier::None;
    default:
        return Earlier::Unknown;
    }
}

bool SqliteArenaStore::ApplyVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                 Vote vote, Earlier earlier) {
    const bool like = vote == Vote::Like;
    mWriteVote->Bind(1, userId);
    mWriteVote->Bind(2, enemy);
    mWriteVote->Bind(3, team);
    mWriteVote->Bind(4, like ? 1 : 0);
    // A moved vote takes its count from the other side.
    const std::int32_t taken = earlier == Earlier::None ? 0 : -1;
    mAddToCounter->Bind(1, enemy);
    mAddToCounter->Bind(2, team);
    mAddToCounter->Bind(3, like ? 1 : taken);
    mAddToCounter->Bind(4, like ? taken : 1);
    return Step(*mWriteVote) && Step(*mAddToCounter);
}

bool SqliteArenaStore::Step(Statement& statement) {
    const Statement::Use use(statement);
    return statement.Step() == SQLITE_DONE;
}

} // namespace server
