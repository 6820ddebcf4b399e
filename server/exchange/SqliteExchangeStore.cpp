#include "server/exchange/SqliteExchangeStore.h"

#include <algorithm>
#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteExchangeStore> SqliteExchangeStore::Create(Database& database,
                                                                 std::string& error) {
    std::unique_ptr<SqliteExchangeStore> store(new SqliteExchangeStore(database));
    store->mRaiseStamp =
        database.Prepare("INSERT INTO exchange_state (id, newest_update_time) VALUES (1, ?1) "
                         "ON CONFLICT (id) DO UPDATE SET newest_update_time = "
                         "MAX(newest_update_time, excluded.newest_update_time)",
                         error);
    if (!store->mRaiseStamp || !store->LoadNewestStamp(error)) {
        return nullptr;
    }
    return store;
}

bool SqliteExchangeStore::LoadNewestStamp(std::string& error) {
    const auto query =
        mDatabase.Prepare("SELECT newest_update_time FROM exchange_state WHERE id = 1", error);
    switch (query ? query->Step() : SQLITE_ERROR) {
    case SQLITE_ROW:
        mNewestStamp = query->Int(0);
        return true;
    case SQLITE_DONE:
        mNewestStamp = -1;
        return true;
    default:
        error = mDatabase.Describe("cannot read the exchange time");
        return false;
    }
}

std::optional<std::int32_t> SqliteExchangeStore::NewestUpdateStamp() {
    mLastError.clear();
    return mNewestStamp;
}

bool SqliteExchangeStore::RecordUpdateStamp(std::int32_t stamp) {
    mLastError.clear();
    const Statement::Use use(*mRaiseStamp);
    mRaiseStamp->Bind(1, stamp);
    if (mRaiseStamp->Step() != SQLITE_DONE) {
        mLastError = mDatabase.Describe("cannot record exchange time");
        return false;
    }
    mNewestStamp = std::max(mNewestStamp, stamp);
    return true;
}

} // namespace server
