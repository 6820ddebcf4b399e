#pragma once
// Moving a lobby's data from its SQLite file into a PostgreSQL database.

#include "server/Logger.h"
#include "server/StoreResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

/// How many rows of one table a copy moved.
struct CopiedRows {
    std::string table;
    std::int64_t rows = 0;
};

/// Copies everything a SQLite lobby database holds into an empty PostgreSQL one, in one
/// transaction: all of it or nothing. The users keep their ids, slots and login tokens (so every
/// device and reconnect token goes on working), the offers their slots, unique ids, stamps and
/// times, the exchange its newest stamp and highest unique id, and votes, reports, corrections and
/// translations their ids; what either database gives next continues above the copied values. A
/// database that already holds any of it is refused, so two communities' ids never mix. The SQLite
/// file is read in one snapshot (a server may still run on it, but what it writes after that is
/// not copied) and brought to this build's schema first, as a server starting on it would.
class SqliteToPostgres {
public:
    /// The rows copied per table; on failure why, with nothing written. `logger` hears of a lost
    /// database connection.
    static StoreResult<std::vector<CopiedRows>> Copy(const std::string& sqlitePath,
                                                     const std::string& conninfo, Logger* logger);
};

} // namespace server
