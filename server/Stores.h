#pragma once
// Every feature's store over the lobby's database, whichever database that is.

#include "server/WriteTurns.h"
#include "server/arena/ArenaStore.h"
#include "server/exchange/ExchangeStore.h"
#include "server/login/UserStore.h"
#include "server/reports/ReportStore.h"
#include "server/translations/TranslationStore.h"

#include <memory>
#include <string>

namespace server {

class LobbyServer;

/// The stores of one database: the embedded SQLite file of one server, or a PostgreSQL database
/// that several lobby processes share.
class Stores {
public:
    virtual ~Stores() = default;

    virtual UserStore& Users() = 0;
    virtual ExchangeStore& Exchange() = 0;
    virtual ArenaStore& Arena() = 0;
    virtual ReportStore& Reports() = 0;
    virtual TranslationStore& Translations() = 0;
    /// The turns that group the stores' writes into commits.
    virtual WriteTurns& Turns() = 0;

    /// Starts what a server that runs for long needs of its database beside its requests (the
    /// SQLite file's checkpoints on a thread of their own), if anything; false, with `error` set,
    /// when that cannot start. Once, before the server runs.
    virtual bool StartBackgroundWork(std::string& error) = 0;
    /// Gives `server` the work the stores do between requests (following other processes' writes,
    /// reconnecting to the database), if any.
    virtual void Attach(LobbyServer& server) = 0;
};

} // namespace server
