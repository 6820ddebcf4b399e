// Turns on PostgreSQL, where several processes write one database: a turn is one transaction that
// keeps nothing when its commit fails, its locks never make two processes wait for each other, and
// a write that waits for another process's turn comes after it in the exchange's order.
#include "InjectedFault.h"
#include "StoredOffers.h"
#include "StoresFixture.h"
#include "server/postgres/PgStores.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using lobbytest::Backend;
using lobbytest::InjectedFault;
using lobbytest::OfferOf;
using lobbytest::OffersOf;
using lobbytest::Ok;
using protocol::messages::FixRequest;

/// Two lobby processes' stores on one database, with two users.
class PgWriteTurnsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!mDatabase.Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
        mFirst = Open();
        mSecond = Open();
        ASSERT_TRUE(mFirst && mSecond);
        for (const char* device : {"device-a", "device-b"}) {
            const server::UserRecord user =
                lobbytest::MadeUser(mFirst->Users().CreateUser(device, "token", 1));
            ASSERT_GE(user.userId, 0);
            mUsers.push_back(user.userId);
        }
    }

    std::unique_ptr<server::PgStores> Open() const {
        std::string error;
        auto stores = server::PgStores::Open(mDatabase.Location(), nullptr, error);
        EXPECT_TRUE(stores) << error;
        return stores;
    }

    lobbytest::TestDatabase mDatabase{Backend::Postgres};
    std::unique_ptr<server::PgStores> mFirst;
    std::unique_ptr<server::PgStores> mSecond;
    std::vector<std::int32_t> mUsers;
    const FixRequest mReport{15, -1, 10, "wrong"};
};

TEST_F(PgWriteTurnsTest, ATurnWhoseCommitFailsKeepsNothingInTheDatabaseOrInMemory) {
    server::ExchangeStore& exchange = mFirst->Exchange();
    for (std::int32_t at = 1; at <= 3; ++at) {
        ASSERT_TRUE(exchange.List(OfferOf(mUsers[0], at), at));
    }
    ASSERT_TRUE(mFirst->Translations().Add(mUsers[1], 3, {30, 0, 0}, "Да"));
    const auto before = OffersOf(exchange);
    const std::int32_t newestStamp = exchange.NewestUpdateStamp();
    const InjectedFault fault(mDatabase, "INSERT", "reports", "COMMIT");

    mFirst->Turns().Begin();
    ASSERT_TRUE(exchange.Bump(*exchange.Oldest(), 20));
    ASSERT_TRUE(exchange.Remove(*exchange.Older(*exchange.Newest())));
    ASSERT_TRUE(exchange.Change(*exchange.Newest(), OfferOf(mUsers[0], 99)));
    ASSERT_TRUE(exchange.List(OfferOf(mUsers[1], 7), 21));
    ASSERT_TRUE(mFirst->Translations().Add(mUsers[1], 21, {30, 0, 1}, "Нет"));
    EXPECT_EQ(Ok(mFirst->Translations().CountSince(mUsers[1], 0)), 2) << "reads see the turn";
    ASSERT_TRUE(Ok(mFirst->Reports().AddReport(mUsers[0], 21, mReport)));
    EXPECT_TRUE(mFirst->Turns().Wrote());
    const auto committed = mFirst->Turns().Commit();
    ASSERT_FALSE(committed);
    EXPECT_NE(committed.Error().why.find("injected fault"), std::string::npos)
        << committed.Error().why;

    EXPECT_EQ(OffersOf(exchange), before) << "the index is as it was, in stamp order";
    EXPECT_EQ(exchange.NewestUpdateStamp(), newestStamp);
    EXPECT_EQ(exchange.OffersOf(mUsers[1]).size(), 0U);
    EXPECT_EQ(Ok(mFirst->Translations().CountSince(mUsers[1], 0)), 1);
    fault.Heal();
    const auto listed = Ok(exchange.List(OfferOf(mUsers[1], 8), 22));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->offer.mUniqueId, std::get<0>(before.front()) + 1) << "no id was used up";

    const auto kept = OffersOf(exchange);
    EXPECT_EQ(OffersOf(Open()->Exchange()), kept);
    EXPECT_EQ(Ok(mFirst->Translations().Accepted({30, 0, 1})), "");
}

TEST_F(PgWriteTurnsTest, AListingThatFailsAfterItsCallLosesTheTurnAndFailsAloneServedAgain) {
    server::ExchangeStore& exchange = mFirst->Exchange();
    ASSERT_TRUE(exchange.List(OfferOf(mUsers[0], 1), 1));
    const auto before = OffersOf(exchange);
    const InjectedFault fault(mDatabase, "INSERT", "offers");

    // The listing's insertion goes out with the next statement, which finds its failure.
    mFirst->Turns().Begin();
    ASSERT_TRUE(Ok(exchange.List(OfferOf(mUsers[1], 2), 2)));
    EXPECT_FALSE(mFirst->Reports().AddReport(mUsers[0], 2, mReport));
    EXPECT_FALSE(mFirst->Translations().Add(mUsers[1], 2, {30, 0, 0}, "Да")) << "the turn is lost";
    EXPECT_FALSE(mFirst->Turns().Commit());
    EXPECT_EQ(OffersOf(exchange), before);

    // Served again without a turn, the listing fails alone and the rest is written.
    EXPECT_FALSE(exchange.List(OfferOf(mUsers[1], 2), 2));
    ASSERT_TRUE(Ok(mFirst->Reports().AddReport(mUsers[0], 2, mReport)));
    ASSERT_TRUE(Ok(mFirst->Translations().Add(mUsers[1], 2, {30, 0, 0}, "Да")));
    EXPECT_EQ(OffersOf(exchange), before);
    EXPECT_EQ(Ok(mFirst->Reports().CountAllSince(0)), 1);
    EXPECT_EQ(OffersOf(Open()->Exchange()), before);
}

