// Every store through a failure of the database and the call after it: each call says how it went
// itself, so a failure is never read again as a later call's.
#include "CaseName.h"
#include "InjectedFault.h"
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using server::Stores;
using table_cases::PrintTo;

/// A write of one store; the error it reports, empty when it worked.
using Write = std::string (*)(Stores&, const std::vector<std::int32_t>& users, int attempt);

// Makes one write of a store fail inside the database, then removes the fault and repeats the
// write, on both backends. Each case names the statement and table to break and supplies a
// function that runs such a write and returns its error as text, where an empty string means
// success. The test body is the same for all of them: prepare rows, inject the fault, write, read
// something else, heal, write again. A write that reported an older error, or hid its own, would
// show up in one of the two strings.
template <typename Value> std::string WhyOf(const server::StoreResult<Value>& result) {
    // The added space keeps a failure with an empty reason different from success.
    return result ? std::string() : result.Error().why + " ";
}

protocol::messages::MarketOffer Offer(std::int32_t seller) {
    protocol::messages::MarketOffer offer;
    offer.mUserId = seller;
    offer.mInfo = "Castle";
    return offer;
}

// The event and table must match the statement that `write` causes, or the fault is never hit and
// the first call succeeds.
struct FaultCase {
    const char* name;
    const char* event;
    const char* table;
    Write write;
};

/// Each fault case on each backend.
class StoreFaults : public testing::TestWithParam<std::tuple<lobbytest::Backend, FaultCase>> {
protected:
    void SetUp() override {
        if (!mDatabase.Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
        server::ServerConfig config;
        config.databasePath = mDatabase.Location();
        std::string error;
        mStores = server::OpenStores(config, nullptr, error);
        ASSERT_TRUE(mStores) << error;
        // Users are made before any fault exists, so the CreateUser case does not break its own
        // setup.
        for (const char* device : {"device-a", "device-b"}) {
            mUsers.push_back(
                lobbytest::MadeUser(mStores->Users().CreateUser(device, "token", 1)).userId);
        }
    }

    // Declared before the stores, so it is created first and destroyed last: the stores are gone
    // before their database is.
    lobbytest::TestDatabase mDatabase{std::get<0>(GetParam())};
    std::unique_ptr<server::Stores> mStores;
    std::vector<std::int32_t> mUsers;
};

TEST_P(StoreFaults, AFailedCallIsFollowedByOneThatWorks) {
    const FaultCase& c = std::get<1>(GetParam());
    // What the updates and deletions work on.
    ASSERT_TRUE(mStores->Exchange().List(Offer(mUsers[0]), 1));
    // The first translation in a fresh database, which HideTranslation later addresses as id 1.
    ASSERT_TRUE(mStores->Translations().Add(mUsers[0], 1, {30, 0, 0}, "Да"));

    // Comes after the rows above, since a fault on inserting offers or translations would
    // otherwise stop the preparation.
    const lobbytest::InjectedFault fault(mDatabase, c.event, c.table);
    const std::string failed = c.write(*mStores, mUsers, 1);
    EXPECT_NE(failed.find("injected fault"), std::string::npos) << failed;
    // Reads in between have outcomes of their own.
    const auto user = mStores->Users().FindUserByDevice("device-new-1");
    ASSERT_TRUE(user) << user.Error().why;
    EXPECT_FALSE(*user);
    fault.Heal();
    // Attempt 2 gives values of its own where a repeat could clash, such as "device-new-2".
    EXPECT_EQ(c.write(*mStores, mUsers, 2), "");
}

// Eleven cases on two backends make 22 tests.
INSTANTIATE_TEST_SUITE_P(
    EveryStore, StoreFaults,
    testing::Combine(
        testing::Values(lobbytest::Backend::Sqlite, lobbytest::Backend::Postgres),
        testing::Values(FaultCase{"CreateUser", "INSERT", "users",
                                  [](Stores& s, const auto&, int attempt) {
                                      return WhyOf(s.Users().CreateUser(
                                          "device-new-" + std::to_string(attempt), "token", 2));
                                  }},
                        FaultCase{"ListOffer", "INSERT", "offers",
                                  [](Stores& s, const auto& users, int) {
                                      return WhyOf(s.Exchange().List(Offer(users[1]), 2));
                                  }},
                        FaultCase{"ChangeOffer", "UPDATE", "offers",
                                  [](Stores& s, const auto& users, int) {
                                      // Newest is asked anew in each attempt and must not be null,
                                      // so this relies on the offer listed during preparation.
                                      return WhyOf(s.Exchange().Change(*s.Exchange().Newest(),
                                                                       Offer(users[0])));
                                  }},
                        FaultCase{"BumpOffer", "UPDATE", "offers",
                                  [](Stores& s, const auto&, int attempt) {
                                      // The stamps are 11 and then 12, both later than the 1 the
                                      // offer was listed with.
                                      return WhyOf(
                                          s.Exchange().Bump(*s.Exchange().Newest(), 10 + attempt));
                                  }},
                        FaultCase{"RemoveOffer", "DELETE", "offers",
                                  [](Stores& s, const auto&, int) {
                                      // Works a second time only because the failed deletion left
                                      // the offer in place.
                                      return WhyOf(s.Exchange().Remove(*s.Exchange().Newest()));
                                  }},
                        FaultCase{"SweepOffers", "DELETE", "offers",
                                  [](Stores& s, const auto&, int) {
                                      // The prepared offer has stamp 1, which is before 100, so a
                                      // working sweep removes exactly one.
                                      const auto removed =
                                          s.Exchange().RemoveChangedBefore(100, 10);
                                      // A sweep that succeeds with another count is turned into an
                                      // error text, or it would pass as a success.
                                      return removed && *removed != 1 ? "nothing removed"
                                                                      : WhyOf(removed);
                                  }},
                        FaultCase{"RecordVote", "INSERT", "arena_votes",
                                  [](Stores& s, const auto& users, int) {
                                      return WhyOf(s.Arena().RecordVote(users[0], 31, 992,
                                                                        server::Vote::Like));
                                  }},
                        FaultCase{"AddReport", "INSERT", "reports",
                                  [](Stores& s, const auto& users, int) {
                                      return WhyOf(s.Reports().AddReport(users[0], 2,
                                                                         {15, -1, 10, "wrong"}));
                                  }},
                        FaultCase{"AddCorrection", "INSERT", "research_corrections",
                                  [](Stores& s, const auto& users, int) {
                                      return WhyOf(s.Reports().AddCorrection(users[0], 2, {}));
                                  }},
                        FaultCase{
                            "AddTranslation", "INSERT", "translations",
                            [](Stores& s, const auto& users, int) {
                                // Entry 4 differs from the prepared entry 0, so this adds a new
                                // line.
                                return WhyOf(s.Translations().Add(users[0], 2, {30, 0, 4}, "Нет"));
                            }},
                        FaultCase{"HideTranslation", "UPDATE", "translations",
                                  [](Stores& s, const auto&, int) {
                                      const auto hidden = s.Translations().Hide(1);
                                      // A call that works but finds no translation counts as a
                                      // failure too.
                                      return hidden && !*hidden ? "not found" : WhyOf(hidden);
                                  }})),
    [](const testing::TestParamInfo<std::tuple<lobbytest::Backend, FaultCase>>& param) {
        // Joins both parameters into a unique name of letters only, as GoogleTest requires, for
        // example "CreateUserSqlite".
        return std::string(std::get<1>(param.param).name) +
               (std::get<0>(param.param) == lobbytest::Backend::Sqlite ? "Sqlite" : "Postgres");
    });

} // namespace
