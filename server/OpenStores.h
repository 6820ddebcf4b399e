#pragma once
// The lobby's stores over whichever database its settings name.

#include "server/Logger.h"
#include "server/ServerConfig.h"
#include "server/Stores.h"

#include <memory>
#include <string>

namespace server {

/// Opens the stores of `config.databasePath`: a PostgreSQL database when it is a connection string
/// (PgConnection::IsConnectionString), else a SQLite file. Null, with `error` set, on failure.
/// `logger` hears of a lost and a regained database connection.
std::unique_ptr<Stores> OpenStores(const ServerConfig& config, Logger* logger, std::string& error);

} // namespace server
