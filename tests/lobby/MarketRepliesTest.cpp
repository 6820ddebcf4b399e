// Where each exchange reply leads: a table of replies, as the server sends them, and the page
// calls they make, with recorded pages.
#include "lobby/MarketReplies.h"

#include "CaseName.h"
#include "RecordingMarketPages.h"
#include "ScriptedLobby.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"

#include <gtest/gtest.h>

namespace lobbytest {
namespace {

using namespace protocol::messages;
using Record = MarketPages::Record;
using table_cases::PrintTo;

/// A record of the pages with unique id 300 at slot 4, whose texts say "kept".
Record Kept() {
    // Each call makes a new record, so what one case writes into its record cannot reach another
    // case. Only the id, slot and text are set; price, tome, heroes and mIsFullInfo keep their
    // defaults, which lets the checks see what a reply filled in.
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = 300;
    record->mIdInArray = 4;
    record->mInfo = "kept";
    return record;
}

// Gives an offer whose text differs from Kept()'s, so a check on mInfo tells a record the reply
// was copied into from one it left alone. Cases pass 300 to match Kept(), 301 for a different
// offer and -1 for an offer that is gone.
MarketOffer Offer(qint32 uniqueId) {
    MarketOffer offer;
    offer.mUniqueId = uniqueId;
    offer.mUserId = 7;
    offer.mPrice = 450;
    offer.mArchaicTome = 12;
    offer.mInfo = "new text";
    offer.mHeroes = "hero code";
    return offer;
}

// The slot travels beside the offer, not inside it. Both must be valid for the record to be looked
// up: slot -1 with id 300 leads to "MarketItemInfo(none)" without a FindItem call.
Bytes Info(qint32 slot, qint32 uniqueId) {
    return Frame(MarketItemInfoReply{slot, Offer(uniqueId)});
}

// One row of the table. A case without extra checks leaves out the last member and gets the
// default, which checks nothing.
struct ReplyCase {
    const char* name;
    /// What the pages hold before the reply arrives.
    std::function<void(RecordingMarketPages&)> setUp;
    // The whole frame, header included; the test reads the reply's type from it before handing the
    // rest to the handler.
    Bytes frame;
    // Compared as a whole and in order, so a surplus, missing or misplaced call fails the case.
    // The text must match what RecordingMarketPages writes, down to the ", known" or ", new" after
    // a record.
    std::vector<std::string> calls;
    /// What must hold of the pages afterwards.
    std::function<void(const RecordingMarketPages&)> check = [](const RecordingMarketPages&) {};
};

// For cases that start with empty lists and no awaited record. Both pages still count as selected,
// because the recording pages start that way.
void Nothing(RecordingMarketPages&) {}

class MarketRepliesRouting : public testing::TestWithParam<ReplyCase> {};

// Runs the route table by hand, with no connection: it takes the type from the header, finds the
// route, and gives the handler a reader that starts at the payload.
TEST_P(MarketRepliesRouting, CallsThePagesTheReplyLeadsTo) {
    const ReplyCase& c = GetParam();
    RecordingMarketPages pages;
    // Must come before the handler, which asks the pages for their selection, awaited records and
    // list entries while it works.
    c.setUp(pages);
    // The type is in bytes 2 and 3, low byte first: 0x79, 0x00 in the last case gives 121.
    const auto type = static_cast<protocol::EnumRpc>(c.frame[2] | (c.frame[3] << 8));
    const auto route = std::find_if(MarketReplies::Routes.begin(), MarketReplies::Routes.end(),
                                    [&](const auto& r) { return r.type == type; });
    // Stops here when no route has the type, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(route, MarketReplies::Routes.end());
    // The reader sees the bytes that are really there after the header. The size in bytes 0 and 1
    // is not looked at here, so a shortened frame reaches the handler as it is.
    protocol::Reader in(std::span(c.frame).subspan(protocol::FrameHeaderSize));
    route->handle(in, pages);
    EXPECT_EQ(pages.mCalls, c.calls);
    c.check(pages);
}

// Some rules are easiest to see in the expected calls. A Next reply with slot -2 reaches the pages
// with slot -1. Of an Add reply {3, 4, 300, 1000} only 4, 300 and 1000 are passed on, and of a
// SellerUp reply {2, 300} only 300. An edit reply with another id still opens the awaited record,
// whereas a view reply with another id only hides the overlay, unless that id is -1, which leads
// to ViewGone.
INSTANTIATE_TEST_SUITE_P(
    Lobby, MarketRepliesRouting,
    testing::Values(
        ReplyCase{"FirstNamesTheHead",
                  Nothing,
                  Frame(MarketItemFirstReply{2, 300, 1000}),
                  {"CheckMarketItemFirst(2, 300, 1000)"}},
        ReplyCase{"FirstOfAnEmptyExchange",
                  Nothing,
                  Frame(MarketItemFirstReply{}),
                  {"CheckMarketItemFirst(-1, -1, -1)"}},
        ReplyCase{"NextNamesTheSuccessor",
                  Nothing,
                  Frame(MarketItemNextReply{5, 300, 1000, 6, 301, 999}),
                  {"CheckMarketItemNext(5, 300, 1000, 6, 301, 999)"}},
        ReplyCase{"NextOfTheLast",
                  Nothing,
                  Frame(MarketItemNextReply{5, 300, 1000, -1, -1, -1}),
                  {"CheckMarketItemNext(5, 300, 1000, -1, -1, -1)"}},
        ReplyCase{"NextOfAGoneOffer",
                  Nothing,
                  Frame(MarketItemNextReply{-2, 300}),
                  {"CheckMarketItemNext(-1, 300, -1, -1, -1, -1)"}},
        ReplyCase{"InfoIntoTheListsRecord",
                  [](RecordingMarketPages& p) { p.mBuyerItems[300] = Kept(); },
                  Info(9, 300),
                  {"FindItem(300)", "MarketItemInfo(300 at 9, known)"},
                  [](const RecordingMarketPages& p) {
                      // This is the record the set-up put in the list, updated in place; a
                      // replacement would have been recorded as "new". Kept() sets neither price
                      // nor tome, so 450 and 12 come from the reply.
                      const MarketItem& item = *p.mBuyerItems.at(300);
                      EXPECT_EQ(item.mPrice, 450);
                      EXPECT_EQ(item.mArchaicTome, 12);
                      EXPECT_EQ(item.mInfo, "kept") << "the info form carries no texts";
                  }},
        ReplyCase{"InfoOfAnOfferTheListLacks",
                  Nothing,
                  Info(9, 300),
                  {"FindItem(300)", "MarketItemInfo(300 at 9, new)"}},
        ReplyCase{"InfoOfAGoneOffer", Nothing, Info(-1, 300), {"MarketItemInfo(none)"}},
        ReplyCase{"InfoCutShort",
                  Nothing,
                  [] {
                      // The cut leaves 4 header bytes and 16 of payload. That is enough for the
                      // slot and unique id, so FindItem is called, but the rest of the offer
                      // cannot be read and MarketItemInfo must not follow.
                      Bytes frame = Info(9, 300);
                      frame.resize(20);
                      return frame;
                  }(),
                  {"FindItem(300)"}},
        ReplyCase{"ViewOfTheAwaitedOffer",
                  [](RecordingMarketPages& p) { p.mItemToView = Kept(); },
                  Frame(MarketItemReply{Offer(300)}),
                  {"ViewItem(300 at 4, known)"},
                  [](const RecordingMarketPages& p) {
                      // The reply carries no slot, so the recorded call still says slot 4 from
                      // Kept(), while the text is replaced and the record is marked as complete.
                      EXPECT_EQ(p.mItemToView->mInfo, "new text");
                      EXPECT_TRUE(p.mItemToView->mIsFullInfo);
                  }},
        ReplyCase{"ViewOfAnotherOffer",
                  [](RecordingMarketPages& p) { p.mItemToView = Kept(); },
                  Frame(MarketItemReply{Offer(301)}),
                  {"HideBusyOverlay()"},
                  [](const RecordingMarketPages& p) {
                      // The reply is for 301 and the page waits for 300, so the record must keep
                      // its text and stay incomplete; only the overlay goes away.
                      EXPECT_EQ(p.mItemToView->mInfo, "kept");
                      EXPECT_FALSE(p.mItemToView->mIsFullInfo);
                  }},
        ReplyCase{"ViewOfAnOfferThatIsGone",
                  [](RecordingMarketPages& p) { p.mItemToView = Kept(); },
                  Frame(MarketItemReply{Offer(-1)}),
                  {"ViewGone(300 at 4, known)"},
                  [](const RecordingMarketPages& p) {
                      // Id -1 reports the awaited offer as gone. The record is handed to ViewGone
                      // with its old content, not overwritten with the fields that came along.
                      EXPECT_EQ(p.mItemToView->mInfo, "kept");
                      EXPECT_FALSE(p.mItemToView->mIsFullInfo);
                  }},
        ReplyCase{"ViewWithNothingAwaited",
                  Nothing,
                  Frame(MarketItemReply{Offer(300)}),
                  {"HideBusyOverlay()"}},
        ReplyCase{"ViewAfterTheBuyerPageWasLeft",
                  [](RecordingMarketPages& p) {
                      // The id matches the awaited record, so the unselected page alone holds the
                      // reply back. Not even HideBusyOverlay is called then.
                      p.mItemToView = Kept();
                      p.mBuyerSelected = false;
                  },
                  Frame(MarketItemReply{Offer(300)}),
                  {},
                  [](const RecordingMarketPages& p) { EXPECT_EQ(p.mItemToView->mInfo, "kept"); }},
        ReplyCase{
            "EditOfTheAwaitedOffer",
            [](RecordingMarketPages& p) { p.mItemToEdit = Kept(); },
            Frame(MarketItemEditReply{Offer(300)}),
            {"EditItem(300 at 4, known)"},
            [](const RecordingMarketPages& p) { EXPECT_EQ(p.mItemToEdit->mHeroes, "hero code"); }},
        ReplyCase{"EditOfAnotherOfferOpensTheRecordAsItWas",
                  [](RecordingMarketPages& p) { p.mItemToEdit = Kept(); },
                  Frame(MarketItemEditReply{Offer(-1)}),
                  {"EditItem(300 at 4, known)"},
                  [](const RecordingMarketPages& p) { EXPECT_EQ(p.mItemToEdit->mInfo, "kept"); }},
        ReplyCase{"EditWithNothingAwaited",
                  Nothing,
                  Frame(MarketItemEditReply{Offer(300)}),
                  {"HideBusyOverlay()"}},
        ReplyCase{"EditAfterTheSellerPageWasLeft",
                  [](RecordingMarketPages& p) {
                      // The seller's counterpart of the case above it: a matching reply makes no
                      // call once the seller page is no longer selected.
                      p.mItemToEdit = Kept();
                      p.mSellerSelected = false;
                  },
                  Frame(MarketItemEditReply{Offer(300)}),
                  {}},
        ReplyCase{"AddListedANewOffer",
                  Nothing,
                  Frame(MarketItemAddReply{3, 4, 300, 1000}),
                  {"AddingComplete(4, 300, 1000)"}},
        ReplyCase{"AddChangedAnOffer",
                  Nothing,
                  Frame(MarketItemAddReply{3, -1}),
                  {"AddingComplete(-1, -1, -1)"}},
        ReplyCase{
            "SellerInfoOfAnOffer",
            Nothing,
            Frame(MarketItemSellerInfo{5, Offer(300)}),
            {"GetItem(300)", "MarketItemInfoLast(300 at 5, known)"},
            [](const RecordingMarketPages& p) { EXPECT_EQ(p.mSellerItems.at(300)->mUserId, 7); }},
        ReplyCase{"SellerInfoWithoutAUniqueIdEndsTheList",
                  Nothing,
                  Frame(MarketItemSellerInfo{5, Offer(-1)}),
                  {"MarketItemsLoaded()"}},
        ReplyCase{"SellerInfoWithoutASlotEndsTheList",
                  Nothing,
                  Frame(MarketItemSellerInfo{-1, Offer(300)}),
                  {"MarketItemsLoaded()"}},
        ReplyCase{
            "SellerUp", Nothing, Frame(MarketItemSellerUpReply{2, 300}), {"SelectItemUp(300)"}},
        ReplyCase{
            "SellerDelete", Nothing, Frame(MarketItemSellerDeleteReply{300}), {"ItemDelete(300)"}},
        ReplyCase{
            "AReplyTooShortCallsNothing", Nothing, Bytes{0x02, 0x00, 0x79, 0x00, 0x2C, 0x01}, {}}),
    CaseName());

} // namespace
} // namespace lobbytest
