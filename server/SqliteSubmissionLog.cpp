/*
 * Keeps an in-memory count of submissions in step with the database rows: Load fills it from
 * stored rows, and Insert adds to it once a row is written.
 */
#include "server/SqliteSubmissionLog.h"

#include "server/HourlyQuota.h"

#include <sqlite3.h>

namespace server {

bool SqliteSubmissionLog::Load(const char* newest, const char* since, std::string& error) {
    const auto newestQuery = mDatabase.Prepare(newest, error);
    const auto rows = mDatabase.Prepare(since, error);
    if (!newestQuery || !rows || newestQuery->Step() != SQLITE_ROW) {
        error = mDatabase.Describe("cannot read the newest of the last hour's submissions");
        return false;
    }
    rows->Bind(1, HourlyQuota::WindowStart(newestQuery->Int(0)));
    int step = SQLITE_ROW;
    while ((step = rows->Step()) == SQLITE_ROW) {
        mRecent.Add(rows->Int(0), rows->Int(1));
    }
    // Any code but SQLITE_ROW ends the loop, so an error midway must fail the load, or the counts
    // would be too low.
    if (step != SQLITE_DONE) {
        error = mDatabase.Describe("cannot read the last hour's submissions");
        return false;
    }
    return true;
}

StoreResult<bool> SqliteSubmissionLog::Insert(Statement& insertion, const WriteCheck& admit,
                                              const char* what, std::int32_t userId,
                                              std::int32_t createdAt) {
    const Statement::Use use(insertion);
    // The server is its file's only writer: nothing can change what the check counted before the
    // insertion.
    if (admit && !admit()) {
        return false;
    }
    if (auto failed = mDatabase.Atomically(what, [&]() -> std::optional<StoreError> {
            // A returned row counts as a failure too, so `insertion` must not have a RETURNING
            // clause.
            if (insertion.Step() != SQLITE_DONE) {
                return mDatabase.Failure(what);
            }
            return std::nullopt;
        })) {
        return *failed;
    }
    mRecent.Add(userId, createdAt);
    // The undo can run after this call has returned, so it holds copies of the id and time.
    mDatabase.OnUndo([this, userId, createdAt] { mRecent.Remove(userId, createdAt); });
    return true;
}

} // namespace server
