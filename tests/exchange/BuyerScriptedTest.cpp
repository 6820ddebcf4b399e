// The buyer page against a scripted server for the answers the real one never gives: late and
// out-of-order replies, replies about offers the page never asked about, an empty exchange, a
// server that goes away mid-walk, and replies after the user left. Each case starts with the page
// opened and its MarketItemFirst on the server, then answers the app request by request.
#include "BuyerTestSupport.h"
#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"

#include <functional>

namespace lobbytest {
namespace {

using protocol::EnumRpc;
using namespace protocol::messages;

/// A request of the walk as the server saw it: its type and the unique id it names (-1 for
/// MarketItemFirst).
struct Request {
    EnumRpc type;
    qint32 uniqueId = -1;
    bool operator==(const Request&) const = default;
};
void PrintTo(const Request& request, std::ostream* out) {
    *out << static_cast<int>(request.type) << "(" << request.uniqueId << ")";
}
using Requests = std::vector<Request>;
const Request kFirst{EnumRpc::MarketItemFirst};
Request Info(qint32 uniqueId) {
    return {EnumRpc::MarketItemInfo, uniqueId};
}
Request Next(qint32 uniqueId) {
    return {EnumRpc::MarketItemNext, uniqueId};
}

/// The scripted exchange's stamps: the offers of higher unique ids are the older ones.
qint32 Stamp(qint32 uniqueId) {
    return 1000 - uniqueId;
}
Bytes FirstReply(qint32 slot, qint32 uniqueId) {
    return Frame(MarketItemFirstReply{slot, uniqueId, Stamp(uniqueId)});
}
Bytes InfoReply(qint32 slot, qint32 uniqueId) {
    MarketItemInfoReply reply;
    reply.slot = slot;
    reply.offer.mUniqueId = uniqueId;
    reply.offer.mMight = 1000 + uniqueId;
    reply.offer.mPrice = 5;
    reply.offer.mUpdateTime = Stamp(uniqueId);
    return Frame(reply);
}
/// The offer `uniqueId` (with the stamp `stamp`, its own by default) is followed by
/// `nextUniqueId`.
Bytes NextReply(qint32 uniqueId, qint32 nextSlot, qint32 nextUniqueId, qint32 stamp = -1) {
    return Frame(MarketItemNextReply{uniqueId, uniqueId, stamp < 0 ? Stamp(uniqueId) : stamp,
                                     nextSlot, nextUniqueId, Stamp(nextUniqueId)});
}

class BuyerScriptedTest : public ScriptedLobbyTest {
public:
    // What a case's script does.
    /// Logs in to the scripted server and opens the buyer page; its first request is on the
    /// server then.
    void Open() {
        BootAgainst(true, false);
        Server(0).AnswerLogins(LoginReply());
        ASSERT_TRUE(WaitForLogin());
        mLog = std::make_unique<ReplyLog>();
        GuiWindow::Instance->SelectPage(&Buyer());
        ASSERT_TRUE(WaitForRequests(1));
    }
    /// The walk's requests the server has received, in order.
    Requests Received() const {
        Requests requests;
        for (const ReceivedFrame& frame : Server(0).Received()) {
            const auto type = static_cast<EnumRpc>(frame.type);
            if (type == EnumRpc::MarketItemFirst) {
                requests.push_back(kFirst);
            } else if (type == EnumRpc::MarketItemInfo || type == EnumRpc::MarketItemNext) {
                protocol::Reader in = frame.Reader();
                in.ReadInt32();
                requests.push_back({type, in.ReadInt32().value_or(-2)});
            }
        }
        return requests;
    }
    bool WaitForRequests(std::size_t count) {
        return WaitUntil([this, count] { return Received().size() >= count; },
                         std::to_string(count) + " requests of the walk");
    }
    /// Sends `reply` and waits until the pages have had it.
    void Answer(const Bytes& reply) {
        const std::size_t before = mLog->mReplies.size();
        ASSERT_TRUE(Server(0).Send(reply));
        WaitUntil([&] { return mLog->mReplies.size() > before; }, "the app to read the reply");
    }
    ScriptedLobby& Lobby() const { return Server(0); }
    /// The refresh from the head comes due.
    void PassRefresh() { App().AdvanceMs(GuiPageMarketBuyer::kRefreshSeconds * 1000); }
    bool Wait(const std::function<bool()>& done, const std::string& what) {
        return WaitUntil(done, what);
    }

protected:
    /// Runs frames for a while, so a request the app would send has reached the server.
    void Settle() {
        int steps = 0;
        WaitUntil([&steps] { return ++steps > 30; }, "a while");
    }

