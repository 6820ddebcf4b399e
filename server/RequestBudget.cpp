/*
 * Serves a request while tokens and reply room last, and otherwise picks how to refuse it from the
 * timing of earlier refusals.
 */
#include "server/RequestBudget.h"

namespace server {

RequestBudget::Decision RequestBudget::Take(std::int64_t nowMs, bool replyRoom) {
    // A full reply queue refuses before the budget is asked, so it spends no token.
    if (replyRoom && mLimiter.Allow(nowMs)) {
        return {};
    }
    return Refuse(nowMs, replyRoom);
}

RequestBudget::Decision RequestBudget::Refuse(std::int64_t nowMs, bool replyRoom) {
    // Refusals at 0, 900 and 1800 ms form one spell; the next at 2800 starts another.
    if (!mSpellStartMs || nowMs - mLastRefusalMs >= SpellGapMs) {
        mSpellStartMs = nowMs;
        mRefusedInSpell = 0;
    }
    mLastRefusalMs = nowMs;
    ++mRefusedInSpell;

    Decision decision{Verdict::Refuse, 0};
    ++mUnlogged;
    if (!mLastLogMs || nowMs - *mLastLogMs >= LogIntervalMs) {
        decision.refusalsToLog = mUnlogged;
        mUnlogged = 0;
        mLastLogMs = nowMs;
    }
    // Tested first, so a spell that has lasted too long disconnects even a peer with a full reply
    // queue.
    if (nowMs - *mSpellStartMs >= mMaxBusyMs) {
        decision.verdict = Verdict::Disconnect;
    } else if (replyRoom && (!mLastBusyMs || nowMs - *mLastBusyMs >= BusyIntervalMs)) {
        decision.verdict = Verdict::RefuseWithBusy;
        mLastBusyMs = nowMs;
    }
    return decision;
}

} // namespace server
