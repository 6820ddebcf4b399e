/*
 * Chooses the backend from the form of `databasePath` alone; the size cap reaches only the SQLite
 * stores, the logger only the PostgreSQL ones.
 */
#include "server/OpenStores.h"

#include "server/SqliteStores.h"
#include "server/postgres/PgStores.h"

namespace server {

std::unique_ptr<Stores> OpenStores(const ServerConfig& config, Logger* logger, std::string& error) {
    if (PgConnection::IsConnectionString(config.databasePath)) {
        return PgStores::Open(config.databasePath, logger, error);
    }
    return SqliteStores::Open(config.databasePath, config.maxDatabaseBytes, error);
}

} // namespace server
