#pragma once
// The lobby's one SQLite database file, shared by every feature's store.

#include "server/Statement.h"
#include "server/StoreResult.h"

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;

namespace server {

/// The connection to the database file: opened in WAL mode and brought to the newest schema on
/// open, with the migrations of every feature in one list. A new file, and with it its -wal and
/// -shm files, is readable by its owner only. Owns the connection and closes it on
/// destruction; the stores that prepared statements on it must be gone by then. One thread uses
/// it at a time.
///
/// It expects to be the only server on its file (one server per database), so the stores may keep
/// what every request reads in memory. The operator's commands may open the file beside a running
/// server; they change only what no store keeps in memory (a translation's hidden flag), and the
/// busy timeout lets each side wait out the other's short write.
class Database {
public:
    /// Opens (creating when missing) and migrates the database at `path`; on failure returns null
    /// and sets `error`. A database of a newer schema than this build knows is refused.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// A statement on this connection; on failure null, with `error` saying why.
    std::unique_ptr<Statement> Prepare(const char* sql, std::string& error);
    /// Rows the last finished INSERT, UPDATE or DELETE changed.
    int Changes() const;
    /// `what` followed by the connection's last error message, for a store's error text.
    std::string Describe(const char* what) const;
    /// The connection's last failure as a store reports it: `what` and why, Full when the file
    /// could not grow.
    StoreError Failure(const char* what) const;
    /// Keeps the file from growing past `bytes` (0: as large as the disk allows): a write that
    /// would need more room fails as Full, while reads, and writes into room the file has, go on.
    /// A file already larger stays as it is and does not grow.
    bool LimitSize(std::uint64_t bytes, std::string& error);

    /// The schema version this build migrates to (`PRAGMA user_version`).
    static int SchemaVersion();

private:
    explicit Database(sqlite3* db) : mDb(db) {}
    bool Configure(std::string& error);
    bool Migrate(std::string& error);
    bool Exec(const char* sql, std::string& error);

    sqlite3* mDb;
};

} // namespace server