    std::unique_ptr<ReplyLog> mLog;
};

struct Case {
    const char* name;
    /// Brings the walk to the state the case checks.
    std::function<void(BuyerScriptedTest&)> script;
    Requests requests;
    std::vector<qint32> tiles;
    bool loading;
};

class BuyerAnswers : public BuyerScriptedTest, public testing::WithParamInterface<Case> {};

TEST_P(BuyerAnswers, LeaveTheListConsistentAndThePageUsable) {
    const Case& c = GetParam();
    Open();
    c.script(*this);
    Settle();
    EXPECT_EQ(Received(), c.requests);
    EXPECT_EQ(ShownOffers(), c.tiles);
    EXPECT_EQ(Buyer().mIsLoading, c.loading);
    EXPECT_EQ(Shown(Buyer().mLoadingPrefab), c.loading) << "the indicator follows the flag";
}

const Case kCases[] = {
    Case{"AnEmptyExchange",
         [](BuyerScriptedTest& test) { test.Answer(FirstReply(-1, -1)); },
         {kFirst},
         {},
         false},
    Case{"AnInfoReplyAboutAnUnknownOfferLeavesTheTailBareAndTheWalkStartsAgain",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             test.Answer(InfoReply(3, 77));
         },
         {kFirst, Info(10), kFirst},
         {},
         true},
    Case{"AnInfoReplySayingTheOfferIsGoneLeavesTheTailBareAndTheWalkStartsAgain",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             test.Answer(Frame(MarketItemInfoReply{}));
         },
         {kFirst, Info(10), kFirst},
         {},
         true},
    Case{"ANextReplyAboutAnOfferTheListLacksAsksForTheHeadAgain",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             test.Answer(InfoReply(0, 10));
             ASSERT_TRUE(test.WaitForRequests(3));
             test.Answer(NextReply(55, 1, 56));
         },
         {kFirst, Info(10), Next(10), kFirst},
         {10},
         true},
    Case{"ALateNextReplyStepsBackToTheWalksPredecessor",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             test.Answer(InfoReply(0, 10));
             test.Answer(NextReply(10, 1, 11));
             test.Answer(InfoReply(1, 11));
             // The tail's tile is in view: the walk asks for its successor, and then the
             // answer about offer 10 comes once more, late.
             ASSERT_TRUE(test.WaitForRequests(5));
             test.Answer(NextReply(10, 1, 11));
         },
         {kFirst, Info(10), Next(10), Info(11), Next(11), Next(10)},
         {10, 11},
         true},
    Case{"AReplyAfterTheUserLeftStopsTheWalk",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             GuiWindow::Instance->SelectPage(GuiWindow::Instance->mHomePage);
             test.Answer(InfoReply(0, 10));
         },
         {kFirst, Info(10)},
         {10},
         false},
    Case{"AServerThatGoesAwayMidWalk",
         [](BuyerScriptedTest& test) {
             test.Answer(FirstReply(0, 10));
             test.Answer(InfoReply(0, 10));
             ASSERT_TRUE(test.WaitForRequests(3));
             // Gone for good: the app's next logins are not answered.
             test.Lobby().AnswerLogins({});
             test.Lobby().DisconnectNewest();
             test.Wait([] { return Korvana::sLobbyConnection == nullptr; }, "the loss");
             Buyer().Select(nullptr);
         },
         {kFirst, Info(10), Next(10)},
         {10},
         false},
};

/// The walk from the head over offers 10, 11, ... `last`, each answered as the server would,
/// until the request for the successor of `last` is on the server.
void WalkTo(BuyerScriptedTest& test, qint32 last) {
    test.Answer(FirstReply(0, 10));
    test.Answer(InfoReply(0, 10));
    for (qint32 offer = 10; offer < last; ++offer) {
        ASSERT_TRUE(test.WaitForRequests(static_cast<std::size_t>(3 + 2 * (offer - 10))));
        test.Answer(NextReply(offer, offer - 9, offer + 1));
        test.Answer(InfoReply(offer - 9, offer + 1));
    }
    ASSERT_TRUE(test.WaitForRequests(static_cast<std::size_t>(3 + 2 * (last - 10))));
}

const Case kMoves[] = {
    Case{"AnOfferWithANewerStampThanTheOneHeldMovesToTheFrontNotTheTail",
         [](BuyerScriptedTest& test) {
             WalkTo(test, 11);
             // The tail was bumped: the server lists it first now, before the old head.
             test.Answer(NextReply(11, 0, 10, 2000));
         },
         {kFirst, Info(10), Next(10), Info(11), Next(11), Next(10)},
         {11, 10},
         true},
    Case{"AKnownSuccessorNearerTheHeadMovesTheAskedOfferUpInsteadOfWalkingTheListRound",
         [](BuyerScriptedTest& test) {
             WalkTo(test, 12);
             test.Answer(NextReply(12, 0, 10));
         },
         {kFirst, Info(10), Next(10), Info(11), Next(11), Info(12), Next(12), Next(11)},
         {12, 10, 11},
         true},
    Case{"OffersTheServerNoLongerListsBetweenTwoItDoesAreDropped",
         [](BuyerScriptedTest& test) {
             WalkTo(test, 12);
             test.Answer(NextReply(12, -1, -1));
             // Offer 11 was deleted: the refresh from the head hears that 10 is followed by 12.
             test.PassRefresh();
             ASSERT_TRUE(test.WaitForRequests(8));
             test.Answer(FirstReply(0, 10));
             ASSERT_TRUE(test.WaitForRequests(9));
             test.Answer(NextReply(10, 2, 12));
         },
         {kFirst, Info(10), Next(10), Info(11), Next(11), Info(12), Next(12), kFirst, Next(10)},
         {10, 12},
         false},
};

INSTANTIATE_TEST_SUITE_P(BuyerScriptedMoves, BuyerAnswers, testing::ValuesIn(kMoves), CaseName());

INSTANTIATE_TEST_SUITE_P(BuyerScriptedTest, BuyerAnswers, testing::ValuesIn(kCases), CaseName());

} // namespace
} // namespace lobbytest
