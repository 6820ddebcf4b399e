// The exchange of the real korvana-lobbyd, through ENet peers on loopback.
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

/// Where an offer is: its slot and unique id, as a listing's reply gives them.
struct Address {
    // All three fields at -1 stand for an offer that was not listed. The slot needs the unique id
    // beside it, because a deleted offer's slot is given to a later one.
    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;
    // Orders the offers and serves as the cursor of the seller list.
    std::int32_t stamp = -1;
};

class LobbydExchangeTest : public LobbydFixture {
protected:
    // Each test calls this before it makes a peer, with the options it needs. The restart test
    // calls it a second time, once the first process has exited.
    void Start(std::vector<std::string> extra = {}) {
        mLobbyd = Launch(std::move(extra));
        ASSERT_TRUE(mLobbyd->WaitListening(kStartTimeout));
    }

    // The device string decides who the user is: the same string after a restart gives the same
    // user id.
    std::unique_ptr<ExchangePeer> User(const std::string& device) {
        auto peer = std::make_unique<ExchangePeer>(mPort, device);
        EXPECT_TRUE(peer->Ready()) << device;
        return peer;
    }

    /// Lists an offer with `info` for `seller`; its address, or -1s when it was not listed.
    static Address ListOffer(ExchangePeer& seller, const std::string& info) {
        // Only for listings that should be answered, since a refusal fails the test here. Tests
        // that expect a refusal call List on the peer themselves.
        const auto answer = seller.List(OfferToList(info));
        EXPECT_TRUE(answer.reply) << info;
        if (!answer.reply || answer.reply->slot < 0) {
            return {};
        }
        return {answer.reply->slot, answer.reply->uniqueId, answer.reply->stamp};
    }

    // An answer carries either the reply or the refusal code, so callers look at `reply` or
    // `refused` depending on what they expect.
    static Answer<MarketItemNextReply> Next(ExchangePeer& peer, const Address& at) {
        return peer.Ask<MarketItemNextReply>(MarketItemNextRequest{at.slot, at.uniqueId});
    }
    static Answer<MarketItemInfoReply> Info(ExchangePeer& peer, const Address& at) {
        return peer.Ask<MarketItemInfoReply>(MarketItemInfoRequest{at.slot, at.uniqueId});
    }
    static Answer<MarketItemReply> View(ExchangePeer& peer, const Address& at) {
        return peer.Ask<MarketItemReply>(MarketItemRequest{at.slot, at.uniqueId});
    }
    static std::int32_t CheckMarket(ExchangePeer& peer) {
        const auto reply = peer.Ask<CheckMarketReply>(CheckMarketRequest{}).reply;
        // A missing reply gives -2, which cannot be mistaken for the -1 the store has before its
        // first listing.
        return reply ? reply->newestStamp : -2;
    }
    // Empty when no reply came; an exchange without offers does reply, with slot -1.
    static std::optional<MarketItemFirstReply> First(ExchangePeer& peer) {
        return peer.Ask<MarketItemFirstReply>(MarketItemFirstRequest{}).reply;
    }
    /// The user's offers as the seller list gives them, newest first, following the cursor.
    static std::vector<MarketItemSellerInfo> SellerList(ExchangePeer& peer) {
        std::vector<MarketItemSellerInfo> offers;
        // -1 asks for the newest offer. After that the stamp of the last offer received asks for
        // the next older one of the same user.
        std::int32_t cursor = -1;
        // The bound ends the loop even if the server kept answering the same cursor with the same
        // offer.
        while (offers.size() < 100) {
            const auto answer =
                peer.Ask<MarketItemSellerInfo>(MarketItemSellerRequest{cursor}).reply;
            if (!answer || !answer->HasOffer()) {
                break;
            }
            offers.push_back(*answer);
            cursor = answer->offer.mUpdateTime;
        }
        return offers;
    }
    /// The unique ids from the head of the buyer list to its end.
    static std::vector<std::int32_t> Walk(ExchangePeer& peer) {
        std::vector<std::int32_t> ids;
        const auto head = First(peer);
        if (!head || head->slot < 0) {
            return ids;
        }
        Address at{head->slot, head->uniqueId};
        while (ids.size() < 100) {
            // The id is stored before the next offer is asked for, so the last offer is in the
            // result as well.
            ids.push_back(at.uniqueId);
            const auto next = Next(peer, at).reply;
            // The walk ends in three ways: no reply, a slot of -1 because the offer asked about is
            // gone, or a next slot of -1 because it was the oldest.
            if (!next || next->slot < 0 || next->nextSlot < 0) {
                break;
            }
            at = {next->nextSlot, next->nextUniqueId};
        }
        return ids;
    }

