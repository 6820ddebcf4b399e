#pragma once
// The turns of the stores on a PostgreSQL database that several lobby processes share, and the
// locks that keep their rules across those processes.

#include "server/WriteTurns.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/PgSchema.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// How a failure on the database server undoes a unit of a turn (PgWriteTurns).
enum class PgUndo {
    /// Its own savepoint, so it fails alone: for writes that may fail by what the database holds
    /// (a unique key, a check).
    Savepoint,
    /// The turn's loss, its requests served again one by one: for a unit whose statements fail
    /// only when the database does, which so costs no savepoint. A refusal of its check leaves the
    /// locks it took to the turn's end.
    Turn,
};

/// Turns of one transaction each, begun by the turn's first write. Each store write is a unit
/// (`Unit`): a transaction of its own outside a turn, a savepoint of the turn's transaction inside
/// one, so a unit that fails is undone alone (or, for writes that fail only with the database, the
/// turn, PgUndo); a store that changed its memory after a unit
/// registers how to change it back (`OnUndo`), which runs when the turn's commit fails. The
/// transaction's start, the savepoints and the locks are deferred (PgConnection::Defer): they go
/// out with the unit's own statements, and so do the writes whose results nothing reads (`Write`),
/// so a unit costs the round trips of its reads only, and a turn of many writes little more than
/// its commit.
///
/// The rules that hold across processes are kept by advisory locks that a transaction holds to its
/// end (`Lock`): inside a turn, to the turn's commit. So that two turns never wait for each other's
/// locks, a transaction takes its locks in one order (PgLockRank, then the key): it waits only for
/// a lock after every one it holds. One before them is only tried; when another process holds it,
/// the turn gives its transaction up at once, so that nobody waits for it, and is lost: what it
/// wrote, in the database and in memory, is undone, its further writes fail, and `Commit` says so,
/// and the server serves its requests again one by one, each with a transaction and a lock of its
/// own.
class PgWriteTurns final : public WriteTurns {
public:
    /// Prepares the lock statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgWriteTurns> Create(PgConnection& connection, std::string& error);

    /// Runs `writes` (which return a StoreStatus) as one unit: all or nothing, committed before it
    /// returns outside a turn, kept in the turn's transaction inside one. Their failure, with the
    /// unit undone, when they fail.
    template <typename Writes>
    StoreStatus Unit(const char* what, Writes writes, PgUndo undo = PgUndo::Savepoint) {
        if (StoreStatus opened = OpenUnit(what, undo); !opened) {
            return opened;
        }
        StoreStatus done = writes();
        return done ? CloseUnit(what) : UndoUnit(std::move(done.Error()));
    }
    /// Sends a write of the unit under way (`statement` with `params`) with the next statement
    /// that runs instead of waiting for it: for a write whose result nothing reads. Outside a turn
    /// it goes out with the unit's commit, which fails when it does; inside a turn its failure
    /// loses the turn, whose requests are then served again one by one, each write failing alone.
    void Write(const PgStatement& statement, PgParams params) {
        mConnection.DeferWrite(statement, std::move(params));
    }
    /// Takes the lock (`lockClass`, `key`) for the transaction of the unit under way, with the
    /// unit's next statement; the lock goes with that transaction. The unit fails when the turn
    /// had to give up its transaction for it.
    void Lock(PgLock lockClass, std::int32_t key);
    /// Once the unit's locks are its own: a lock only tried may have been refused, and then the
    /// unit's writes must not go out at all (the turn is lost, as `Lock` says). Reads before it
    /// are only wasted.
    StoreStatus Settle(const char* what);
    /// Whether the transaction under way holds that lock already.
    bool Holds(PgLock lockClass, std::int32_t key) const;
    /// Inside a turn, `undo` changes a store's memory back to what it was before its last unit;
    /// it runs, the latest first, when the turn's commit fails. Outside a turn it is dropped: the
    /// unit is committed.
    void OnUndo(std::function<void()> undo);

    void Begin() override;
    bool Wrote() const override { return mWrote; }
    /// Once the turn's transaction has held a lock for a short while (from the end of the first
    /// unit that took one): other processes' turns wait for it, so none waits for long.
    bool Due() const override;
    StoreStatus Commit() override;
    /// Nothing: PostgreSQL's server does its own upkeep.
    void Upkeep() override {}

private:
    enum class Turn {
        None,    ///< outside a turn: every unit commits alone
        Pending, ///< a turn whose transaction its first unit begins
        Open,    ///< a turn with its transaction begun
        Lost,    ///< a turn whose transaction was given up after it wrote
    };
    /// A lock in the order in which a transaction takes them.
    struct Held {
        int rank;
        std::int32_t key;
        auto operator<=>(const Held&) const = default;
    };

    PgWriteTurns(PgConnection& connection, const PgStatement& take, const PgStatement& tryTake)
        : mConnection(connection), mTake(take), mTry(tryTake) {}
    StoreStatus OpenUnit(const char* what, PgUndo undo);
    StoreStatus CloseUnit(const char* what);
    StoreStatus UndoUnit(StoreError error);
    /// Ends the turn's transaction on the server, keeping nothing of it.
    void RollBack();
    /// Gives the turn's transaction up after it wrote: the turn is lost, for `why`.
    void Lose(StoreError why);
    void EndTurn();

    PgConnection& mConnection;
    const PgStatement& mTake;
    const PgStatement& mTry;
    Turn mTurn = Turn::None;
    bool mWrote = false;
    /// Why a lost turn was lost.
    StoreError mLost;
    std::vector<std::function<void()>> mUndo;
    /// The locks the transaction under way holds, in the order taken (so rising), and whether and
    /// since when (steady time) a unit of the turn that holds one ended.
    std::vector<Held> mHeld;
    bool mHolding = false;
    std::chrono::steady_clock::time_point mHeldSince;
    PgUndo mUnitUndo = PgUndo::Savepoint;
    /// A lock the unit under way tries, and the try's answer once it came.
    bool mTrying = false;
    PgResult mTried;
    /// At the start of the unit under way: the locks held, the statements deferred, the runs.
    std::vector<Held> mHeldAtUnit;
    std::size_t mDeferredAtUnit = 0;
    std::uint64_t mRunsAtUnit = 0;
};

} // namespace server
