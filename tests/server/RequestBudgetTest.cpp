/*
 * Replays timed request sequences against a budget and checks, step by step, the verdict and the
 * number of refusals due for the log. Each sequence gets a fresh budget, and its steps must run in
 * order because a verdict depends on the tokens, refusals and log lines that earlier steps left
 * behind.
 */
#include "server/RequestBudget.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using server::RequestBudget;
using Verdict = RequestBudget::Verdict;

struct Step {
    std::int64_t atMs;
    Verdict verdict;
    // Refusals since the last log line, or 0 when no line is due. After the line at 1 ms, the
    // refusals at 2, 3 and 60003 ms come out as one count of 3.
    std::uint64_t refusalsToLog = 0;
    // Without room, even a first refusal is a plain Refuse. It takes no token: both requests after
    // it are served.
    bool replyRoom = true;
};

struct BudgetCase {
    const char* name;
    std::vector<Step> steps;
};

// A spell over budget starts at its first refusal, and served requests in between do not end it:
// refusals from 100 ms on lead to Disconnect at 3100. A quiet second does end it: when the refusal
// after 100 comes at 2100, the new spell runs to 5100, and 5099 is still too early.
TEST(RequestBudget, RefusesOverTheBudgetAndDisconnectsAPeerThatStaysThere) {
    // 1 request a second, 2 at once, disconnected after 3 s over budget.
    const BudgetCase cases[] = {
        {"WithinTheBurst", {{0, Verdict::Serve}, {0, Verdict::Serve}}},
        {"BusyOnceASecond",
         {{0, Verdict::Serve},
          {0, Verdict::Serve},
          {10, Verdict::RefuseWithBusy, 1},
          {20, Verdict::Refuse},
          {1000, Verdict::Serve},
          {1009, Verdict::Refuse},
          {1010, Verdict::RefuseWithBusy}}},
        {"AFullReplyQueueRefusesWithoutBusy",
         {{0, Verdict::Refuse, 1, false}, {5, Verdict::Serve}, {6, Verdict::Serve}}},
        {"ThreeSecondsOverBudgetDisconnect",
         {{0, Verdict::Serve},
          {0, Verdict::Serve},
          {100, Verdict::RefuseWithBusy, 1},
          {600, Verdict::Refuse},
          {1000, Verdict::Serve},
          {1100, Verdict::RefuseWithBusy},
          {1600, Verdict::Refuse},
          {2000, Verdict::Serve},
          {2100, Verdict::RefuseWithBusy},
          {2600, Verdict::Refuse},
          {3000, Verdict::Serve},
          {3100, Verdict::Disconnect}}},
        {"AQuietSecondEndsTheSpell",
         {{0, Verdict::Serve},
          {0, Verdict::Serve},
          {100, Verdict::RefuseWithBusy, 1},
          {1000, Verdict::Serve},
          {2000, Verdict::Serve},
          {2100, Verdict::RefuseWithBusy},
          {2600, Verdict::Refuse},
          {3000, Verdict::Serve},
          {3100, Verdict::RefuseWithBusy},
          {3600, Verdict::Refuse},
          {4000, Verdict::Serve},
          {4100, Verdict::RefuseWithBusy},
          {4600, Verdict::Refuse},
          {5000, Verdict::Serve},
          {5099, Verdict::Refuse},
          {5100, Verdict::Disconnect}}},
        {"LogLinesOnceAMinuteWithTheCount",
         {{0, Verdict::Serve},
          {0, Verdict::Serve},
          {1, Verdict::RefuseWithBusy, 1},
          {2, Verdict::Refuse},
          {3, Verdict::Refuse},
          {60001, Verdict::Serve},
          {60002, Verdict::Serve},
          {60003, Verdict::RefuseWithBusy, 3}}},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequestBudget budget(1, 2, 3000);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.atMs);
            const RequestBudget::Decision decision = budget.Take(step.atMs, step.replyRoom);
            EXPECT_EQ(decision.verdict, step.verdict);
            EXPECT_EQ(decision.refusalsToLog, step.refusalsToLog);
        }
    }
}

} // namespace