    // Held by the fixture, so the process outlives the peers that a test keeps as locals.
    std::unique_ptr<Lobbyd> mLobbyd;
};

TEST_F(LobbydExchangeTest, ABuyerWalksTheOffersNewestFirstAndViewsOne) {
    Start();
    auto seller = User("seller");
    auto buyer = User("buyer");
    EXPECT_EQ(First(*buyer)->slot, -1) << "an empty exchange";
    const Address first = ListOffer(*seller, "first");
    const Address second = ListOffer(*seller, "second");
    const Address third = ListOffer(*seller, "third");
    // The three listings may fall within one second, and their stamps must rise all the same.
    EXPECT_LT(first.stamp, second.stamp);
    EXPECT_LT(second.stamp, third.stamp);

    const auto head = First(*buyer);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->uniqueId, third.uniqueId);
    EXPECT_EQ(head->stamp, third.stamp);
    const auto info = Info(*buyer, third).reply;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->slot, third.slot);
    EXPECT_EQ(info->offer.mUserId, seller->UserId());
    EXPECT_EQ(info->offer.mMight, 1000);
    EXPECT_EQ(info->offer.mUpdateTime, third.stamp);
    // This field holds the seconds left and not a moment in time: 90 * 86400 = 7,776,000.
    EXPECT_EQ(info->offer.mExpireTime, 90 * 86400) << "a new offer lives 90 days";
    EXPECT_EQ(info->length, InfoFormLength::Whole);

    const auto step = Next(*buyer, third).reply;
    ASSERT_TRUE(step);
    // The reply repeats slot, id and stamp of the offer asked about and then gives those of the
    // next older one, which is what Walk goes on with.
    EXPECT_EQ(*step, (MarketItemNextReply{third.slot, third.uniqueId, third.stamp, second.slot,
                                          second.uniqueId, second.stamp}));
    EXPECT_EQ(Walk(*buyer), (std::vector{third.uniqueId, second.uniqueId, first.uniqueId}));
    const auto last = Next(*buyer, first).reply;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nextSlot, -1) << "the oldest offer is the last";

    const auto view = View(*buyer, second).reply;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->offer.mUniqueId, second.uniqueId);
    EXPECT_EQ(view->offer.mInfo, "second");
    // The stamp of the newest offer tells a buyer whether anything was listed or bumped since the
    // last look.
    EXPECT_EQ(CheckMarket(*buyer), third.stamp);
}

TEST_F(LobbydExchangeTest, ABumpPutsTheOfferAtTheHeadWithANewStamp) {
    // Without this option a bump so soon after the listing would be refused as ServerIsBusy.
    Start({"--bump-cooldown-seconds", "0"});
    auto seller = User("seller");
    const Address first = ListOffer(*seller, "first");
    const Address second = ListOffer(*seller, "second");
    const auto bumped =
        seller->Ask<MarketItemSellerUpReply>(MarketItemSellerUpRequest{first.slot, first.uniqueId});
    ASSERT_TRUE(bumped.reply);
    EXPECT_EQ(*bumped.reply, (MarketItemSellerUpReply{2, first.uniqueId}))
        << "the skipped value is the seller's number of live offers";
    const auto head = First(*seller);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->uniqueId, first.uniqueId);
    // A higher stamp and not only a new place: the seller list is followed by stamps, so the two
    // must agree.
    EXPECT_GT(head->stamp, second.stamp);
    EXPECT_EQ(Walk(*seller), (std::vector{first.uniqueId, second.uniqueId}));
}

