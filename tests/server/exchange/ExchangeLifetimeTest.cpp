// How offers age on the exchange, on the server core with a clock the test moves: stamps, expiry,
// the seller's grace, the sweep and the bump cooldown, through ENet peers on loopback.
#include "ExchangePeer.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

constexpr std::int32_t Start = 500'000'000;
constexpr std::int32_t Day = 86400;

class ExchangeLifetimeTest : public testing::Test {
protected:
    ExchangeLifetimeTest() {
        server::ServerConfig config = TestConfig(mDir.path() / "lobby.sqlite");
        config.rateLimit = 0;
        // Small enough for the test of the limit to fill with four listings.
        config.maxOffersPerSeller = 4;
        // The server asks this function for the time, so a test moves hours or months by storing a
        // number and never has to sleep for them.
        mServer = std::make_unique<InProcessServer>(config, [this] { return mNow.load(); });
        mSeller = std::make_unique<ExchangePeer>(mServer->BasePort(), "seller");
        mBuyer = std::make_unique<ExchangePeer>(mServer->BasePort(), "buyer");
    }

    // Moves the clock before listing and leaves it there, so later requests and the server's own
    // sweep see the new time too. A refused listing fails the test and returns a default reply,
    // which spares the caller a check.
    MarketItemAddReply ListAt(std::int32_t now, const std::string& info) {
        mNow = now;
        const auto answer = mSeller->List(OfferToList(info));
        EXPECT_TRUE(answer.reply) << info;
        return answer.reply.value_or(MarketItemAddReply{});
    }
    template <typename Reply, typename Request>
    Answer<Reply> AskAt(ExchangePeer& peer, std::int32_t now, const Request& request) {
        mNow = now;
        return peer.Ask<Reply>(request);
    }

    // The order of these members matters: the folder and the clock come before the server, so they
    // are destroyed after it and its thread never reads a clock that is gone. The clock is atomic
    // because that thread reads it while the test's thread writes it.
    TempDir mDir;
    std::atomic<std::int32_t> mNow{Start};
    std::unique_ptr<InProcessServer> mServer;
    std::unique_ptr<ExchangePeer> mSeller;
    std::unique_ptr<ExchangePeer> mBuyer;
};

// A stamp is the current time or one more than the newest stamp, whichever is greater. Three
// listings in one second therefore get Start, Start + 1 and Start + 2, and one made 100 seconds
// later gets its own time again.
TEST_F(ExchangeLifetimeTest, StampsRiseStrictlyWithinOneSecond) {
    const MarketItemAddReply first = ListAt(Start, "first");
    const MarketItemAddReply second = ListAt(Start, "second");
    const MarketItemAddReply third = ListAt(Start, "third");
    EXPECT_EQ(first.stamp, Start);
    EXPECT_EQ(second.stamp, Start + 1);
    EXPECT_EQ(third.stamp, Start + 2);
    const MarketItemAddReply later = ListAt(Start + 100, "later");
    EXPECT_EQ(later.stamp, Start + 100) << "a stamp is the time when that is newer";
}

TEST_F(ExchangeLifetimeTest, AnExpiredOfferLeavesTheBuyersAtOnceAndStaysForItsSeller) {
    const MarketItemAddReply old = ListAt(Start, "old");
    const MarketItemAddReply young = ListAt(Start + 10, "young");
    // Offers live 90 days. At this moment the old one expired a second ago, while the young one,
    // listed 10 seconds after it, has 9 seconds left.
    const std::int32_t expired = Start + 90 * Day + 1;

    const auto head = AskAt<MarketItemFirstReply>(*mBuyer, expired, MarketItemFirstRequest{});
    EXPECT_EQ(head.reply->uniqueId, young.uniqueId);
    const auto next = AskAt<MarketItemNextReply>(*mBuyer, expired,
                                                 MarketItemNextRequest{young.slot, young.uniqueId});
    EXPECT_EQ(next.reply->nextSlot, -1) << "the expired offer after it is not shown";
    // A buyer still standing on the expired offer gets the end of the list, with the id it asked
    // about sent back.
    EXPECT_EQ(
        *AskAt<MarketItemNextReply>(*mBuyer, expired, MarketItemNextRequest{old.slot, old.uniqueId})
             .reply,
        (MarketItemNextReply{-1, old.uniqueId}));
    EXPECT_EQ(
        AskAt<MarketItemInfoReply>(*mBuyer, expired, MarketItemInfoRequest{old.slot, old.uniqueId})
            .reply->slot,
        -1);
    EXPECT_EQ(AskAt<MarketItemReply>(*mBuyer, expired, MarketItemRequest{old.slot, old.uniqueId})
                  .reply->offer.mUniqueId,
              -1);

    // The seller's list is walked by stamp: asking with that of the young offer gives the next
    // older one, which here is the expired offer.
    const auto mine =
        AskAt<MarketItemSellerInfo>(*mSeller, expired, MarketItemSellerRequest{young.stamp});
    ASSERT_TRUE(mine.reply);
    EXPECT_EQ(mine.reply->offer.mUniqueId, old.uniqueId);
    EXPECT_EQ(mine.reply->offer.mExpireTime, -1) << "expired a second ago";
    const auto edit = AskAt<MarketItemEditReply>(*mSeller, expired,
                                                 MarketItemEditRequest{old.slot, old.uniqueId});
    EXPECT_EQ(edit.reply->offer.mInfo, "old");
    // The young and the new offer make 2; the expired one is still kept for its seller but not
    // counted.
    EXPECT_EQ(ListAt(expired, "new").liveOffers, 2) << "the expired offer is not live";

    const auto bumped = AskAt<MarketItemSellerUpReply>(
        *mSeller, expired, MarketItemSellerUpRequest{old.slot, old.uniqueId});
    EXPECT_EQ(bumped.reply->uniqueId, old.uniqueId) << "an expired offer may be bumped";
    const auto again =
        AskAt<MarketItemInfoReply>(*mBuyer, expired, MarketItemInfoRequest{old.slot, old.uniqueId});
    // The 90 days run from the moment of the bump, not from the old expiry.
    EXPECT_EQ(again.reply->offer.mExpireTime, 90 * Day) << "it lives 90 days again";
    // The bump also puts the offer in front of the one listed in the same second before it.
    EXPECT_EQ(
        AskAt<MarketItemFirstReply>(*mBuyer, expired, MarketItemFirstRequest{}).reply->uniqueId,
        old.uniqueId);
}

