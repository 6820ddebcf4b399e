#pragma once
// What the server does with one peer's requests while its budget is spent.

#include "server/RateLimiter.h"

#include <cstdint>
#include <optional>

namespace server {

/// A peer's request budget (a RateLimiter) and the rules for a peer that overdraws it. The caller
/// passes the time (milliseconds of a steady clock), so any clock serves.
///
/// A request within the budget is served. One over it, or one that finds the peer's queue of
/// unsent replies full, is refused: with `ServerIsBusy` at most once a second (never into a full
/// queue), otherwise without a word. Refusals form a spell until a second passes without one; a
/// spell that has lasted `maxBusyMs` ends in a disconnect. A log line is due at the first refusal
/// and then at most once a minute, each reporting the refusals since the line before.
class RequestBudget {
public:
    enum class Verdict { Serve, Refuse, RefuseWithBusy, Disconnect };
    struct Decision {
        Verdict verdict = Verdict::Serve;
        /// Refusals for a log line due now; 0 when none is due.
        std::uint64_t refusalsToLog = 0;
    };

    RequestBudget(double perSecond, double burst, std::int64_t maxBusyMs)
        : mLimiter(perSecond, burst), mMaxBusyMs(maxBusyMs) {}

    /// Takes one request. `replyRoom` false: the peer's unsent replies are at their bound.
    Decision Take(std::int64_t nowMs, bool replyRoom);
    /// Requests refused in the current spell (or the last one).
    std::uint64_t RefusedInSpell() const { return mRefusedInSpell; }

private:
    static constexpr std::int64_t SpellGapMs = 1000;
    static constexpr std::int64_t BusyIntervalMs = 1000;
    static constexpr std::int64_t LogIntervalMs = 60000;

    Decision Refuse(std::int64_t nowMs, bool replyRoom);

    RateLimiter mLimiter;
    std::int64_t mMaxBusyMs;
    std::optional<std::int64_t> mSpellStartMs;
    std::int64_t mLastRefusalMs = 0;
    std::uint64_t mRefusedInSpell = 0;
    std::optional<std::int64_t> mLastBusyMs;
    std::optional<std::int64_t> mLastLogMs;
    std::uint64_t mUnlogged = 0;
};

} // namespace server
