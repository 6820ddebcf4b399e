#pragma once
// The turns of the stores on a PostgreSQL database that several lobby processes share.

#include "server/WriteTurns.h"

namespace server {

/// Turns in which every write commits on its own, before its store's call returns, as outside a
/// turn: the server still sends a turn's replies only after the turn, so each one follows the
/// commit that holds its write. Nothing is grouped, and nothing a turn wrote is ever undone, so
/// `Commit` always succeeds and no request is served again.
///
/// Writes are not held open for a whole turn because each takes an advisory lock that every other
/// process's writes of its kind wait for (PgLockedWrite): held to the turn's end, those locks would
/// make processes wait on each other's turns, and two turns taking two of them in a different order
/// would deadlock one another.
class PgWriteTurns final : public WriteTurns {
public:
    void Begin() override {}
    bool Wrote() const override { return false; }
    StoreStatus Commit() override { return Done{}; }
    /// Nothing: PostgreSQL's server does its own upkeep.
    void Upkeep() override {}
};

} // namespace server