TEST_F(ExchangeLifetimeTest, ThirtyDaysAfterItsExpiryAnOfferIsGoneAndSweptAway) {
    const MarketItemAddReply offer = ListAt(Start, "old");
    // 90 days of life and 30 more for the seller, passed by one second.
    const std::int32_t gone = Start + 120 * Day + 1;
    const auto list = AskAt<MarketItemSellerInfo>(*mSeller, gone, MarketItemSellerRequest{-1});
    EXPECT_FALSE(list.reply->HasOffer());
    // Once those 30 days are over, a bump can't bring the offer back, even if the sweep has not
    // removed it yet.
    EXPECT_EQ(AskAt<MarketItemSellerUpReply>(*mSeller, gone,
                                             MarketItemSellerUpRequest{offer.slot, offer.uniqueId})
                  .refused,
              EnumBadCommand::BadData);
    // Deleting an offer that is already gone is answered with its id as a success would be, and
    // the sweep below still finds the offer to remove.
    EXPECT_EQ(AskAt<MarketItemSellerDeleteReply>(
                  *mSeller, gone, MarketItemSellerDeleteRequest{offer.slot, offer.uniqueId})
                  .reply->uniqueId,
              offer.uniqueId);

    // The sweep runs once a second on the server's own thread.
    EXPECT_TRUE(mServer->WaitForLog("exchange sweep removed 1 expired offers", 3s));
    // The server is stopped before the test's thread reads the stores directly.
    mServer->Stop();
    EXPECT_EQ(mServer->Stores().Exchange().Oldest(), nullptr);
}

TEST_F(ExchangeLifetimeTest, ABumpThatMakesAnExpiredOfferLiveAgainCountsAgainstTheLimit) {
    const MarketItemAddReply old = ListAt(Start, "old");
    ListAt(Start + 1, "older too");
    // Both offers are past their 90 days here, by two seconds and by one, so neither takes up one
    // of the four places.
    const std::int32_t expired = Start + 90 * Day + 2;
    ListAt(expired, "new 1");
    ListAt(expired, "new 2");
    ListAt(expired, "new 3");
    const MarketItemAddReply last = ListAt(expired, "new 4");
    ASSERT_EQ(last.liveOffers, 4) << "the limit, with two expired offers besides";
    const MarketItemSellerUpRequest bumpOld{old.slot, old.uniqueId};
    // Brought back to life, the offer would be a fifth live one.
    EXPECT_EQ(AskAt<MarketItemSellerUpReply>(*mSeller, expired, bumpOld).refused,
              EnumBadCommand::BadData);
    // An hour later because of the cooldown. The four listings share one second, so the stamp of
    // this one is expired + 3, yet the bump is due at expired + 3600: the hour runs from the time
    // of listing, not from the stamp.
    EXPECT_TRUE(AskAt<MarketItemSellerUpReply>(*mSeller, expired + 3600,
                                               MarketItemSellerUpRequest{last.slot, last.uniqueId})
                    .reply)
        << "a live offer's bump adds none";
    // Takes the live offers from 4 to 3, so the bump refused before now fits and brings them back
    // to 4.
    AskAt<MarketItemSellerDeleteReply>(*mSeller, expired + 3600,
                                       MarketItemSellerDeleteRequest{last.slot, last.uniqueId});
    const auto bumped = AskAt<MarketItemSellerUpReply>(*mSeller, expired + 3600, bumpOld);
    ASSERT_TRUE(bumped.reply) << "room again after a deletion";
    EXPECT_EQ(bumped.reply->liveOffers, 4);
}

TEST_F(ExchangeLifetimeTest, ABumpWaitsAnHourAfterTheListingOrTheLastBump) {
    const MarketItemAddReply offer = ListAt(Start, "offer");
    const MarketItemSellerUpRequest bump{offer.slot, offer.uniqueId};
    // One second short of the hour is refused and the full hour is enough. The refused attempt
    // doesn't start the wait again, or the bump a second later would fail too. After that bump at
    // 3600 the next is due at 7200, so 7199 is again one second early.
    EXPECT_EQ(AskAt<MarketItemSellerUpReply>(*mSeller, Start + 3599, bump).refused,
              EnumBadCommand::ServerIsBusy);
    EXPECT_TRUE(AskAt<MarketItemSellerUpReply>(*mSeller, Start + 3600, bump).reply);
    EXPECT_EQ(AskAt<MarketItemSellerUpReply>(*mSeller, Start + 7199, bump).refused,
              EnumBadCommand::ServerIsBusy);
}

} // namespace
