/*
 * Keeps each user's vote in one table and the likes and dislikes per enemy and counter in another,
 * so reads need only the sums. RecordVote asks its check first, then changes the vote and the sums
 * in one atomic step, which keeps the two tables in agreement. Create prepares the statements once
 * and the calls share them, binding their values anew each time.
 */
#include "server/arena/SqliteArenaStore.h"

#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteArenaStore> SqliteArenaStore::Create(Database& database, std::string& error) {
    std::unique_ptr<SqliteArenaStore> store(new SqliteArenaStore(database));
    // The `is_like <> ?4` condition leaves a repeated vote untouched, so the number of changed
    // rows tells whether a vote really moved.
    store->mMoveVote =
        database.Prepare("UPDATE arena_votes SET is_like = ?4 WHERE user_id = ?1 AND "
                         "enemy = ?2 AND team = ?3 AND is_like <> ?4",
                         error);
    // A vote already there is skipped without an error, so zero changed rows after both statements
    // means the same vote again.
    store->mAddVote = database.Prepare("INSERT INTO arena_votes (user_id, enemy, team, is_like) "
                                       "VALUES (?1, ?2, ?3, ?4) "
                                       "ON CONFLICT (user_id, enemy, team) DO NOTHING",
                                       error);
    // ?3 and ?4 are differences, not totals: they start a new counter's row or are added to the
    // one there.
    store->mAddToCounter =
        database.Prepare("INSERT INTO arena_counters (enemy, team, likes, dislikes) "
                         "VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (enemy, team) DO UPDATE SET likes = likes + ?3, "
                         "dislikes = dislikes + ?4",
                         error);
    store->mCountersOf = database.Prepare(
        "SELECT team, likes, dislikes FROM arena_counters WHERE enemy = ?1", error);
    // The counter's own row by the key first: most votes are on a counter voted on before, and
    // only a new one needs the enemy's counters counted, no further than the limit.
    store->mHasRoom = database.Prepare(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM arena_counters WHERE enemy = ?1 AND team = ?2) "
        "THEN 1 ELSE (SELECT COUNT(*) FROM (SELECT 1 FROM arena_counters WHERE enemy = ?1 "
        "LIMIT ?3)) < ?3 END",
        error);
    if (!store->mMoveVote || !store->mAddVote || !store->mAddToCounter || !store->mCountersOf ||
        !store->mHasRoom) {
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
        // Rows read before the failure are dropped, so a caller is not left with part of a list.
        counters.clear();
        return mDatabase.Failure("cannot read arena counters");
    }
    return Done{};
}

StoreResult<bool> SqliteArenaStore::HasRoomFor(std::int64_t enemy, std::int64_t team,
                                               std::uint32_t limit) {
    const Statement::Use use(*mHasRoom);
    mHasRoom->Bind(1, enemy);
    mHasRoom->Bind(2, team);
    mHasRoom->Bind(3, static_cast<std::int64_t>(limit));
    if (mHasRoom->Step() != SQLITE_ROW) {
        return mDatabase.Failure("cannot count arena counters");
    }
    // With a limit of 3 and a new counter, two existing ones give 2 < 3 and room, three give 3 < 3
    // and none. A limit of 0 still admits votes on counters already there.
    return mHasRoom->Int(0) != 0;
}

StoreResult<bool> SqliteArenaStore::RecordVote(std::int32_t userId, std::int64_t enemy,
                                               std::int64_t team, Vote vote,
                                               const WriteCheck& admit) {
    // The server is its file's only writer of votes: what the check read stays so.
    if (admit && !admit()) {
        return false;
    }
    const char* what = "cannot record arena vote";
    const bool like = vote == Vote::Like;
    // The optional holds an error, so an empty one means success and the branch is taken only on
    // failure.
    if (auto failed = mDatabase.Atomically(what, [&]() -> std::optional<StoreError> {
            const std::optional<Written> written = WriteVote(userId, enemy, team, like);
            // A repeated vote stops at `changed` and skips Count, which would otherwise count it
            // twice.
            if (written && (!written->changed || Count(enemy, team, like, written->moved))) {
                return std::nullopt;
            }
            return mDatabase.Failure(what);
        })) {
        return *failed;
    }
    return true;
}

// Tries to move an earlier vote, then to add a new one, and stops at the first statement that
// changes a row. std::nullopt means the database failed, unlike a `Written` without a change,
// which is a success.
std::optional<SqliteArenaStore::Written>
SqliteArenaStore::WriteVote(std::int32_t userId, std::int64_t enemy, std::int64_t team, bool like) {
    for (Statement* write : {mMoveVote.get(), mAddVote.get()}) {
        write->Bind(1, userId);
        write->Bind(2, enemy);
        write->Bind(3, team);
        write->Bind(4, like ? 1 : 0);
        if (!Step(*write)) {
            return std::nullopt;
        }
        if (mDatabase.Changes() > 0) {
            return Written{.changed = true, .moved = write == mMoveVote.get()};
        }
    }
    return Written{.changed = false, .moved = false}; // the same vote again
}

// A moved vote also takes one from the other side: from like to dislike adds -1 and 1, while a
// first like adds 1 and 0. A negative difference meets an existing row, since the earlier vote was
// counted there.
bool SqliteArenaStore::Count(std::int64_t enemy, std::int64_t team, bool like, bool moved) {
    const std::int32_t taken = moved ? -1 : 0;
    mAddToCounter->Bind(1, enemy);
    mAddToCounter->Bind(2, team);
    mAddToCounter->Bind(3, like ? 1 : taken);
    mAddToCounter->Bind(4, like ? taken : 1);
    return Step(*mAddToCounter);
}

bool SqliteArenaStore::Step(Statement& statement) {
    const Statement::Use use(statement);
    // These writes return no rows, so SQLITE_DONE is their one good end.
    return statement.Step() == SQLITE_DONE;
}

} // namespace server
