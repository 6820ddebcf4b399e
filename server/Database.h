#pragma once
// The lobby's one SQLite database file, shared by every feature's store.

#include "server/Statement.h"
#include "server/StoreResult.h"
#include "server/WalCheckpointer.h"
#include "server/WriteTurns.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

/// The connection to the database file: opened in WAL mode and brought to the newest schema on
/// open, with the migrations of every feature in one list. A new file, and with it its -wal and
/// -shm files, is readable by its owner only. Owns the connection and closes it on
/// destruction; the stores that prepared statements on it must be gone by then. One thread uses
/// it at a time.
///
/// Its turns (WriteTurns) are one transaction, begun (IMMEDIATE) by the turn's first statement,
/// so a turn that touches nothing costs nothing and one that does takes the file's locks once.
/// Each store write is a unit (`Atomically`): its own transaction outside a turn, a savepoint of
/// the turn's transaction inside one, so a unit that fails is undone alone. What the stores keep in
/// memory follows: a store that changed its memory after a unit registers how to change it back
/// (`OnUndo`), which runs when the turn's commit fails.
///
/// It expects to be the only server on its file (one server per database), so the stores may keep
/// what every request reads in memory. The operator's commands may open the file beside a running
/// server; they change only what no store keeps in memory (a translation's hidden flag), and the
/// busy timeout lets each side wait out the other's short write.
class Database final : public WriteTurns, private StatementGate {
public:
    /// Opens (creating when missing) and migrates the database at `path`; on failure returns null
    /// and sets `error`. A database of a newer schema than this build knows is refused.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
    ~Database() override;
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

    /// From now on the log is checkpointed on a thread of its own (WalCheckpointer) instead of
    /// inside the commit that fills it, and `Upkeep` keeps its size bounded. For the server, which
    /// writes all the time; a short-lived user of the file leaves it to SQLite.
    bool CheckpointInBackground(std::string& error);

    /// Runs `writes` (which give their failure, if any) as one unit: all or nothing, committed
    /// before it returns outside a turn, kept in the turn's transaction inside one. The failure,
    /// with the unit undone, when one of them fails.
    template <typename Writes>
    std::optional<StoreError> Atomically(const char* what, Writes writes) {
        if (!OpenUnit()) {
            return Failure(what);
        }
        std::optional<StoreError> failed = writes();
        if (!failed && !CloseUnit()) {
            failed = Failure(what);
        }
        if (failed) {
            UndoUnit();
        }
        return failed;
    }
    /// Inside a turn, `undo` changes a store's memory back to what it was before its last unit;
    /// it runs, the latest first, when the turn's commit fails. Outside a turn it is dropped: the
    /// unit is committed.
    void OnUndo(std::function<void()> undo);

    void Begin() override;
    bool Wrote() const override { return mWrote; }
    StoreStatus Commit() override;
    void Upkeep() override;

    /// The schema version this build migrates to (`PRAGMA user_version`).
    static int SchemaVersion();

private:
    enum class Turn {
        None,    ///< outside a turn: every unit commits alone
        Pending, ///< a turn whose transaction the next statement begins
        Open,    ///< a turn with its transaction open
        Lost,    ///< a turn whose transaction a failure rolled back after it wrote
    };

    explicit Database(sqlite3* db) : mDb(db) {}
    bool Enter() override;
    void Failed() override;
    bool OpenUnit();
    bool CloseUnit();
    void UndoUnit();
    /// Runs one of the database's own statements to its end.
    static bool Run(Statement& statement);
    /// Changes the stores' memory back, the latest change first.
    void RunUndo();
    static int OnWalCommit(void* database, sqlite3* db, const char* name, int frames);
    bool Configure(std::string& error);
    bool Migrate(std::string& error);
    bool Exec(const char* sql, std::string& error);

    sqlite3* mDb;
    /// Statements of the turns and units, which pass no gate.
    std::unique_ptr<Statement> mBegin;
    std::unique_ptr<Statement> mCommit;
    std::unique_ptr<Statement> mRollback;
    std::unique_ptr<Statement> mSavepoint;
    std::unique_ptr<Statement> mRelease;
    std::unique_ptr<Statement> mRollbackTo;
    Turn mTurn = Turn::None;
    bool mWrote = false;
    /// Why a lost turn was lost.
    StoreError mLost;
    std::vector<std::function<void()>> mUndo;
    std::unique_ptr<WalCheckpointer> mCheckpointer;
    /// Frames in the log after the last commit, and the count at which `Upkeep` next waits for a
    /// checkpoint.
    int mWalFrames = 0;
    int mCatchUpAt = 0;
};

} // namespace server
