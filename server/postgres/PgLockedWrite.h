#pragma once
// Writes whose rules must hold across every lobby process on one database.

#include "server/WriteCheck.h"
#include "server/postgres/PgWriteTurns.h"

namespace server {

/// Runs a write as a unit (PgWriteTurns) that first takes an advisory lock, then checks its rule:
/// every process's writes under the same lock come one after the other, so what the check counts
/// cannot change before the write commits. The lock goes with the unit's transaction.
class PgLockedWrite {
public:
    explicit PgLockedWrite(PgWriteTurns& turns) : mTurns(turns) {}

    /// Under the lock (`lockClass`, `key`), runs `write` (which returns a StoreStatus) when `admit`
    /// lets it, undone as `undo` says; false, with nothing written, when it does not.
    template <typename Write>
    StoreResult<bool> Run(PgLock lockClass, std::int32_t key, const WriteCheck& admit,
                          const char* what, Write write, PgUndo undo = PgUndo::Savepoint) {
        bool admitted = true;
        const auto done = mTurns.Unit(
            what,
            [&]() -> StoreStatus {
                mTurns.Lock(lockClass, key);
                admitted = !admit || admit();
                // A refusal undoes the unit, which wrote nothing.
                if (!admitted) {
                    return StoreError{StoreError::Kind::Failed, ""};
                }
                auto held = mTurns.Settle(what);
                return held ? write() : held;
            },
            undo);
        if (!admitted) {
            return false;
        }
        if (!done) {
            return done.Error();
        }
        return true;
    }

private:
    PgWriteTurns& mTurns;
};

} // namespace server
