// The exchange's requests and replies through the app's logged-in connection, against a scripted
// server: what goes on the wire, the busy overlay, nothing while offline, and every reply reaching
// the pages.
#include "lobby/MarketRequests.h"

#include "RecordingMarketPages.h"
#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "lobby/MarketNews.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"

namespace lobbytest {
namespace {

using namespace protocol::messages;
using protocol::EnumRpc;

// Runs the exchange against a single scripted server after a real login. Requests are checked in
// the frames that server recorded; replies are sent from it and reach the pages through the static
// sMarketPages pointer.
class MarketRequestsTest : public ScriptedLobbyTest {
protected:
    // The pointer is static and outlives the test, while mPages does not. It is cleared here
    // because this body runs before the members are destroyed.
    ~MarketRequestsTest() override { ConnectionLobbyClient::sMarketPages = nullptr; }

    void LogIn() {
        // Only the base port gets a server, so Server(0) is the only one these tests may use.
        BootAgainst(true, false);
        // The answer has to be in place before the login request arrives, because a request that
        // meets an empty answer is held.
        Server(0).AnswerLogins(LoginReply());
        ASSERT_TRUE(WaitForLogin());
    }
    /// The frames the server got besides the login.
    std::vector<Bytes> Requests() const {
        std::vector<Bytes> frames;
        for (const ReceivedFrame& frame : Server(0).Received()) {
            // Login requests are left out so that the tests can count and compare exchange frames
            // alone.
            if (frame.type != static_cast<std::int16_t>(EnumRpc::GetUserInfo)) {
                // The server keeps type and payload apart, so the header is put back to compare
                // with what Frame() builds: payload size, then type, each low byte first. A
                // payload of 300 bytes would start with 0x2C, 0x01.
                Bytes whole{static_cast<std::uint8_t>(frame.payload.size() & 0xFF),
                            static_cast<std::uint8_t>(frame.payload.size() >> 8),
                            static_cast<std::uint8_t>(frame.type & 0xFF),
                            static_cast<std::uint8_t>(frame.type >> 8)};
                whole.insert(whole.end(), frame.payload.begin(), frame.payload.end());
                frames.push_back(whole);
            }
        }
        return frames;
    }

