#include "server/postgres/PgWriteTurns.h"

#include <algorithm>

namespace server {

namespace {

/// How long a turn's transaction holds locks before the turn ends, so other processes' writes wait
/// about that long at most.
constexpr auto HoldAtMost = std::chrono::microseconds(300);

} // namespace

std::unique_ptr<PgWriteTurns> PgWriteTurns::Create(PgConnection& connection, std::string& error) {
    const PgStatement* take = connection.Prepare("SELECT pg_advisory_xact_lock($1, $2)", error);
    const PgStatement* tryTake =
        connection.Prepare("SELECT pg_try_advisory_xact_lock($1, $2)", error);
    return take && tryTake
               ? std::unique_ptr<PgWriteTurns>(new PgWriteTurns(connection, *take, *tryTake))
               : nullptr;
}

void PgWriteTurns::Begin() {
    mTurn = Turn::Pending;
    mWrote = false;
}

StoreStatus PgWriteTurns::OpenUnit(const char* what, PgUndo undo) {
    switch (mTurn) {
    case Turn::None:
        mHeld.clear();
        mDeferredAtUnit = mConnection.Deferred();
        mConnection.Defer("BEGIN");
        break;
    case Turn::Lost:
        return mLost;
    case Turn::Open:
        // A write of an earlier unit, or a read, failed on the server and aborted the transaction.
        if (mConnection.TakeDeferredWriteFailure() || mConnection.TransactionAborted()) {
            if (mWrote) {
                Lose({StoreError::Kind::Failed,
                      std::string(what) + ": a failure aborted the turn's transaction"});
                return mLost;
            }
            RollBack();
            mTurn = Turn::Pending;
        }
        [[fallthrough]];
    case Turn::Pending:
        mDeferredAtUnit = mConnection.Deferred();
        if (mTurn == Turn::Pending) {
            mConnection.Defer("BEGIN");
            mTurn = Turn::Open;
        }
        if (undo == PgUndo::Savepoint) {
            mConnection.Defer("SAVEPOINT unit");
        }
        break;
    }
    mUnitUndo = undo;
    mHeldAtUnit = mHeld;
    mRunsAtUnit = mConnection.Runs();
    return Done{};
}

StoreStatus PgWriteTurns::CloseUnit(const char* what) {
    if (auto settled = Settle(what); !settled) {
        return settled;
    }
    if (mTurn == Turn::None) {
        StoreStatus committed = mConnection.Exec("COMMIT", what);
        if (!committed) {
            RollBack();
        }
        mHeld.clear();
        return committed;
    }
    if (mUnitUndo == PgUndo::Savepoint) {
        mConnection.Defer("RELEASE SAVEPOINT unit");
    }
    // From the end of the first unit that holds a lock: once the wait for it is over.
    if (!mHeld.empty() && !mHolding) {
        mHolding = true;
        mHeldSince = std::chrono::steady_clock::now();
    }
    mWrote = true;
    return Done{};
}

StoreStatus PgWriteTurns::UndoUnit(StoreError error) {
    const bool sent = mConnection.Runs() != mRunsAtUnit;
    // A refusal may keep the unit's locks: only those it has. Nothing of a unit that sent nothing
    // goes out.
    mTrying = mTrying && sent;
    if (auto settled = Settle("cannot undo a write"); !settled) {
        return error;
    }
    if (mTurn == Turn::Lost) {
        return error;
    }
    if (mTurn == Turn::None) {
        RollBack();
        return error;
    }
    const bool aborted = mConnection.TransactionAborted();
    if (mConnection.TakeDeferredWriteFailure() ||
        (aborted && mUnitUndo == PgUndo::Turn && mWrote)) {
        // What failed is a write this turn had already taken as made, or the unit has no
        // savepoint to fall back to.
        Lose(error);
    } else if (aborted && mUnitUndo == PgUndo::Turn) {
        RollBack();
        mTurn = Turn::Pending;
    } else if (!sent) {
        // Nothing of it went out: not even the transaction's start, when it was the first.
        mConnection.DropDeferred(mDeferredAtUnit);
        mHeld = mHeldAtUnit;
        if (!mConnection.InTransactionBlock() && mConnection.Deferred() == 0) {
            mTurn = Turn::Pending;
        }
    } else if (mUnitUndo == PgUndo::Savepoint) {
        // The locks the unit took go with its savepoint. A failed statement aborted the
        // transaction, which nothing but this may then meet; a refusal only leaves it.
        if (aborted) {
            [[maybe_unused]] const auto back =
                mConnection.Exec("ROLLBACK TO SAVEPOINT unit", "cannot undo a write");
        } else {
            mConnection.Defer("ROLLBACK TO SAVEPOINT unit");
        }
        mConnection.Defer("RELEASE SAVEPOINT unit");
        mHeld = mHeldAtUnit;
    }
    // Else a refusal after the unit's reads, which wrote nothing: its locks stay to the turn's end.
    return error;
}

void PgWriteTurns::Lock(PgLock lockClass, std::int32_t key) {
    const Held lock{PgLockRank(lockClass), key};
    if (Holds(lockClass, key)) {
        return;
    }
    const PgParams params = PgParams().Add(static_cast<std::int32_t>(lockClass)).Add(key);
    if (mHeld.empty() || mHeld.back() < lock) {
        mConnection.Defer(mTake, params);
        mHeld.push_back(lock);
        return;
    }
    // Waiting for it here could close a circle of turns that wait for each other: it is only
    // tried, with the unit's next statement, and the unit ends only once the try says it has it.
    mHeld.insert(std::upper_bound(mHeld.begin(), mHeld.end(), lock), lock);
    mTried = PgResult();
    mTrying = true;
    mConnection.Defer(mTry, params, &mTried);
}

StoreStatus PgWriteTurns::Settle(const char* what) {
    if (!mTrying) {
        return Done{};
    }
    mTrying = false;
    if (auto flushed = mConnection.Flush(what); !flushed) {
        return flushed;
    }
    if (mTried.Ok() && mTried.Rows() == 1 && mTried.Bool(0, 0)) {
        return Done{};
    }
    const StoreError busy{StoreError::Kind::Unavailable,
                          std::string(what) + ": another process holds a lock the turn needs "
                                              "before one it holds"};
    if (mTurn == Turn::None) {
        RollBack();
    } else {
        Lose(busy);
    }
    return busy;
}

bool PgWriteTurns::Due() const {
    return mTurn == Turn::Open && mHolding &&
           std::chrono::steady_clock::now() - mHeldSince >= HoldAtMost;
}

bool PgWriteTurns::Holds(PgLock lockClass, std::int32_t key) const {
    return std::binary_search(mHeld.begin(), mHeld.end(), Held{PgLockRank(lockClass), key});
}

void PgWriteTurns::OnUndo(std::function<void()> undo) {
    if (mTurn != Turn::None) {
        mUndo.push_back(std::move(undo));
    }
}

void PgWriteTurns::RollBack() {
    mConnection.DropDeferred(0);
    if (mConnection.InTransactionBlock()) {
        [[maybe_unused]] const auto ignored = mConnection.Exec("ROLLBACK", "cannot roll back");
    }
    mHeld.clear();
}

void PgWriteTurns::Lose(StoreError why) {
    RollBack();
    mTurn = Turn::Lost;
    mLost = std::move(why);
}

StoreStatus PgWriteTurns::Commit() {
    StoreStatus committed = Done{};
    if (mTurn == Turn::Lost) {
        committed = mLost;
    } else if (mTurn == Turn::Open && !mWrote) {
        // Only reads, or units that failed or were refused: nothing to keep.
        RollBack();
    } else if (mTurn == Turn::Open) {
        committed = mConnection.TransactionAborted()
                        ? StoreStatus(StoreError{StoreError::Kind::Failed,
                                                 "a failure aborted the turn's transaction"})
                        : mConnection.Exec("COMMIT", "cannot commit the turn");
        if (!committed) {
            RollBack();
        }
    }
    if (!committed) {
        for (auto undo = mUndo.rbegin(); undo != mUndo.rend(); ++undo) {
            (*undo)();
        }
    }
    EndTurn();
    return committed;
}

void PgWriteTurns::EndTurn() {
    mTrying = false;
    mHolding = false;
    [[maybe_unused]] const bool failed = mConnection.TakeDeferredWriteFailure();
    mUndo.clear();
    mHeld.clear();
    mTurn = Turn::None;
    mWrote = false;
}

} // namespace server