TEST_F(LobbydExchangeTest, ADeletedOfferIsAnsweredAsGoneAndItsSlotIsTakenAgain) {
    Start();
    auto seller = User("seller");
    auto buyer = User("buyer");
    const Address first = ListOffer(*seller, "first");
    const Address second = ListOffer(*seller, "second");
    const auto deleted = seller->Ask<MarketItemSellerDeleteReply>(
        MarketItemSellerDeleteRequest{second.slot, second.uniqueId});
    ASSERT_TRUE(deleted.reply);
    EXPECT_EQ(deleted.reply->uniqueId, second.uniqueId);

    // Each request has its own way to say that an offer is gone: the next and info replies put -1
    // in the slot, while the view reply puts it in the unique id of its offer. None of them is a
    // refusal.
    EXPECT_EQ(*Next(*buyer, second).reply, (MarketItemNextReply{-1, second.uniqueId}));
    EXPECT_EQ(Info(*buyer, second).reply->slot, -1);
    EXPECT_EQ(View(*buyer, second).reply->offer.mUniqueId, -1);
    EXPECT_EQ(First(*buyer)->uniqueId, first.uniqueId);
    EXPECT_EQ(Walk(*buyer), std::vector{first.uniqueId});
    // A repeated delete gets the same reply as the first, so a client that asks twice sees no
    // error.
    const auto again = seller->Ask<MarketItemSellerDeleteReply>(
        MarketItemSellerDeleteRequest{second.slot, second.uniqueId});
    EXPECT_EQ(again.reply->uniqueId, second.uniqueId) << "deleting what is gone changes nothing";

    const Address third = ListOffer(*seller, "third");
    EXPECT_EQ(third.slot, second.slot) << "the slot is free again";
    EXPECT_GT(third.uniqueId, second.uniqueId) << "a unique id is never given twice";
    // The slot now holds the third offer, and only the differing unique id keeps the old address
    // from reaching it.
    EXPECT_EQ(Next(*buyer, second).reply->slot, -1) << "the old pair names nothing";
}

TEST_F(LobbydExchangeTest, TheSellerListGivesTheUsersOwnOffersNewestFirstByTheCursor) {
    Start();
    auto alice = User("alice");
    auto bob = User("bob");
    const Address a1 = ListOffer(*alice, "a1");
    // Bob's offer lies between Alice's two, so her list has to step over it.
    const Address b1 = ListOffer(*bob, "b1");
    const Address a2 = ListOffer(*alice, "a2");
    const std::vector<MarketItemSellerInfo> list = SellerList(*alice);
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].offer.mUniqueId, a2.uniqueId);
    EXPECT_EQ(list[0].slot, a2.slot);
    EXPECT_EQ(list[1].offer.mUniqueId, a1.uniqueId);
    EXPECT_EQ(list[1].offer.mUserId, alice->UserId());
    EXPECT_EQ(SellerList(*bob).size(), 1U);
    EXPECT_EQ(SellerList(*bob)[0].offer.mUniqueId, b1.uniqueId);
    // The cursor itself is excluded: asking with the stamp of her oldest offer does not give that
    // offer again.
    const auto end = alice->Ask<MarketItemSellerInfo>(MarketItemSellerRequest{a1.stamp}).reply;
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->HasOffer()) << "nothing of Alice's is older than her oldest";
}

