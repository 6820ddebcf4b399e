#pragma once
// The exchange's state in the lobby's SQLite database.

#include "server/Database.h"
#include "server/exchange/ExchangeStore.h"

#include <memory>

namespace server {

/// The exchange in its tables. The newest update stamp, asked for by every poll of every app, is
/// read once at creation and then kept in memory, since each query would cost a file lock and
/// unlock; that holds because the server is its file's only writer. The database must outlive it.
class SqliteExchangeStore final : public ExchangeStore {
public:
    /// Prepares the statements and reads the stamp; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteExchangeStore> Create(Database& database, std::string& error);

    std::optional<std::int32_t> NewestUpdateStamp() override;
    bool RecordUpdateStamp(std::int32_t stamp) override;
    const std::string& LastError() const override { return mLastError; }

private:
    explicit SqliteExchangeStore(Database& database) : mDatabase(database) {}
    bool LoadNewestStamp(std::string& error);

    Database& mDatabase;
    std::unique_ptr<Statement> mRaiseStamp;
    std::int32_t mNewestStamp = -1;
    std::string mLastError;
};

} // namespace server
