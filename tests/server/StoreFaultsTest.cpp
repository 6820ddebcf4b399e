// Every store through a failure of the database and the call after it: each call says how it went
// itself, so a failure is never read again as a later call's.
#include "CaseName.h"
#include "InjectedFault.h"
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using server::SqliteStores;
using table_cases::PrintTo;

/// A write of one store; the error it reports, empty when it worked.
using Write = std::string (*)(SqliteStores&, const std::vector<std::int32_t>& users, int attempt);

template <typename Value> std::string WhyOf(const server::StoreResult<Value>& result) {
    return result ? std::string() : result.Error().why + " ";
}

protocol::messages::MarketOffer Offer(std::int32_t seller) {
    protocol::messages::MarketOffer offer;
    offer.mUserId = seller;
    offer.mInfo = "Castle";
    return offer;
}

struct FaultCase {
    const char* name;
    const char* event;
    const char* table;
    Write write;
};

class StoreFaults : public lobbytest::StoresWithUsersFixture,
                    public testing::WithParamInterface<FaultCase> {};

TEST_P(StoreFaults, AFailedCallIsFollowedByOneThatWorks) {
    const FaultCase& c = GetParam();
    // What the updates and deletions work on.
    ASSERT_TRUE(mStores->Exchange().List(Offer(mUsers[0]), 1));
    ASSERT_TRUE(mStores->Translations().Add(mUsers[0], 1, {30, 0, 0}, "Да"));

    const lobbytest::InjectedFault fault(mDatabase, c.event, c.table);
    const std::string failed = c.write(*mStores, mUsers, 1);
    EXPECT_NE(failed.find("injected fault"), std::string::npos) << failed;
    // Reads in between have outcomes of their own.
    const auto user = mStores->Users().FindUserByDevice("device-new-1");
    ASSERT_TRUE(user) << user.Error().why;
    EXPECT_FALSE(*user);
    fault.Heal();
    EXPECT_EQ(c.write(*mStores, mUsers, 2), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryStore, StoreFaults,
    testing::Values(
        FaultCase{"CreateUser", "INSERT", "users",
                  [](SqliteStores& s, const auto&, int attempt) {
                      return WhyOf(s.Users().CreateUser("device-new-" + std::to_string(attempt),
                                                        "token", 2));
                  }},
        FaultCase{"ListOffer", "INSERT", "offers",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Exchange().List(Offer(users[1]), 2));
                  }},
        FaultCase{"ChangeOffer", "UPDATE", "offers",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Exchange().Change(*s.Exchange().Newest(), Offer(users[0])));
                  }},
        FaultCase{"BumpOffer", "UPDATE", "offers",
                  [](SqliteStores& s, const auto&, int attempt) {
                      return WhyOf(s.Exchange().Bump(*s.Exchange().Newest(), 10 + attempt));
                  }},
        FaultCase{"RemoveOffer", "DELETE", "offers",
                  [](SqliteStores& s, const auto&, int) {
                      return WhyOf(s.Exchange().Remove(*s.Exchange().Newest()));
                  }},
        FaultCase{"SweepOffers", "DELETE", "offers",
                  [](SqliteStores& s, const auto&, int) {
                      const auto removed = s.Exchange().RemoveChangedBefore(100, 10);
                      return removed && *removed != 1 ? "nothing removed" : WhyOf(removed);
                  }},
        FaultCase{"RecordVote", "INSERT", "arena_votes",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Arena().RecordVote(users[0], 31, 992, server::Vote::Like));
                  }},
        FaultCase{"AddReport", "INSERT", "reports",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Reports().AddReport(users[0], 2, {15, -1, 10, "wrong"}));
                  }},
        FaultCase{"AddCorrection", "INSERT", "research_corrections",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Reports().AddCorrection(users[0], 2, {}));
                  }},
        FaultCase{"AddTranslation", "INSERT", "translations",
                  [](SqliteStores& s, const auto& users, int) {
                      return WhyOf(s.Translations().Add(users[0], 2, {30, 0, 4}, "Нет"));
                  }},
        FaultCase{"HideTranslation", "UPDATE", "translations",
                  [](SqliteStores& s, const auto&, int) {
                      const auto hidden = s.Translations().Hide(1);
                      return hidden && !*hidden ? "not found" : WhyOf(hidden);
                  }}),
    CaseName());

} // namespace
