#pragma once
// The seam through which the server loop groups the writes of one turn of requests into one commit.

#include "server/StoreResult.h"

namespace server {

/// Groups the writes of every store on one database into turns, so a turn of many requests costs
/// one commit instead of one each.
///
/// Between `Begin` and `Commit`, every write of every store joins the turn's one transaction
/// instead of committing alone, and the stores' reads (from the database and from memory) see the
/// turn's writes. A write that fails inside a turn fails alone, as outside one: its call says so,
/// it changes nothing, and the turn's other writes stay. `Commit` makes the turn's writes durable
/// together. When that fails, or when a failure inside the turn cost the database the whole
/// transaction, nothing the turn wrote is kept, neither in the database nor in what the stores
/// keep in memory (indexes, counts), and `Commit` says why: the caller then serves the turn's
/// requests again, from the first one that wrote, without a turn. So a reply sent after `Commit`
/// succeeded never announces what a crash could lose, and no reply announces what was undone.
///
/// Outside a turn every write is committed before its call returns, as each store's interface
/// says. Calls come from the thread that calls the stores.
class WriteTurns {
public:
    virtual ~WriteTurns() = default;

    /// Starts a turn. Nothing is written yet: a turn in which no store touches the database costs
    /// nothing.
    virtual void Begin() = 0;
    /// Whether a write of the current turn succeeded: from the request that made this true on, the
    /// turn's requests may have seen what a failing `Commit` undoes.
    virtual bool Wrote() const = 0;
    /// Whether the turn should end before more requests join it: its transaction has held what
    /// other processes' writes wait for long enough. The caller then commits it and serves the
    /// requests that are left in the next turn.
    virtual bool Due() const { return false; }
    /// Ends the turn, committing what it wrote.
    virtual StoreStatus Commit() = 0;
    /// Work the database does where no request waits for it (a checkpoint of its log, ...): the
    /// caller calls it between turns, once the replies of the last one went out.
    virtual void Upkeep() = 0;
};

} // namespace server
