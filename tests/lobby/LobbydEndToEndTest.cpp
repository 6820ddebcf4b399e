// The app against the real korvana-lobbyd: login, a restarted server, a wrong token and the
// exchange poll.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "controller/Korvana.h"
#include "engine/Platform.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketNews.h"

namespace lobbytest {
namespace {

using lobbytest::PrintTo;

constexpr int kConnecting = 26;

class LobbydEndToEndTest : public LobbyAppTest {
protected:
    LobbydEndToEndTest() : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs) {}

    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }

    /// Boots the app on the server and waits for its login.
    void BootAndLogIn() {
        Boot(mLobbyd.BasePort());
        ASSERT_TRUE(WaitForLogin());
    }
    /// Where the server's log ends now.
    qsizetype LogMark() const { return mLobbyd.Log().size(); }
    /// Whether the server logged, after `mark`, a login of `userId` settled by `how` ("token",
    /// "device" or "new").
    bool LoggedLogin(qsizetype mark, std::int32_t userId, const char* how) const {
        return mLobbyd.Log().mid(mark).contains(
            QStringLiteral("user=%1 by=%2").arg(userId).arg(QLatin1String(how)));
    }

    LobbydProcess mLobbyd;
};

TEST_F(LobbydEndToEndTest, TheLoginCompletesAndClearsTheOverlay) {
    BootAndLogIn();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(DialogOpen());
    EXPECT_GE(Korvana::sUserInfo.mUserId, 0);
    EXPECT_FALSE(Korvana::sSessionHash.isEmpty());
    EXPECT_TRUE(LoggedLogin(0, Korvana::sUserInfo.mUserId, "new"));
}

TEST_F(LobbydEndToEndTest, AfterAServerRestartTheAppLogsInAgainAsTheSameUser) {
    BootAndLogIn();
    const std::int32_t userId = Korvana::sUserInfo.mUserId;

    mLobbyd.Kill();
    const qsizetype restart = LogMark();
    ASSERT_TRUE(mLobbyd.Restart());
    // The lost connection may be noticed and replaced within one step when the new server answers
    // at once, so the test waits for the connection to change rather than to be empty. (The old
    // attempt is released on the manual clock, so a new one cannot take its address.)
    const ConnectionLobbyClient* lost = Korvana::sLobbyConnection;
    ASSERT_TRUE(WaitUntil([lost] { return Korvana::sLobbyConnection != lost; },
                          "the app to notice the silent server"));
    if (Korvana::sLobbyConnection == nullptr) {
        EXPECT_TRUE(OverlayShows(kConnecting));
    }
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Korvana::sUserInfo.mUserId, userId);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(LoggedLogin(restart, userId, "token")) << "the login carried id, slot and token";
}

struct WrongTokenCase {
    const char* name;
    /// Whether the login names the other device's user instead of its own.
    bool namesTheOtherUser;
};

class WrongTokenTest : public LobbydEndToEndTest,
                       public testing::WithParamInterface<WrongTokenCase> {};

TEST_P(WrongTokenTest, AWrongTokenGetsTheDevicesOwnUser) {
    HeadlessAppOptions later;
    later.mRunFirstFrame = false;
    Boot(mLobbyd.BasePort(), later);
    engine::SetDeviceIdOverride(QStringLiteral("another-device"));
    App().Frame();
    ASSERT_TRUE(WaitForLogin());
    const UserInfoClient other = Korvana::sUserInfo;

    BootAndLogIn();
    const std::int32_t own = Korvana::sUserInfo.mUserId;
    ASSERT_NE(own, other.mUserId);

    if (GetParam().namesTheOtherUser) {
        Korvana::sUserInfo.mUserId = other.mUserId;
        Korvana::sUserInfo.mIdInArray = other.mIdInArray;
    }
    Korvana::sSessionHash = QStringLiteral("0123456789abcdef0123456789abcdef");
    const qsizetype reconnect = LogMark();
    Controller().OnLobbyLoaded(kConnecting); // the reconnect after a lost connection
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Korvana::sUserInfo.mUserId, own);
    EXPECT_TRUE(LoggedLogin(reconnect, own, "device"));
    EXPECT_FALSE(LoggedLogin(reconnect, own, "token"));
    EXPECT_FALSE(LoggedLogin(reconnect, other.mUserId, "token"));
}

INSTANTIATE_TEST_SUITE_P(Logins, WrongTokenTest,
                         testing::Values(WrongTokenCase{"NamingItsOwnUser", false},
                                         WrongTokenCase{"NamingAnotherUser", true}),
                         CaseName());

TEST_F(LobbydEndToEndTest, TheExchangeIsPolledAfterLoginUntilTheConnectionIsLost) {
    BootAndLogIn();
    Korvana& korvana = Controller();
    MarketNews::sNewestStamp = -100; // the empty exchange answers -1

    App().AdvanceMs(61'000);
    ASSERT_TRUE(WaitUntil([] { return MarketNews::sNewestStamp == -1; }, "the poll's answer"));
    EXPECT_FALSE(MarketNews::sHasNews);
    EXPECT_EQ(korvana.mMarketTime, GameManager::sSecondsRelative + 60);

    mLobbyd.Terminate();
    ASSERT_TRUE(WaitUntil([] { return Korvana::sLobbyConnection == nullptr; },
                          "the app to hear the server go"));
    EXPECT_GT(korvana.mMarketTime, 0);
    App().AdvanceMs(61'000);
    EXPECT_EQ(korvana.mMarketTime, 0) << "the due poll found no connection and stopped polling";
}

} // namespace
} // namespace lobbytest
