/*
 * Checks one market record: its defaults, the form it writes to add an offer, the two forms it
 * reads back, copying between records, the short count texts and the removal of its tile. Most
 * tests start from a shared sample offer and then change the few fields they look at. The reading
 * tests feed hand-built payloads through a Reader, so they also pin the order and the optional end
 * of the fields.
 */
#include "exchange/model/MarketItem.h"

#include "OfferBytes.h"
#include "protocol/messages/MarketItemAdd.h"

#include <gtest/gtest.h>

namespace {

using protocol::Reader;
using protocol::Writer;

/// A record holding the sample offer's fields, at slot 4.
MarketItem SampleItem() {
    MarketItem item;
    // Assigning through the base reference copies the offer fields alone; the links, tile and slot
    // keep their defaults until the next line sets the slot.
    static_cast<protocol::messages::MarketOffer&>(item) = SampleOffer();
    item.mIdInArray = 4;
    return item;
}

TEST(MarketItem, StartsAsAnOfferTheServerDoesNotKnow) {
    const MarketItem item;
    EXPECT_EQ(item.mIdInArray, -1);
    EXPECT_EQ(item.mUniqueId, -1);
    EXPECT_EQ(item.mUserId, -1);
    EXPECT_EQ(item.mUpdateTime, -1);
    EXPECT_EQ(item.mExpireTime, 0);
    EXPECT_EQ(item.mState, EnumMarketItemState::Loading);
    EXPECT_EQ(item.mNext, nullptr);
    EXPECT_FALSE(item.mIsFullInfo);
    EXPECT_FALSE(item.HasEquipment());
}

TEST(MarketItem, ANewRecordWritesAnAddFormStartingWithEightFfBytes) {
    Writer out;
    ASSERT_TRUE(MarketItem().WriteAdd(out));
    const auto message = out.Message();
    EXPECT_EQ(message[2], 0x74) << "MarketItemAdd";
    // A 32-bit -1 is four 0xFF bytes in either byte order, so eight of them are two such values
    // right after the four bytes skipped here.
    EXPECT_EQ(Bytes(message.begin() + 4, message.begin() + 12), Bytes(8, 0xFF));

    Writer changed;
    ASSERT_TRUE(SampleItem().WriteAdd(changed));
    // Read expects the bare payload, so the frame header is cut off first.
    Reader in(changed.Message().subspan(protocol::FrameHeaderSize));
    const auto request = protocol::messages::MarketItemAddRequest::Read(in);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->slot, 4);
    EXPECT_EQ(request->offer.mUniqueId, 300);
    EXPECT_EQ(request->offer.mInfo, "Castle");
}

TEST(MarketItem, ReadInfoLeavesTheOptionalFieldsZeroWhenTheFormEndsEarly) {
    FieldBytes tomeOnly = SampleInfoRequired();
    tomeOnly.Int32(12);
    SampleArmy(tomeOnly, 16, 18); // two of the four tier-5 counts
    struct Case {
        const char* name;
        Bytes payload;
        std::int32_t tome;
    };
    for (const Case& c : {Case{"AfterTheExpiry", SampleInfoRequired().Payload(), 0},
                          Case{"AfterTwoTier5Counts", tomeOnly.Payload(), 12}}) {
        SCOPED_TRACE(c.name);
        MarketItem item = SampleItem();
        // A marker that differs from the sample's text, so an overwrite by ReadInfo would show.
        item.mInfo = "kept";
        Reader in(c.payload);
        ASSERT_TRUE(item.ReadInfo(in));
        EXPECT_EQ(item.mArchaicTome, c.tome);
        EXPECT_EQ(item.mArmyT5Infantry, 0);
        // The sample record starts with 120 here, so zero proves that ReadInfo clears a count the
        // form leaves out instead of keeping the old one.
        EXPECT_EQ(item.mArmyT5SiegeEngine, 0);
        EXPECT_EQ(item.mExpireTime, 7776000);
        EXPECT_EQ(item.mInfo, "kept") << "the info form carries no texts";
        EXPECT_EQ(item.mUniqueId, 300);
    }
}

