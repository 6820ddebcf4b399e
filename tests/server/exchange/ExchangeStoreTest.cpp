/*
 * Runs the exchange store against a database and checks that the order, stamps, slots, unique ids
 * and counts per seller hold after each kind of write. Offers are listed with made-up times, so
 * the stamps can be foretold. Several tests close the stores and open them again, which shows that
 * what memory held can be rebuilt from the database. Texts are the exception in memory: they have
 * to be fetched through Whole.
 */
#include "StoresFixture.h"

#include <gtest/gtest.h>

namespace {

using protocol::messages::MarketOffer;
using server::StoredOffer;

MarketOffer OfferOf(std::int32_t seller, const std::string& info) {
    MarketOffer offer;
    offer.mUserId = seller;
    offer.mInfo = info;
    // Above 4,294,967,295, so a column or a conversion of 32 bits would show up when the value is
    // read back after a reopen.
    offer.mMight = 5'000'000'000;
    offer.mArmyT5SiegeEngine = 12;
    offer.mIsGuarantor = true;
    return offer;
}

/// The texts of the offers, newest first, as the database has them.
std::vector<std::string> NewestFirst(server::ExchangeStore& exchange) {
    std::vector<std::string> texts;
    for (const StoredOffer* o = exchange.Newest(); o; o = exchange.Older(*o)) {
        EXPECT_TRUE(o->offer.mInfo.empty()) << "no text is kept in memory";
        // The text has to come from the database, so this also proves that the row in storage
        // belongs to the offer in memory.
        const auto whole = exchange.Whole(*o);
        EXPECT_TRUE(whole) << whole.Error().why;
        // A failed read still takes a place in the list, so the other texts keep their positions
        // in the comparison.
        texts.push_back(whole ? whole->mInfo : "?");
    }
    return texts;
}

using ExchangeStoreTest = lobbytest::StoresFixture;

TEST_P(ExchangeStoreTest, AListingGetsASlotAUniqueIdAndTheNextStamp) {
    auto stores = Open();
    server::ExchangeStore& exchange = stores->Exchange();
    EXPECT_EQ(exchange.NewestUpdateStamp(), -1);
    EXPECT_EQ(exchange.Newest(), nullptr);
    const StoredOffer* first = *exchange.List(OfferOf(7, "first"), 100);
    EXPECT_EQ(first->slot, 0);
    EXPECT_EQ(first->offer.mUniqueId, 0);
    // With no earlier stamp in the way, the stamp is the time of the listing.
    EXPECT_EQ(first->offer.mUpdateTime, 100);
    const StoredOffer* second = *exchange.List(OfferOf(7, "second"), 100);
    EXPECT_EQ(second->slot, 1);
    // Time 100 is already taken as a stamp, so the newest stamp plus one is used. The third offer,
    // listed at 90, gets 102 in the same way.
    EXPECT_EQ(second->offer.mUpdateTime, 101) << "never the stamp of another offer";
    const StoredOffer* third = *exchange.List(OfferOf(8, "third"), 90);
    EXPECT_EQ(third->offer.mUpdateTime, 102);
    EXPECT_EQ(third->changedAt, 100) << "a clock gone back changes nothing of the order";
    EXPECT_EQ(exchange.NewestUpdateStamp(), 102);
    EXPECT_EQ(NewestFirst(exchange), (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(exchange.OffersOf(7).size(), 2U);
}

TEST_P(ExchangeStoreTest, EveryWriteIsThereAfterAReopen) {
    std::int32_t removedId = -1;
    {
        // The inner scope closes these stores before the database is opened again below.
        auto stores = Open();
        server::ExchangeStore& exchange = stores->Exchange();
        const StoredOffer* first = *exchange.List(OfferOf(7, "first"), 100);
        const StoredOffer* second = *exchange.List(OfferOf(7, "second"), 200);
        const StoredOffer* third = *exchange.List(OfferOf(8, "third"), 300);
        // The seller 99 in the new account must be ignored; the offer stays with seller 7.
        ASSERT_TRUE(exchange.Change(*second, OfferOf(99, "second, changed")));
        ASSERT_TRUE(exchange.Bump(*first, 400));
        removedId = third->offer.mUniqueId;
        ASSERT_TRUE(exchange.Remove(*third));
    }
    auto stores = Open();
    server::ExchangeStore& exchange = stores->Exchange();
    EXPECT_EQ(NewestFirst(exchange), (std::vector<std::string>{"first", "second, changed"}));
    const StoredOffer* bumped = exchange.Newest();
    EXPECT_EQ(bumped->offer.mUpdateTime, 400);
    EXPECT_EQ(bumped->changedAt, 400);
    EXPECT_EQ(bumped->offer.mMight, 5'000'000'000);
    EXPECT_EQ(bumped->offer.mArmyT5SiegeEngine, 12);
    EXPECT_TRUE(bumped->offer.mIsGuarantor);
    // The changed offer is still the oldest, so a change leaves its place in the order alone,
    // unlike a bump.
    EXPECT_EQ(exchange.Oldest()->offer.mUserId, 7) << "a change keeps the seller";
    EXPECT_EQ(exchange.NewestUpdateStamp(), 400);

    const StoredOffer* next = *exchange.List(OfferOf(7, "fourth"), 500);
    EXPECT_EQ(next->slot, 2) << "the removed offer's slot";
    // The highest id belonged to a removed offer, so it cannot be found from the offers that are
    // left and must be remembered apart from them.
    EXPECT_EQ(next->offer.mUniqueId, removedId + 1) << "but never its unique id";
}

TEST_P(ExchangeStoreTest, TheSweepRemovesABatchOfTheOldestChangedBeforeTheCutoff) {
    auto stores = Open();
    server::ExchangeStore& exchange = stores->Exchange();
    for (std::int32_t at : {100, 200, 300, 400}) {
        ASSERT_TRUE(exchange.List(OfferOf(7, std::to_string(at)), at));
    }
    // Three offers are older than 350 and a batch takes two, so the calls remove 2, 1 and then 0.
    // A count below the batch size means nothing is left to sweep.
    EXPECT_EQ(*exchange.RemoveChangedBefore(350, 2), 2U);
    EXPECT_EQ(*exchange.RemoveChangedBefore(350, 2), 1U);
    EXPECT_EQ(*exchange.RemoveChangedBefore(350, 2), 0U);
    EXPECT_EQ(NewestFirst(exchange), std::vector<std::string>{"400"});
    // The first stores are closed before the second are opened, so the offers must come from the
    // database.
    stores.reset();
    auto reopened = Open();
    EXPECT_EQ(NewestFirst(reopened->Exchange()), std::vector<std::string>{"400"});
}

TEST_P(ExchangeStoreTest, ASellersCountOfOffersChangedSinceFollowsEveryWriteAndAReopen) {
    auto stores = Open();
    server::ExchangeStore& exchange = stores->Exchange();
    for (std::int32_t at : {100, 200, 300}) {
        ASSERT_TRUE(exchange.List(OfferOf(7, std::to_string(at)), at));
    }
    ASSERT_TRUE(exchange.List(OfferOf(8, "other seller"), 300));
    EXPECT_EQ(exchange.OffersChangedSince(7, 150), 2);
    EXPECT_EQ(exchange.OffersChangedSince(7, 0), 3) << "a moment back counts the older again";
    // The oldest is the offer of 100. Seller 7 now has changes at 200, 300 and 400, of which one
    // is at 350 or later.
    ASSERT_TRUE(exchange.Bump(*exchange.Oldest(), 400));
    EXPECT_EQ(exchange.OffersChangedSince(7, 350), 1) << "a bumped offer counts from its bump";
    // The newest is the offer just bumped, so 200 and 300 remain for seller 7.
    ASSERT_TRUE(exchange.Remove(*exchange.Newest()));
    EXPECT_EQ(exchange.OffersChangedSince(7, 150), 2);
    EXPECT_EQ(*exchange.RemoveChangedBefore(250, 10), 1U);
    EXPECT_EQ(exchange.OffersChangedSince(7, 0), 1) << "the sweep's removals are counted out";
    EXPECT_EQ(exchange.OffersChangedSince(8, 0), 1);
    stores.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->Exchange().OffersChangedSince(7, 250), 1);
    // This offer was changed at 300 but stamped 301, as 300 was taken. Counting none since 301
    // shows that the count goes by the time of change and not by the stamp.
    EXPECT_EQ(reopened->Exchange().OffersChangedSince(8, 301), 0);
}

KORVANA_ON_EVERY_BACKEND(ExchangeStoreTest);

} // namespace
