// The exchange poll on the frame clock and what its answers tell the user, with a scripted server.
#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "lobby/MarketNews.h"

namespace lobbytest {
namespace {

using protocol::EnumRpc;

class ExchangePollTest : public ScriptedLobbyTest {
protected:
    /// Logs in to a server whose newest exchange update is at `stamp`.
    void LogInWithNewestStamp(std::int32_t stamp) {
        BootAgainst(true, false);
        LoginReplyFields reply;
        reply.newestStamp = stamp;
        Server(0).AnswerLogins(LoginReply(reply));
        ASSERT_TRUE(WaitForLogin());
    }
    std::size_t PollsReceived() const {
        std::size_t polls = 0;
        for (const ReceivedFrame& frame : Server(0).Received()) {
            polls += frame.type == static_cast<std::int16_t>(EnumRpc::CheckMarket) ? 1 : 0;
        }
        return polls;
    }
    bool WaitForPolls(std::size_t count) {
        return WaitUntil([this, count] { return PollsReceived() == count; },
                         "poll " + std::to_string(count) + " on the server");
    }
    /// Sends the poll's answer and waits until the app has read it.
    bool Answer(std::int32_t stamp) {
        MarketNews::sNewestStamp = stamp - 1;
        return Server(0).Send(CheckMarketReply(stamp)) &&
               WaitUntil([stamp] { return MarketNews::sNewestStamp == stamp; }, "the answer");
    }
};

TEST_F(ExchangePollTest, ThePollGoesOutOnceTheLoginSecondHasPassedAndThenAMinuteAfterEachPoll) {
    LogInWithNewestStamp(1000);
    Korvana& korvana = Controller();
    EXPECT_EQ(korvana.mMarketTime, GameManager::sSecondsRelative);

    App().AdvanceMs(1000);
    ASSERT_TRUE(WaitForPolls(1));
    const qint32 next = GameManager::sSecondsRelative + 60;
    EXPECT_EQ(korvana.mMarketTime, next);

    App().AdvanceMs(60'000);
    EXPECT_EQ(korvana.mMarketTime, next) << "due once the poll's own second has passed";
    App().AdvanceMs(1000);
    ASSERT_TRUE(WaitForPolls(2));
    EXPECT_EQ(korvana.mMarketTime, next + 61);
}

TEST_F(ExchangePollTest, OnlyANewerStampThanTheLastSeenBringsNews) {
    LogInWithNewestStamp(1000);
    ASSERT_TRUE(Answer(1000));
    EXPECT_FALSE(MarketNews::sHasNews) << "the stamp of the login";

    ASSERT_TRUE(Answer(1500));
    EXPECT_TRUE(MarketNews::sHasNews);
    EXPECT_EQ(Korvana::sUserInfo.mLastMarketUpdateTime, 1500);

    MarketNews::sHasNews = false; // the user has looked at the exchange
    ASSERT_TRUE(Answer(1500));
    EXPECT_FALSE(MarketNews::sHasNews) << "the same stamp again is no news";
}

} // namespace
} // namespace lobbytest