TEST_F(PgWriteTurnsTest, ALockBeforeOneTheTurnHoldsIsOnlyTriedAndTheTurnIsLostWhenAnotherHasIt) {
    // The exchange's lock comes after the reports' one and the enemy lineups': a turn that listed
    // holds it when its report or vote needs one of those, which the other process's turn may hold.
    using Write = std::function<server::StoreResult<bool>(server::Stores&, std::int32_t user)>;
    const Write report = [&](server::Stores& stores, std::int32_t user) {
        return stores.Reports().AddReport(user, 10, mReport);
    };
    // As the server votes: its check reads the enemy's counters under the lock.
    const Write vote = [](server::Stores& stores, std::int32_t user) {
        return stores.Arena().RecordVote(user, 7, 8 + user, server::Vote::Like, [&] {
            std::vector<protocol::messages::CounterLineup> counters;
            return static_cast<bool>(stores.Arena().Counters(7, counters));
        });
    };
    const struct {
        const char* name;
        const Write& write;
        bool otherHoldsIt;
    } cases[] = {{"a report, its lock free", report, false},
                 {"a report, its lock held by the other process", report, true},
                 {"a vote, its lock held by the other process", vote, true}};
    for (const auto& lockCase : cases) {
        SCOPED_TRACE(lockCase.name);
        const std::size_t offers = mFirst->Exchange().Size();
        if (lockCase.otherHoldsIt) {
            mSecond->Turns().Begin();
            ASSERT_TRUE(Ok(lockCase.write(*mSecond, mUsers[1])));
        }
        mFirst->Turns().Begin();
        ASSERT_TRUE(Ok(mFirst->Exchange().List(OfferOf(mUsers[0], 5), 10)));
        const auto written = lockCase.write(*mFirst, mUsers[0]);
        const auto committed = mFirst->Turns().Commit();
        EXPECT_EQ(static_cast<bool>(written), !lockCase.otherHoldsIt);
        EXPECT_EQ(static_cast<bool>(committed), !lockCase.otherHoldsIt);
        if (lockCase.otherHoldsIt) {
            EXPECT_EQ(written.Error().kind, server::StoreError::Kind::Unavailable);
            EXPECT_EQ(mFirst->Exchange().Size(), offers) << "the lost turn's listing is undone";
            // The other process was not kept waiting, and the lost turn's requests, served again
            // one by one, go through.
            ASSERT_TRUE(mSecond->Turns().Commit());
            ASSERT_TRUE(Ok(mFirst->Exchange().List(OfferOf(mUsers[0], 5), 10)));
            ASSERT_TRUE(Ok(lockCase.write(*mFirst, mUsers[0])));
        }
        EXPECT_EQ(mFirst->Exchange().Size(), offers + 1);
    }
    EXPECT_EQ(Ok(mFirst->Reports().CountAllSince(0)), 3) << "each report once";
    std::vector<protocol::messages::CounterLineup> counters;
    ASSERT_TRUE(mFirst->Arena().Counters(7, counters));
    EXPECT_EQ(counters.size(), 2U) << "each user's vote once";
}

TEST_F(PgWriteTurnsTest, AListingThatWaitsForAnotherProcessesTurnComesAfterItsOffers) {
    std::string error;
    const auto watcher = server::PgConnection::Open(mDatabase.Location(), nullptr, error);
    ASSERT_TRUE(watcher) << error;
    const server::PgStatement* waiting = watcher->Prepare(
        "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted", error);
    ASSERT_TRUE(waiting) << error;

    mFirst->Turns().Begin();
    const server::StoredOffer* first = Ok(mFirst->Exchange().List(OfferOf(mUsers[0], 1), 10));
    ASSERT_NE(first, nullptr);
    const server::StoredOffer firstListed = *first;
    // The other process lists at the same time, with an earlier clock: it waits for the turn.
    const server::StoredOffer* second = nullptr;
    std::thread other([&] { second = Ok(mSecond->Exchange().List(OfferOf(mUsers[1], 2), 5)); });
    for (std::int64_t waiters = 0; waiters == 0;) {
        const auto counted = watcher->Run(*waiting, {}, "cannot read the locks");
        ASSERT_TRUE(counted) << counted.Error().why;
        waiters = counted->Int64(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // asking again, not a wait
    }
    ASSERT_TRUE(mFirst->Turns().Commit());
    other.join();
    ASSERT_NE(second, nullptr);

    // A buyer who saw the second offer's stamp has seen the first one's, on either process.
    EXPECT_GT(second->offer.mUpdateTime, firstListed.offer.mUpdateTime);
    EXPECT_GT(second->offer.mUniqueId, firstListed.offer.mUniqueId);
    EXPECT_NE(second->slot, firstListed.slot);
    ASSERT_EQ(mSecond->Exchange().Newest(), second);
    const server::StoredOffer* older = mSecond->Exchange().Older(*second);
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->offer.mUniqueId, firstListed.offer.mUniqueId);
}

} // namespace
