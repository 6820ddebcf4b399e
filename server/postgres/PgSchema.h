#pragma once
// The lobby's tables in a PostgreSQL database.

#include "server/postgres/PgConnection.h"

#include <string>

namespace server {

/// Brings the database to the newest schema this build knows, one forward migration after the
/// other, each in a transaction of its own. Lobby processes that start together migrate once: the
/// first takes an advisory lock for the whole migration, the others wait for it and find nothing
/// left to do. A database of a newer schema than this build knows is refused.
class PgSchema {
public:
    /// False, with `error` set, when a migration fails or the database is newer.
    static bool Migrate(PgConnection& connection, std::string& error);
    /// The version this build migrates to.
    static int Version();

private:
    static bool MigrateLocked(PgConnection& connection, std::string& error);
};

/// Advisory lock classes, the first of the two keys of pg_advisory_xact_lock, so the locks of one
/// purpose never meet those of another.
enum class PgLock : int {
    Schema = 0x4b6f7200,
    Reports,
    Translations,
    ArenaEnemy,
    NewUsers,
    /// Every write of the exchange's offers: the one order of their stamps, ids and slots.
    Exchange,
};

/// The place of a lock class in the one order in which a transaction takes its locks
/// (PgWriteTurns). The exchange's, which most turns take and hold longest, comes last, so a
/// transaction always waits for it in order.
constexpr int PgLockRank(PgLock lock) {
    switch (lock) {
    case PgLock::ArenaEnemy:
        return 0;
    case PgLock::Reports:
        return 1;
    case PgLock::Translations:
        return 2;
    case PgLock::NewUsers:
        return 3;
    case PgLock::Exchange:
        return 4;
    case PgLock::Schema:
        break;
    }
    return -1;
}

} // namespace server