TEST_F(LobbydExchangeTest, AnotherUsersOfferCannotBeChangedFetchedBumpedOrDeleted) {
    // With the cooldown off, a refused bump can only be about who owns the offer.
    Start({"--bump-cooldown-seconds", "0"});
    auto owner = User("owner");
    auto other = User("other");
    const Address offer = ListOffer(*owner, "mine");
    // An add request that carries the slot and unique id of an existing offer changes that offer;
    // without them it lists a new one.
    MarketItemAddRequest change{.slot = offer.slot, .offer = OfferToList("theirs now")};
    change.offer.mUniqueId = offer.uniqueId;
    EXPECT_EQ(other->Ask<MarketItemAddReply>(change).refused, EnumBadCommand::BadData);
    EXPECT_EQ(
        other->Ask<MarketItemEditReply>(MarketItemEditRequest{offer.slot, offer.uniqueId}).refused,
        EnumBadCommand::BadData);
    EXPECT_EQ(
        other->Ask<MarketItemSellerUpReply>(MarketItemSellerUpRequest{offer.slot, offer.uniqueId})
            .refused,
        EnumBadCommand::BadData);
    EXPECT_EQ(other
                  ->Ask<MarketItemSellerDeleteReply>(
                      MarketItemSellerDeleteRequest{offer.slot, offer.uniqueId})
                  .refused,
              EnumBadCommand::BadData);

    // Viewing is open to every user, whereas fetching an offer for editing is refused to all but
    // its seller.
    const auto view = View(*other, offer).reply;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->offer.mInfo, "mine") << "nothing changed";
    EXPECT_EQ(First(*other)->stamp, offer.stamp);
    EXPECT_TRUE(SellerList(*other).empty());

    const auto edit =
        owner->Ask<MarketItemEditReply>(MarketItemEditRequest{offer.slot, offer.uniqueId}).reply;
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->offer.mInfo, "mine");
    // The very request refused above is sent by the owner and accepted, so the refusal was due to
    // the user and not to the content.
    const auto changed = owner->Ask<MarketItemAddReply>(change).reply;
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, (MarketItemAddReply{1, -1})) << "a change lists nothing new";
    EXPECT_EQ(View(*other, offer).reply->offer.mInfo, "theirs now");
    // The stamp at the head is the one from the listing, so a seller cannot move an offer up by
    // editing it.
    EXPECT_EQ(First(*other)->stamp, offer.stamp) << "a change does not bump";
}

