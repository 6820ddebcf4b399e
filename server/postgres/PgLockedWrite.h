#pragma once
// Writes whose rules must hold across every lobby process on one database.

#include "server/WriteCheck.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/PgSchema.h"

#include <memory>
#include <optional>

namespace server {

/// Runs a write in a transaction that first takes an advisory lock, then checks its rule: every
/// process's writes under the same lock come one after the other, so what the check counts cannot
/// change before the write commits. The lock goes with the transaction.
class PgLockedWrite {
public:
    /// Prepares the lock; null, with `error` set, when that fails.
    static std::unique_ptr<PgLockedWrite> Create(PgConnection& connection, std::string& error) {
        const PgStatement* lock = connection.Prepare("SELECT pg_advisory_xact_lock($1, $2)", error);
        return lock ? std::unique_ptr<PgLockedWrite>(new PgLockedWrite(connection, *lock))
                    : nullptr;
    }

    /// Under the lock (`lockClass`, `key`), runs `write` (which returns a StoreStatus) when `admit`
    /// lets it; false, with nothing written, when it does not.
    template <typename Write>
    StoreResult<bool> Run(PgLock lockClass, std::int32_t key, const WriteCheck& admit,
                          const char* what, Write write) {
        bool admitted = true;
        const auto done = mConnection.InTransaction(what, [&]() -> StoreStatus {
            const auto locked = mConnection.Run(
                mLock, PgParams().Add(static_cast<std::int32_t>(lockClass)).Add(key), what);
            if (!locked) {
                return locked.Error();
            }
            admitted = !admit || admit();
            // A refusal rolls back, which only releases the lock.
            return admitted ? write() : StoreStatus(StoreError{StoreError::Kind::Failed, ""});
        });
        if (!admitted) {
            return false;
        }
        if (!done) {
            return done.Error();
        }
        return true;
    }

private:
    PgLockedWrite(PgConnection& connection, const PgStatement& lock)
        : mConnection(connection), mLock(lock) {}

    PgConnection& mConnection;
    const PgStatement& mLock;
};

} // namespace server
