/*
 * Keeps votes and counter totals in SQLite, with the totals also held in memory by enemy. `Create`
 * prepares the statements and loads the totals once; `Counters` then answers from memory without a
 * query. `RecordVote` looks up the user's earlier vote, writes the change in one transaction, and
 * applies it to memory only after the commit. The two copies agree as long as nothing else writes
 * the counter table.
 */
#include "server/arena/SqliteArenaStore.h"

#include <algorithm>
#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteArenaStore> SqliteArenaStore::Create(Database& database, std::string& error) {
    std::unique_ptr<SqliteArenaStore> store(new SqliteArenaStore(database));
    // IMMEDIATE takes the write lock at the start, so no other connection can change the earlier
    // vote between reading it and writing the new one.
    store->mBegin = database.Prepare("BEGIN IMMEDIATE", error);
    store->mCommit = database.Prepare("COMMIT", error);
    store->mRollback = database.Prepare("ROLLBACK", error);
    store->mFindVote = database.Prepare(
        "SELECT is_like FROM arena_votes WHERE user_id = ?1 AND enemy = ?2 AND team = ?3", error);
    store->mWriteVote =
        database.Prepare("INSERT INTO arena_votes (user_id, enemy, team, is_like) "
                         "VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (user_id, enemy, team) DO UPDATE SET is_like = ?4",
                         error);
    // The bound numbers are starting counts for a new row and changes for an existing one. A moved
    // vote's -1 meets an existing row, since the earlier vote created it.
    store->mAddToCounter =
        database.Prepare("INSERT INTO arena_counters (enemy, team, likes, dislikes) "
                         "VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (enemy, team) DO UPDATE SET likes = likes + ?3, "
                         "dislikes = dislikes + ?4",
                         error);
    if (!store->mBegin || !store->mCommit || !store->mRollback || !store->mFindVote ||
        !store->mWriteVote || !store->mAddToCounter || !store->LoadCounters(error)) {
        return nullptr;
    }
    return store;
}

bool SqliteArenaStore::LoadCounters(std::string& error) {
    // Needed only at load time, so it is a local that is finalised on return.
    const auto query =
        mDatabase.Prepare("SELECT enemy, team, likes, dislikes FROM arena_counters", error);
    if (!query) {
        return false;
    }
    for (;;) {
        switch (query->Step()) {
        case SQLITE_ROW:
            mCounters[query->Int64(0)].push_back({query->Int64(1), query->Int(2), query->Int(3)});
            break;
        case SQLITE_DONE:
            return true;
        default:
            error = mDatabase.Describe("cannot read arena counters");
            return false;
        }
    }
}

bool SqliteArenaStore::Counters(std::int64_t enemy,
                                std::vector<protocol::messages::CounterLineup>& counters) {
    mLastError.clear();
    counters.clear();
    // Uses `find` rather than `[]`, so asking about unknown lineups does not grow the map.
    if (const auto found = mCounters.find(enemy); found != mCounters.end()) {
        counters.insert(counters.end(), found->second.begin(), found->second.end());
    }
    return true;
}

bool SqliteArenaStore::RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                  Vote vote) {
    mLastError.clear();
    // When this fails no transaction is open, so there is nothing to roll back.
    if (!Step(*mBegin)) {
        mLastError = mDatabase.Describe("cannot begin arena vote");
        return false;
    }
    const Earlier earlier = FindVote(userId, enemy, team);
    const bool same = (earlier == Earlier::Like && vote == Vote::Like) ||
                      (earlier == Earlier::Dislike && vote == Vote::Dislike);
    // The order matters: a failed lookup skips the writes, a repeated vote goes straight to the
    // commit to close its transaction, and a failed write skips the commit.
    if (earlier != Earlier::Unknown && (same || ApplyVote(userId, enemy, team, vote, earlier)) &&
        Step(*mCommit)) {
        // A repeated vote wrote nothing, so counting it here would put memory ahead of the
        // database.
        if (!same) {
            Count(enemy, team, vote, earlier);
        }
        return true;
    }
    // Taken before the rollback, which is itself a call on the connection and could replace the
    // error being described.
    mLastError = mDatabase.Describe("cannot record arena vote");
    // Ends the transaction so that the next vote can begin one. The result is ignored: after some
    // errors SQLite has already rolled back by itself, and this step then fails without effect.
    Step(*mRollback);
    return false;
}

SqliteArenaStore::Earlier SqliteArenaStore::FindVote(std::int32_t userId, std::int64_t enemy,
                                                     std::int64_t team) {
    // Resets the query on every return, after the column has been read.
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
        // Kept apart from `None`: taking a read error for a first vote could count the same user
        // twice.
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
    // A first like binds 1 and 0, a like replacing a dislike 1 and -1, a dislike replacing a like
    // -1 and 1.
    mAddToCounter->Bind(3, like ? 1 : taken);
    mAddToCounter->Bind(4, like ? taken : 1);
    // If the second write fails after the first succeeded, the caller's rollback undoes both.
    return Step(*mWriteVote) && Step(*mAddToCounter);
}

// Repeats in memory the change `ApplyVote` wrote, so the two must be altered together.
void SqliteArenaStore::Count(std::int64_t enemy, std::int64_t team, Vote vote, Earlier earlier) {
    std::vector<protocol::messages::CounterLineup>& counters = mCounters[enemy];
    auto counter = std::find_if(counters.begin(), counters.end(),
                                [team](const auto& known) { return known.team == team; });
    if (counter == counters.end()) {
        // Inserting may move the vector's elements, so the iterator is taken anew from the result.
        counter = counters.insert(counters.end(), {team, 0, 0});
    }
    // Positive here because it is subtracted below, whereas `ApplyVote` adds a negative number.
    const std::int32_t taken = earlier == Earlier::None ? 0 : 1;
    if (vote == Vote::Like) {
        counter->likes += 1;
        counter->dislikes -= taken;
    } else {
        counter->dislikes += 1;
        counter->likes -= taken;
    }
}

bool SqliteArenaStore::Step(Statement& statement) {
    // Also clears the bindings, so callers must bind every parameter again before each step.
    const Statement::Use use(statement);
    // Meant for statements that return no rows; a row would count as failure.
    return statement.Step() == SQLITE_DONE;
}

} // namespace server
