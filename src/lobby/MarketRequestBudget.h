#pragma once
// How many exchange requests the app may send now: a budget that refills at a steady rate up to a
// small reserve, counted on the time its caller passes (real time in the app), so that browsing
// stays well within the lobby server's own per-peer limit (protocol::AppRequestsPerSecond against
// protocol::ServerRequestsPerSecond). The list walks wait for room; a request the player asked
// for is sent at once and counted all the same. Main thread only.
#include "protocol/BuildConstants.h"

#include <QtGlobal>

class MarketRequestBudget {
public:
    /// `perSecond` 0 or less: no limit (a benchmark against a server without one).
    explicit MarketRequestBudget(double perSecond = protocol::AppRequestsPerSecond,
                                 double burst = protocol::AppRequestBurst);

    /// Whether a request may go out at `nowMs`.
    bool HasRoom(qint64 nowMs);
    /// Counts a request sent at `nowMs`; one that could not wait may leave the budget owing.
    void Spend(qint64 nowMs);

private:
    /// Adds what the time since the last look earned; after a clock that went back, it earns from
    /// the new reading on.
    void Refill(qint64 nowMs);

    double mPerMs;
    double mBurst;
    double mRoom;
    qint64 mLastMs = 0;
};
