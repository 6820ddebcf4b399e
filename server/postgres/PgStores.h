#pragma once
// Every feature's store over a PostgreSQL database that several lobby processes share.

#include "server/Stores.h"
#include "server/arena/PgArenaStore.h"
#include "server/exchange/PgExchangeStore.h"
#include "server/login/PgUserStore.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/PgWriteTurns.h"
#include "server/reports/PgReportStore.h"
#include "server/translations/PgTranslationStore.h"

#include <memory>
#include <string>

namespace server {

/// Connects, migrates the schema and creates each feature's store on the one connection; owns them
/// all, and closes the connection after its stores are gone. Attached to a server, it follows the
/// other processes' writes to the exchange as their notices arrive, and reconnects after a lost
/// connection, catching up on what changed meanwhile.
class PgStores final : public Stores {
public:
    /// Null, with `error` set, when the database cannot be reached or migrated or a store cannot
    /// be created on it.
    static std::unique_ptr<PgStores> Open(const std::string& conninfo, Logger* logger,
                                          std::string& error);

    UserStore& Users() override { return *mUsers; }
    ExchangeStore& Exchange() override { return *mExchange; }
    ArenaStore& Arena() override { return *mArena; }
    ReportStore& Reports() override { return *mReports; }
    TranslationStore& Translations() override { return *mTranslations; }
    /// Each turn is one transaction (PgWriteTurns).
    WriteTurns& Turns() override { return *mTurns; }
    /// Nothing: the database's server does its own upkeep.
    bool StartBackgroundWork(std::string&) override { return true; }
    void Attach(LobbyServer& server) override;

    PgConnection& Connection() { return *mConnection; }

private:
    PgStores() = default;
    /// Reads the notices that arrived and follows the exchange when another process wrote it.
    void OnNotice();
    /// Reconnects when the connection is lost and catches up after it.
    void Mend(std::int64_t nowMs);

    // Declared first, destroyed last.
    std::unique_ptr<PgConnection> mConnection;
    std::unique_ptr<PgWriteTurns> mTurns;
    std::unique_ptr<PgUserStore> mUsers;
    std::unique_ptr<PgExchangeStore> mExchange;
    std::unique_ptr<PgArenaStore> mArena;
    std::unique_ptr<PgReportStore> mReports;
    std::unique_ptr<PgTranslationStore> mTranslations;
};

} // namespace server
