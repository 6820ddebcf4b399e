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
};

} // namespace server