    // Records both the overlay calls that requests make and, where a test registers it, the calls
    // that replies lead to.
    RecordingMarketPages mPages;
};

TEST_F(MarketRequestsTest, EachRequestGoesOutAsItsMessageAndTheFiveThatOpenAPageShowTheOverlay) {
    LogIn();
    // The connection is passed as a function that looks it up; the offline test below uses one
    // that returns nullptr instead.
    MarketRequests requests([] { return Korvana::sLobbyConnection; }, mPages);
    MarketItem fresh;
    // One request: how to send it, the exact frame the server must get, and whether the busy
    // overlay is shown.
    struct Case {
        const char* name;
        std::function<bool()> send;
        Bytes frame;
        bool overlay;
    };
    const Case cases[] = {
        {"First", [&] { return requests.MarketItemFirst(); }, Frame(MarketItemFirstRequest{}),
         false},
        {"Next", [&] { return requests.MarketItemNext(5, 300); },
         Frame(MarketItemNextRequest{5, 300}), false},
        {"Info", [&] { return requests.MarketItemInfo(5, 300); },
         Frame(MarketItemInfoRequest{5, 300}), false},
        {"Seller", [&] { return requests.MarketItemSeller(-1); },
         Frame(MarketItemSellerRequest{-1}), false},
        {"View", [&] { return requests.MarketItem(5, 300); }, Frame(MarketItemRequest{5, 300}),
         true},
        {"Edit", [&] { return requests.MarketItemEdit(5, 300); },
         Frame(MarketItemEditRequest{5, 300}), true},
        {"Add", [&] { return requests.MarketItemAdd(fresh); }, Frame(MarketItemAddRequest{}), true},
        {"Up", [&] { return requests.MarketItemSellerUp(-1, -1); },
         Frame(MarketItemSellerUpRequest{-1, -1}), true},
        {"Delete", [&] { return requests.MarketItemSellerDelete(5, 300); },
         Frame(MarketItemSellerDeleteRequest{5, 300}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison at the end sees only this request's overlay
        // call.
        mPages.mCalls.clear();
        // Frames pile up over the cases, so each one waits for the count to grow by one and then
        // looks at the last frame.
        const std::size_t before = Requests().size();
        EXPECT_TRUE(c.send());
        ASSERT_TRUE(WaitUntil([&] { return Requests().size() == before + 1; }, c.name));
        EXPECT_EQ(Requests().back(), c.frame);
        // An empty list is expected for requests without an overlay, which also rules out any
        // other page call.
        EXPECT_EQ(mPages.mCalls, c.overlay ? std::vector<std::string>{"ShowBusyOverlay(11)"}
                                           : std::vector<std::string>{});
    }
}

TEST_F(MarketRequestsTest, NothingGoesOutWhileOfflineAndNoOverlayShows) {
    LogIn();
    // A null connection stands for being offline. Each request must then return false and leave
    // the pages alone, overlay included.
    MarketRequests offline([] { return nullptr; }, mPages);
    MarketItem fresh;
    EXPECT_FALSE(offline.MarketItemFirst());
    EXPECT_FALSE(offline.MarketItemNext(5, 300));
    EXPECT_FALSE(offline.MarketItemSeller(-1));
    EXPECT_FALSE(offline.MarketItem(5, 300));
    EXPECT_FALSE(offline.MarketItemAdd(fresh));
    EXPECT_FALSE(offline.MarketItemSellerDelete(5, 300));
    EXPECT_TRUE(mPages.mCalls.empty());
    // A request through the connection marks where the offline ones would have arrived.
    MarketRequests online([] { return Korvana::sLobbyConnection; }, mPages);
    ASSERT_TRUE(online.MarketItemFirst());
    ASSERT_TRUE(WaitUntil([&] { return !Requests().empty(); }, "the online request"));
    // Comparing the whole list shows that the online request is the only one that arrived; an
    // offline one that got out would stand before it.
    EXPECT_EQ(Requests(), std::vector<Bytes>{Frame(MarketItemFirstRequest{})});
}

TEST_F(MarketRequestsTest, EveryExchangeReplyReachesThePages) {
    LogIn();
    // Registered before the replies are sent, since replies that find no pages are dropped.
    ConnectionLobbyClient::sMarketPages = &mPages;
    MarketOffer offer;
    offer.mUniqueId = 300;
    // All nine replies go out in one packet, so the app has to split it into frames and handle
    // them in order.
    ASSERT_TRUE(Server(0).Send(Concat({
        Frame(MarketItemFirstReply{2, 300, 1000}),
        Frame(MarketItemNextReply{-1, 300}),
        Frame(MarketItemInfoReply{}),
        Frame(MarketItemReply{offer}),
        Frame(MarketItemEditReply{offer}),
        Frame(MarketItemAddReply{1, -1}),
        Frame(MarketItemSellerInfo{}),
        Frame(MarketItemSellerUpReply{1, 300}),
        Frame(MarketItemSellerDeleteReply{300}),
    })));
    // No record is awaited here, so the view and edit replies each only hide the overlay; those
    // are the two equal lines. The empty info reply gives "none", and the empty seller info ends
    // the list.
    const std::vector<std::string> expected{
        "CheckMarketItemFirst(2, 300, 1000)",
        "CheckMarketItemNext(-1, 300, -1, -1, -1, -1)",
        "MarketItemInfo(none)",
        "HideBusyOverlay()",
        "HideBusyOverlay()",
        "AddingComplete(-1, -1, -1)",
        "MarketItemsLoaded()",
        "SelectItemUp(300)",
        "ItemDelete(300)",
    };
    // Waiting for at least the expected number lets a surplus call end the wait and show up in the
    // comparison below, not as a timeout.
    ASSERT_TRUE(WaitUntil([&] { return mPages.mCalls.size() >= expected.size(); }, "the replies"));
    EXPECT_EQ(mPages.mCalls, expected);
}

TEST_F(MarketRequestsTest, RepliesAreDroppedWhileNoPagesAreSet) {
    LogIn();
    ASSERT_TRUE(Server(0).Send(Frame(MarketItemFirstReply{2, 300, 1000})));
    ConnectionLobbyClient::sMarketPages = nullptr;
    // The poll's answer comes after it on the same channel, so once it is read the reply was too.
    MarketNews::sNewestStamp = -1;
    // 1200 differs from the -1 set above and from the 1000 in the default login reply, so seeing
    // it means this very answer was read.
    ASSERT_TRUE(Server(0).Send(CheckMarketReply(1200)));
    ASSERT_TRUE(WaitUntil([] { return MarketNews::sNewestStamp == 1200; }, "the poll's answer"));
    EXPECT_TRUE(mPages.mCalls.empty());
}

} // namespace
} // namespace lobbytest
