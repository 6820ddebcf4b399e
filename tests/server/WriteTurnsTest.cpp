// The stores' writes in turns: a failing write fails alone, and a turn whose transaction a failure
// inside it rolled back (as SQLite's can be) keeps nothing, in the database or in the stores'
// memory. PostgreSQL's lost turns: postgres/PgWriteTurnsTest.cpp.
#include "InjectedFault.h"
#include "StoredOffers.h"
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::Backend;
using lobbytest::InjectedFault;
using lobbytest::OfferOf;
using lobbytest::OffersOf;
using lobbytest::Ok;
using protocol::messages::FixRequest;

class WriteTurnsTest : public lobbytest::StoresWithUsersFixture {
protected:
    // Both accessors go through mStores at each call, so they stay valid after a test closes and
    // reopens the stores; a reference kept across that would dangle.
    server::ExchangeStore& Exchange() { return mStores->Exchange(); }
    server::WriteTurns& Turns() { return mStores->Turns(); }
    const FixRequest mReport{15, -1, 10, "wrong"};
};

TEST_P(WriteTurnsTest, AWriteThatFailsInATurnFailsAloneAndTheRestIsCommitted) {
    // Makes each insert into the reports table fail, while the offers and translations of the same
    // turn go through.
    const InjectedFault fault(mDatabase, "INSERT", "reports");
    Turns().Begin();
    ASSERT_TRUE(Exchange().List(OfferOf(mUsers[0], 5), 10));
    EXPECT_FALSE(mStores->Reports().AddReport(mUsers[0], 10, mReport));
    ASSERT_TRUE(mStores->Translations().Add(mUsers[1], 10, {30, 0, 0}, "Да"));
    EXPECT_TRUE(Turns().Wrote());
    ASSERT_TRUE(Turns().Commit());
    // The failed report must not have been counted in memory either, while the translation after
    // it is.
    EXPECT_EQ(Ok(mStores->Reports().CountSince(mUsers[0], 0)), 0);
    EXPECT_EQ(Ok(mStores->Translations().CountAllSince(0)), 1);

    // The old stores are closed before new ones open, so the checks below see what the database
    // holds and not what memory kept.
    mStores.reset();
    mStores = Open();
    EXPECT_EQ(OffersOf(Exchange()).size(), 1U);
    EXPECT_TRUE(Ok(mStores->Reports().Reports()).empty());
    EXPECT_EQ(Ok(mStores->Translations().Accepted({30, 0, 0})), "Да");
    EXPECT_EQ(Ok(mStores->Translations().CountSince(mUsers[1], 0)), 1) << "counts load at start";
}

/// The cases of a transaction that a failure inside the turn rolls back whole.
using SqliteWriteTurnsTest = WriteTurnsTest;

TEST_P(SqliteWriteTurnsTest, ATurnWhoseTransactionIsLostKeepsNothingInTheDatabaseOrInMemory) {
    // Three offers listed at times 1 to 3 are the committed state the lost turn has to fall back
    // to.
    for (std::int32_t at = 1; at <= 3; ++at) {
        ASSERT_TRUE(Exchange().List(OfferOf(mUsers[0], at), at));
    }
    ASSERT_TRUE(mStores->Translations().Add(mUsers[1], 3, {30, 0, 0}, "Да"));
    const auto before = OffersOf(Exchange());
    const std::int32_t newestStamp = Exchange().NewestUpdateStamp();
    const std::int32_t countedBefore = Exchange().OffersChangedSince(mUsers[0], 2);
    // Unlike the fault in the test above, this one also rolls back the whole transaction when the
    // report is inserted.
    const InjectedFault fault(mDatabase, "INSERT", "reports", "ROLLBACK");

    Turns().Begin();
    const server::StoredOffer* oldest = Exchange().Oldest();
    // The turn makes one change of each kind, so that each has to be undone. The bump to 20 puts
    // the offer of time 1 in front, so the one removed next is that of time 3, and the one changed
    // is the bumped offer itself.
    ASSERT_TRUE(Exchange().Bump(*oldest, 20));
    ASSERT_TRUE(Exchange().Remove(*Exchange().Older(*Exchange().Newest())));
    ASSERT_TRUE(Exchange().Change(*Exchange().Newest(), OfferOf(mUsers[0], 99)));
    ASSERT_TRUE(Exchange().List(OfferOf(mUsers[1], 7), 21));
    ASSERT_TRUE(mStores->Translations().Add(mUsers[1], 21, {30, 0, 1}, "Нет"));
    // Counts follow a write at once, before the commit: one translation from before the turn and
    // one inside it.
    EXPECT_EQ(Ok(mStores->Translations().CountSince(mUsers[1], 0)), 2);
    EXPECT_FALSE(mStores->Reports().AddReport(mUsers[0], 21, mReport));
    // Once the transaction is gone, no write may commit alone in its place.
    EXPECT_FALSE(mStores->Translations().Add(mUsers[1], 21, {30, 0, 2}, "Ещё"));
    const auto committed = Turns().Commit();
    ASSERT_FALSE(committed);
    // The commit reports the fault that lost the transaction, not merely that there was nothing
    // left to commit.
    EXPECT_NE(committed.Error().why.find("injected fault"), std::string::npos)
        << committed.Error().why;

    EXPECT_EQ(OffersOf(Exchange()), before) << "the index is as it was, in stamp order";
    EXPECT_EQ(Exchange().NewestUpdateStamp(), newestStamp);
    EXPECT_EQ(Exchange().OffersOf(mUsers[1]).size(), 0U);
    EXPECT_EQ(Exchange().OffersChangedSince(mUsers[0], 2), countedBefore);
    EXPECT_EQ(Exchange().OffersChangedSince(mUsers[1], 0), 0) << "the counts are undone too";
    EXPECT_EQ(Ok(mStores->Translations().CountSince(mUsers[1], 0)), 1);
    fault.Heal();
    const auto listed = Ok(Exchange().List(OfferOf(mUsers[1], 8), 22));
    ASSERT_NE(listed, nullptr);
    // The listing inside the lost turn had taken this same id, so the id counter must have gone
    // back along with the index.
    EXPECT_EQ(listed->offer.mUniqueId, std::get<0>(before.front()) + 1) << "no id was used up";

    const auto kept = OffersOf(Exchange());
    mStores.reset();
    mStores = Open();
    // The listing made after the lost turn was committed as usual, and memory and database agree
    // on the offers.
    EXPECT_EQ(OffersOf(Exchange()), kept);
    EXPECT_EQ(Ok(mStores->Translations().Accepted({30, 0, 1})), "");
}

TEST_P(WriteTurnsTest, ATurnOfReadsCommitsNothingAndWritesAfterItCommitAlone) {
    Turns().Begin();
    EXPECT_TRUE(mStores->Users().FindUserByDevice("device-a"));
    EXPECT_FALSE(Turns().Wrote());
    EXPECT_TRUE(Turns().Commit());
    // The turn has ended, so this write has no commit of its own to wait for; the reopened stores
    // show that it was kept.
    ASSERT_TRUE(Exchange().List(OfferOf(mUsers[0], 5), 10));
    mStores.reset();
    mStores = Open();
    EXPECT_EQ(OffersOf(Exchange()).size(), 1U);
}

KORVANA_ON_EVERY_BACKEND(WriteTurnsTest);
// The alias gives the lost-transaction test a suite name of its own, so it can run on SQLite alone
// while the other tests run on each backend.
INSTANTIATE_TEST_SUITE_P(Backends, SqliteWriteTurnsTest, testing::Values(Backend::Sqlite),
                         lobbytest::BackendName);

} // namespace
