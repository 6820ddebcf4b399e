#pragma once
// Every feature's store over the one database file.

#include "server/Database.h"
#include "server/Stores.h"
#include "server/arena/SqliteArenaStore.h"
#include "server/exchange/SqliteExchangeStore.h"
#include "server/login/SqliteUserStore.h"
#include "server/reports/SqliteReportStore.h"
#include "server/translations/SqliteTranslationStore.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server {

/// Opens the database and creates each feature's store on it; owns them all, and closes the
/// database after its stores are gone.
class SqliteStores final : public Stores {
public:
    /// Null, with `error` set, when the database cannot be opened or migrated or a store cannot
    /// be created on it. The file does not grow past `maxBytes` (0: as the disk allows).
    static std::unique_ptr<SqliteStores> Open(const std::string& path, std::uint64_t maxBytes,
                                              std::string& error);

    UserStore& Users() override { return *mUsers; }
    ExchangeStore& Exchange() override { return *mExchange; }
    ArenaStore& Arena() override { return *mArena; }
    ReportStore& Reports() override { return *mReports; }
    TranslationStore& Translations() override { return *mTranslations; }
    /// Each turn is one transaction of the file (Database).
    WriteTurns& Turns() override { return *mDatabase; }
    /// Checkpoints the file's log on a thread of its own from now on (Database), as a server that
    /// writes all the time needs.
    bool StartBackgroundWork(std::string& error) override {
        return mDatabase->CheckpointInBackground(error);
    }
    /// Nothing: the server is its file's only writer, and the file does not go away.
    void Attach(LobbyServer&) override {}

private:
    SqliteStores() = default;

    // Declared first, destroyed last.
    std::unique_ptr<Database> mDatabase;
    std::unique_ptr<SqliteUserStore> mUsers;
    std::unique_ptr<SqliteExchangeStore> mExchange;
    std::unique_ptr<SqliteArenaStore> mArena;
    std::unique_ptr<SqliteReportStore> mReports;
    std::unique_ptr<SqliteTranslationStore> mTranslations;
};

} // namespace server