TEST(MarketItem, ReadViewTakesOnlyTheFormOfItsOwnOffer) {
    FieldBytes view;
    // The form is the offer's id followed by five texts, of which the academy text is the last.
    view.Int32(300).String("New text").String("E").String("H").String("F").String("A");
    MarketItem other = SampleItem();
    other.mUniqueId = 301;
    Reader in(view.Payload());
    EXPECT_FALSE(other.ReadView(in));
    // The four bytes gone are the 32-bit id. A refused form leaves the reader just behind it and
    // the record unchanged.
    EXPECT_EQ(in.Remaining(), view.Payload().size() - 4) << "nothing read after the id";
    EXPECT_EQ(other.mInfo, "Castle");
    EXPECT_EQ(other.mHeroes, "hero code");
    EXPECT_FALSE(other.mIsFullInfo);

    MarketItem own = SampleItem();
    Reader again(view.Payload());
    EXPECT_TRUE(own.ReadView(again));
    EXPECT_EQ(own.mInfo, "New text");
    EXPECT_EQ(own.mAcademy, "A");
    EXPECT_TRUE(own.mIsFullInfo);
}

TEST(MarketItem, EditCopiesTheAccountAndKeepsIdsTimesLinksAndTile) {
    MarketItem source = SampleItem();
    // Source and target differ in each id and time, so a value copied by mistake cannot pass as a
    // kept one.
    source.mUniqueId = 999;
    source.mIdInArray = 9;
    source.mUpdateTime = 9;
    source.mExpireTime = 9;
    MarketItem target;
    target.mUniqueId = 5;
    target.mIdInArray = 6;
    target.mUserId = 7;
    target.mUpdateTime = 8;
    target.mExpireTime = -1;
    target.mNext = &source;
    target.Edit(source);
    EXPECT_EQ(target.mUniqueId, 5);
    EXPECT_EQ(target.mIdInArray, 6);
    EXPECT_EQ(target.mUserId, 7);
    EXPECT_EQ(target.mUpdateTime, 8);
    EXPECT_EQ(target.mExpireTime, -1);
    EXPECT_EQ(target.mNext, &source);
    EXPECT_FALSE(target.mIsFullInfo);
    EXPECT_EQ(target.mArmyT5SiegeEngine, 120);
    EXPECT_EQ(target.mMight, 1'000'000'000'005);
    EXPECT_EQ(target.mEquipment, source.mEquipment);
    EXPECT_EQ(target.mStar, 14);
    EXPECT_TRUE(target.HasEquipment());
}

TEST(MarketItem, CountsShowInTheShortForm) {
    MarketItem item;
    item.mArmyT1Infantry = 1500;
    item.mArmyT1Ranged = 500;
    item.mArmyT3SiegeEngine = 999'999'999;
    item.mArmyT3Cavalery = 999'999'999;
    item.mArmyT3Ranged = 999'999'999;
    // The tier total is 1500 + 500 = 2000, which shows as 2k; a count of zero shows as a dash.
    EXPECT_EQ(item.GetArmyCountT1(), "2k");
    EXPECT_EQ(item.GetArmyCountT1Infantry(), "1.5k");
    EXPECT_EQ(item.GetArmyCountT2(), "-");
    EXPECT_EQ(item.GetArmyCountT5SiegeEngine(), "-");
    // The digits are cut, not rounded up: 999,999,999 stays 999M and does not become 1B.
    EXPECT_EQ(item.GetArmyCountT3SiegeEngine(), "999M");
    // The sum 2,999,999,997 becomes -1,294,967,299 in a signed 32-bit integer, and that shows as a
    // dash.
    EXPECT_EQ(item.GetArmyCountT3(), "-") << "three near-billions wrap past the 32 bits";
    // This number does not fit 32 bits, so it has to go in as a 64-bit value.
    EXPECT_EQ(MarketItem::GetCount(qint64{100'000'000'000}), "100B");
    EXPECT_EQ(MarketItem::GetCount(12345), "12.3k");
}

TEST(MarketItem, DestroyGuiDeletesTheTileAndForgetsTheUniqueId) {
    MarketItem item = SampleItem();
    auto* tile = new QObject;
    // A second watcher, apart from mGui, tells a deleted tile from one that was merely let go.
    const QPointer<QObject> watch(tile);
    item.mGui = tile;
    item.DestroyGui();
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(item.mGui.isNull());
    EXPECT_EQ(item.mUniqueId, -1);
    // With the tile gone, a repeated call has nothing to delete and must leave the id at -1.
    item.DestroyGui();
    EXPECT_EQ(item.mUniqueId, -1) << "a record without a tile";
}

} // namespace
