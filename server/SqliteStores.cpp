/*
 * Opens the database, builds the stores on it one after another, and hands the whole set over only
 * when each step has succeeded.
 */
#include "server/SqliteStores.h"

namespace server {

std::unique_ptr<SqliteStores> SqliteStores::Open(const std::string& path, std::uint64_t maxBytes,
                                                 std::string& error) {
    std::unique_ptr<SqliteStores> stores(new SqliteStores());
    stores->mDatabase = Database::Open(path, error);
    if (!stores->mDatabase || !stores->mDatabase->LimitSize(maxBytes, error)) {
        return nullptr;
    }
    stores->mUsers = SqliteUserStore::Create(*stores->mDatabase, error);
    // Each store is created only if the one before it was, so no later Create runs after a
    // failure, and the null carries down to the last pointer, the only one tested below.
    stores->mExchange =
        stores->mUsers ? SqliteExchangeStore::Create(*stores->mDatabase, error) : nullptr;
    stores->mArena =
        stores->mExchange ? SqliteArenaStore::Create(*stores->mDatabase, error) : nullptr;
    stores->mReports =
        stores->mArena ? SqliteReportStore::Create(*stores->mDatabase, error) : nullptr;
    stores->mTranslations =
        stores->mReports ? SqliteTranslationStore::Create(*stores->mDatabase, error) : nullptr;
    if (!stores->mTranslations) {
        error = "database " + path + ": " + error;
        return nullptr;
    }
    return stores;
}

} // namespace server
