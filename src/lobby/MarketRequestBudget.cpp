/*
 * A token bucket: Refill earns room for elapsed time up to the burst, HasRoom looks for one whole
 * token, and Spend takes one unasked, even below zero.
 */
#include "lobby/MarketRequestBudget.h"

#include <algorithm>

MarketRequestBudget::MarketRequestBudget(double perSecond, double burst)
    : mPerMs(perSecond / 1000.0), mBurst(burst), mRoom(burst) {}

void MarketRequestBudget::Refill(qint64 nowMs) {
    if (nowMs > mLastMs) {
        mRoom = std::min(mBurst, mRoom + static_cast<double>(nowMs - mLastMs) * mPerMs);
    }
    // Also set after a backward step, or nothing would be earned until the old reading was passed.
    mLastMs = nowMs;
}

bool MarketRequestBudget::HasRoom(qint64 nowMs) {
    if (mPerMs <= 0) {
        return true;
    }
    Refill(nowMs);
    return mRoom >= 1.0;
}

void MarketRequestBudget::Spend(qint64 nowMs) {
    Refill(nowMs);
    mRoom -= 1.0;
}