TEST_F(LobbydExchangeTest, AnInvalidOfferIsRefusedAndNothingIsStored) {
    Start();
    auto seller = User("seller");
    struct Case {
        const char* name;
        // Takes an offer that would be accepted and breaks one field, so the refusal has a single
        // cause.
        void (*spoil)(MarketOffer&);
    };
    const Case cases[] = {
        {"PriceZero", [](MarketOffer& o) { o.mPrice = 0; }},
        {"Might999", [](MarketOffer& o) { o.mMight = 999; }},
        {"NegativeTroops", [](MarketOffer& o) { o.mArmyT5SiegeEngine = -1; }},
        {"NegativeFood", [](MarketOffer& o) { o.mFood = -1; }},
        {"NegativeGems", [](MarketOffer& o) { o.mGem = -1; }},
        {"TextNotUtf8", [](MarketOffer& o) { o.mInfo = "Castle \xFF"; }},
        {"TextTooLong", [](MarketOffer& o) { o.mInfo.assign(4097, 'x'); }},
        {"HeroCodeTooLong", [](MarketOffer& o) { o.mHeroes.assign(8193, 'h'); }},
        {"ElevenEquipmentSets", [](MarketOffer& o) { o.mEquipment = "a|b|c|d|e|f|g|h|i|j|k"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name of the case serves as the text, except where the case replaces the text itself.
        MarketOffer offer = OfferToList(c.name);
        c.spoil(offer);
        EXPECT_EQ(seller->List(offer).refused, EnumBadCommand::BadData);
    }
    // Checked once after all cases: a single stored offer would appear in the buyer list or in the
    // seller's own.
    EXPECT_EQ(First(*seller)->slot, -1);
    EXPECT_TRUE(SellerList(*seller).empty());

    // Trailing bytes after the add form: a malformed request, and the session goes on.
    protocol::Writer writer;
    // Written by hand, because the request types cannot produce the extra byte. The offer itself
    // is valid, which leaves the length as the only reason to refuse.
    MarketItemAddRequest{.offer = OfferToList()}.Write(writer);
    seller->Peer().SendRaw(WithByteAfter(writer));
    EXPECT_EQ(BadCommandCode(seller->Peer().Receive()), EnumBadCommand::BadData);
    EXPECT_EQ(First(*seller)->slot, -1);
    // Sent over the same connection, which a malformed request must not have closed.
    EXPECT_TRUE(ListOffer(*seller, "valid").uniqueId >= 0) << "the peer is still served";
}

TEST_F(LobbydExchangeTest, ASellerHasAtMostTheLimitOfOffersAndBumpsOncePerCooldown) {
    // The cooldown keeps its default here, which the bump below depends on.
    Start({"--max-offers-per-seller", "2"});
    auto seller = User("seller");
    const Address first = ListOffer(*seller, "first");
    ListOffer(*seller, "second");
    // Two offers are live, so a third is over the limit.
    EXPECT_EQ(seller->List(OfferToList("third")).refused, EnumBadCommand::BadData);
    EXPECT_EQ(
        seller->Ask<MarketItemSellerUpReply>(MarketItemSellerUpRequest{first.slot, first.uniqueId})
            .refused,
        EnumBadCommand::ServerIsBusy)
        << "listed a moment ago, within the hour";
    // Ids are given one after another, so the id after the first is that of the second offer,
    // which must still be at the head.
    EXPECT_EQ(First(*seller)->uniqueId, first.uniqueId + 1) << "the bump changed nothing";

    seller->Ask<MarketItemSellerDeleteReply>(
        MarketItemSellerDeleteRequest{first.slot, first.uniqueId});
    // The same listing as the one refused above, accepted now that one of the two places is free.
    EXPECT_GE(ListOffer(*seller, "third").uniqueId, 0) << "a deleted offer counts no more";
}

TEST_F(LobbydExchangeTest, ARestartKeepsEveryOfferAndNeverGivesAUniqueIdAgain) {
    Start();
    std::vector<Address> listed;
    std::int32_t userId = -1;
    {
        // The peer is a local of this scope, so it is gone before the server is told to stop.
        auto seller = User("seller");
        userId = seller->UserId();
        for (const char* info : {"first", "second", "third"}) {
            listed.push_back(ListOffer(*seller, info));
        }
        // The newest offer is deleted on purpose. Its id and stamp are the highest given, yet no
        // stored offer has them after the restart, so the server must have saved them separately.
        seller->Ask<MarketItemSellerDeleteReply>(
            MarketItemSellerDeleteRequest{listed[2].slot, listed[2].uniqueId});
    }
    mLobbyd->Signal(SIGTERM);
    // Exit code 0 shows an orderly stop on the signal; the second process starts only after the
    // first has ended.
    ASSERT_EQ(mLobbyd->WaitExit(), 0);
    Start();
    auto seller = User("seller");
    // The checks on ownership below mean something only if the same device is the same user again.
    ASSERT_EQ(seller->UserId(), userId);
    EXPECT_EQ(Walk(*seller), (std::vector{listed[1].uniqueId, listed[0].uniqueId}));
    const auto info = Info(*seller, listed[0]).reply;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->offer.mUserId, userId);
    EXPECT_EQ(View(*seller, listed[1]).reply->offer.mInfo, "second");
    EXPECT_EQ(CheckMarket(*seller), listed[2].stamp) << "the newest stamp ever given";
    const Address fourth = ListOffer(*seller, "fourth");
    EXPECT_GT(fourth.uniqueId, listed[2].uniqueId);
    // Above the deleted offer's stamp too, so a buyer who remembers that stamp still notices the
    // new listing.
    EXPECT_GT(fourth.stamp, listed[2].stamp);
}

} // namespace
