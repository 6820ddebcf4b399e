/*
 * Opens the shared connection, builds the stores on it in dependency order, and then keeps the
 * exchange current through two callbacks on the server. The socket's callback reacts to notices;
 * the periodic one restores a lost connection and repeats a catch-up still owed.
 */
#include "server/postgres/PgStores.h"

#include "server/LobbyServer.h"
#include "server/postgres/PgSchema.h"

#include <chrono>

namespace server {

namespace {

/// How often a lost connection is looked after (its own pause grows beyond this).
constexpr std::int64_t MendEveryMs = 100;

std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::unique_ptr<PgStores> PgStores::Open(const std::string& conninfo, Logger* logger,
                                         std::string& error) {
    std::unique_ptr<PgStores> stores(new PgStores());
    stores->mConnection = PgConnection::Open(conninfo, logger, error);
    if (!stores->mConnection) {
        return nullptr;
    }
    const std::string where = stores->mConnection->Describe();
    PgConnection& connection = *stores->mConnection;
    // The chain stops at the first failure, so `error` tells of that step. Migration precedes the
    // stores that need its tables, and the turns must exist before a store dereferences them.
    const bool ready =
        PgSchema::Migrate(connection, error) && connection.Listen("korvana_offers", error) &&
        (stores->mTurns = PgWriteTurns::Create(connection, error)) &&
        (stores->mUsers = PgUserStore::Create(connection, *stores->mTurns, error)) &&
        (stores->mExchange = PgExchangeStore::Create(connection, *stores->mTurns, error)) &&
        (stores->mArena = PgArenaStore::Create(connection, *stores->mTurns, error)) &&
        (stores->mReports = PgReportStore::Create(connection, *stores->mTurns, error)) &&
        (stores->mTranslations = PgTranslationStore::Create(connection, *stores->mTurns, error));
    if (!ready) {
        error = where + ": " + error;
        return nullptr;
    }
    return stores;
}

void PgStores::Attach(LobbyServer& server) {
    // The socket is asked for through a function because a reconnect replaces it, and it is -1
    // while disconnected.
    server.Watch([this] { return mConnection->Socket(); }, [this] { OnNotice(); });
    server.Periodic().Add(MendEveryMs, [this] { Mend(SteadyMilliseconds()); });
}

void PgStores::OnNotice() {
    if (mConnection->TakeNotifications() > 0) {
        [[maybe_unused]] const auto followed = mExchange->CatchUp();
    }
}

void PgStores::Mend(std::int64_t nowMs) {
    // PostgreSQL does not keep notifications for a session that is gone, so writes made during the
    // outage must be assumed missed.
    if (mConnection->Reconnect(nowMs)) {
        mExchange->MarkBehind();
    }
    // Tested apart from the reconnect, so an exchange still behind is tried again on the next
    // tick.
    if (mConnection->Connected() && mExchange->Behind()) {
        [[maybe_unused]] const auto followed = mExchange->CatchUp();
    }
}

} // namespace server
