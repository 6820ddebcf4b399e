// Which of the two connection attempts the app settles on, and what it tells the user when none
// will do, against scripted servers that answer in the order each case needs.
#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "gui/GuiPageOkCancel.h"
#include "lobby/ConnectionLobbyClient.h"

namespace lobbytest {
namespace {

using lobbytest::PrintTo;

// Each test boots the app against two servers, one for each connection attempt, and fixes the
// order of events by waiting for one attempt's state before the other server speaks. The result is
// read from sLobbyConnection, from which attempts still exist, and from the overlay and dialog. A
// login of the app's generation settles the matter at once, while a newer generation or a refusal
// is held until the other attempt has answered or timed out. A false flag to BootAgainst() leaves
// that attempt to time out.
constexpr int kConnecting = 26;
constexpr int kExiting = 11;
constexpr int kUpdateMessage = 15;
constexpr int kNoConnectionMessage = 27;
// A login reply with this version puts the attempt in BadVersionNoneCritical: usable, but only if
// nothing better turns up.
constexpr std::int32_t kNewerGeneration = NetworkableConfig::NextCriticalVersion;

class ConnectionRulesTest : public ScriptedLobbyTest {
protected:
    /// Nothing decided yet: still connecting under the overlay, no dialog, no connection.
    void ExpectStillWaiting() const {
        EXPECT_TRUE(OverlayShows(kConnecting));
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(Korvana::sLobbyConnection, nullptr);
    }
    /// The update-available dialog: store or keep going.
    void ExpectUpdateAvailable() const {
        // A failed ASSERT leaves this helper but not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(DialogShows(kUpdateMessage));
        EXPECT_TRUE(ShowsText(Dialog().mOkText, 16));
        EXPECT_TRUE(Dialog().mCanCancel);
        EXPECT_TRUE(ShowsText(Dialog().mCancelText, 40));
    }
};

struct FirstReplyCase {
    const char* name;
    int first;
};

class FirstReplyWinsTest : public ConnectionRulesTest,
                           public testing::WithParamInterface<FirstReplyCase> {};

TEST_P(FirstReplyWinsTest, TheFirstLoginToTheAppsGenerationWinsAndTheOtherIsDropped) {
    const int first = GetParam().first;
    // The other of the two indices: 0 gives 1 and 1 gives 0.
    const int second = 1 - first;
    BootAgainst(true, true);
    ASSERT_TRUE(WaitForLogins(0, 1));
    ASSERT_TRUE(WaitForLogins(1, 1));

    // Taken before the reply, so that the comparison below proves this same object became the
    // connection.
    ConnectionLobbyClient* winner = Attempt(first);
    ASSERT_TRUE(Server(first).Send(LoginReply()));
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Korvana::sLobbyConnection, winner);
    EXPECT_TRUE(AttemptIs(first, EnumConnectionState::LogedIn));
    EXPECT_EQ(Attempt(second), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(DialogOpen());
    // User 7 and "token-7" are what LoginReply() carries when no fields are given.
    EXPECT_EQ(Korvana::sUserInfo.mUserId, 7);
    EXPECT_EQ(Korvana::sSessionHash, "token-7");
    EXPECT_TRUE(WaitForDrop(second));
}

INSTANTIATE_TEST_SUITE_P(Attempts, FirstReplyWinsTest,
                         testing::Values(FirstReplyCase{"AttemptZeroAnswersFirst", 0},
                                         FirstReplyCase{"AttemptOneAnswersFirst", 1}),
                         CaseName());

TEST_F(ConnectionRulesTest, ANewerServerWaitsAndLosesToALaterLoginOfTheAppsGeneration) {
    BootAgainst(true, true);
    LoginReplyFields newer;
    newer.serverVersion = kNewerGeneration;
    // Differs from the default token, so the check of sSessionHash below shows whose login was
    // kept.
    newer.token = "token-of-the-newer-server";
    Server(0).AnswerLogins(LoginReply(newer));
    ASSERT_TRUE(WaitForLogins(1, 1));
    ASSERT_TRUE(WaitUntil([] { return AttemptIs(0, EnumConnectionState::BadVersionNoneCritical); },
                          "the newer-generation login of attempt 0"));
    ExpectStillWaiting();

    // AnswerLogins() sets a standing answer, whereas Send() delivers one message now. Server 1
    // therefore stays silent until attempt 0 is known to be waiting.
    ASSERT_TRUE(Server(1).Send(LoginReply()));
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Korvana::sLobbyConnection, Attempt(1));
    EXPECT_EQ(Attempt(0), nullptr);
    EXPECT_EQ(Korvana::sSessionHash, "token-7");
    EXPECT_FALSE(DialogOpen());
    // Still set, because no update was offered; the test with the timeout finds it cleared after
    // an offer.
    EXPECT_TRUE(Controller().mIsCheckVersion);
    EXPECT_TRUE(WaitForDrop(0));
}

TEST_F(ConnectionRulesTest, ANewerServerIsUsedWithAnUpdateOfferWhenTheOtherAttemptTimesOut) {
    BootAgainst(true, false);
    Server(0).AnswerLogins(LoginReplyOfVersion(kNewerGeneration));
    ASSERT_TRUE(WaitUntil([] { return AttemptIs(0, EnumConnectionState::BadVersionNoneCritical); },
                          "the newer-generation login of attempt 0"));
    ExpectStillWaiting();

    // No further reply comes: the timeout of attempt 1 alone turns the waiting login of attempt 0
    // into the connection.
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "attempt 1 to time out"));
    ExpectUpdateAvailable();
    EXPECT_EQ(Korvana::sLobbyConnection, Attempt(0));
    EXPECT_EQ(Attempt(1), nullptr);
    EXPECT_TRUE(Korvana::sSessionHash.isEmpty()) << "a newer server's token is not kept";
    EXPECT_FALSE(Controller().mIsCheckVersion);

    Click(Dialog().mOkButton);
    EXPECT_EQ(App().mOpenedUrls, QStringList{kStoreUrl});
    EXPECT_EQ(App().mQuitCount, 0) << "the app keeps running on the newer server";
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Korvana::sLobbyConnection, Attempt(0));
}

TEST_F(ConnectionRulesTest, WhenBothServersAreNewerTheSecondReplyCompletesTheLogin) {
    BootAgainst(true, true);
    Server(0).AnswerLogins(LoginReplyOfVersion(kNewerGeneration));
    ASSERT_TRUE(WaitForLogins(1, 1));
    ASSERT_TRUE(WaitUntil([] { return AttemptIs(0, EnumConnectionState::BadVersionNoneCritical); },
                          "the newer-generation login of attempt 0"));
    ExpectStillWaiting();

    ASSERT_TRUE(Server(1).Send(LoginReplyOfVersion(kNewerGeneration)));
    ASSERT_TRUE(WaitForLogin());
    // Between two newer servers the one whose reply ends the wait is kept, and the one that had
    // been waiting is dropped.
    EXPECT_EQ(Korvana::sLobbyConnection, Attempt(1));
    EXPECT_EQ(Attempt(0), nullptr);
    ExpectUpdateAvailable();

    Click(Dialog().mCancelButton);
    EXPECT_FALSE(DialogOpen());
    // The disconnect of attempt 0 arrives after the dialog was closed, so the check that nothing
    // reopened has meaning only once the drop is seen.
    ASSERT_TRUE(WaitForDrop(0));
    EXPECT_FALSE(DialogOpen()) << "the dropped attempt does not offer the update again";
    EXPECT_TRUE(App().mOpenedUrls.isEmpty());
}

TEST_F(ConnectionRulesTest, TheUpdateOfferOpensOnceAcrossAReconnect) {
    BootAgainst(true, true);
    // Both servers keep standing answers, so the login after the reconnect meets the same newer
    // version and the same refusal. Their order is left open, since either one waits for the
    // other.
    Server(0).AnswerLogins(LoginReplyOfVersion(kNewerGeneration));
    Server(1).AnswerLogins(BadCommand(1));
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Korvana::sLobbyConnection, Attempt(0)) << "the refused attempt left it to the newer";
    ExpectUpdateAvailable();
    Click(Dialog().mCancelButton);

    Server(0).DisconnectNewest();
    // The loss has to be seen first; otherwise WaitForLogin() could be satisfied by the old
    // connection.
    ASSERT_TRUE(WaitUntil([] { return Korvana::sLobbyConnection == nullptr; }, "the lost login"));
    EXPECT_TRUE(OverlayShows(kConnecting));
    ASSERT_TRUE(WaitForLogin());
    // One login at boot and one after the reconnect. The second is from a newer server again, yet
    // must not bring the dialog back.
    EXPECT_EQ(Server(0).Logins().size(), 2u);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(OverlayShown());
}

// The button pressed and what must follow: OK opens the store and leaves the app running, so quits
// is 0, while Cancel opens nothing and quits once.
struct RefusedCase {
    const char* name;
    bool pressOk;
    bool opensTheStore;
    int quits;
};

class BothRefusedTest : public ConnectionRulesTest,
                        public testing::WithParamInterface<RefusedCase> {};

TEST_P(BothRefusedTest, TheSecondRefusalAsksForTheUpdate) {
    BootAgainst(true, true);
    Server(0).AnswerLogins(BadCommand(1));
    ASSERT_TRUE(WaitForLogins(1, 1));
    ASSERT_TRUE(WaitUntil([] { return AttemptIs(0, EnumConnectionState::BadVersion); },
                          "the refusal of attempt 0"));
    ExpectStillWaiting();

    ASSERT_TRUE(Server(1).Send(BadCommand(1)));
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "the update-required dialog"));
    EXPECT_TRUE(DialogShows(kUpdateMessage));
    EXPECT_TRUE(ShowsText(Dialog().mOkText, 16));
    EXPECT_TRUE(Dialog().mCanCancel);
    // The message is the one of the optional offer, but the second button carries text 80 instead
    // of 40, because here it ends the app instead of carrying on.
    EXPECT_TRUE(ShowsText(Dialog().mCancelText, 80));
    EXPECT_EQ(Korvana::sLobbyConnection, nullptr);
    EXPECT_EQ(Attempt(0), nullptr);
    EXPECT_EQ(Attempt(1), nullptr);

    Click(GetParam().pressOk ? Dialog().mOkButton : Dialog().mCancelButton);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(OverlayShows(kExiting));
    EXPECT_EQ(App().mOpenedUrls, GetParam().opensTheStore ? QStringList{kStoreUrl} : QStringList());
    EXPECT_EQ(App().mQuitCount, GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BothRefusedTest,
                         testing::Values(RefusedCase{"OkOpensTheStoreUnderTheOverlay", true, true,
                                                     0},
                                         RefusedCase{"CancelEndsTheApp", false, false, 1}),
                         CaseName());

// The refusal is held like in the case above, and the timeout of the other attempt takes the place
// of the second refusal.
TEST_F(ConnectionRulesTest, ARefusalAndATimeoutAskForTheUpdate) {
    BootAgainst(true, false);
    Server(0).AnswerLogins(BadCommand(1));
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "attempt 1 to time out"));
    EXPECT_TRUE(DialogShows(kUpdateMessage));
    EXPECT_TRUE(ShowsText(Dialog().mCancelText, 80));
    EXPECT_EQ(Attempt(0), nullptr);
    EXPECT_EQ(Attempt(1), nullptr);
}

TEST_F(ConnectionRulesTest, ARefusalOfTheWorkingConnectionAsksForTheUpdate) {
    BootAgainst(true, false);
    Server(0).AnswerLogins(LoginReply());
    ASSERT_TRUE(WaitForLogin());
    // Sent on the open connection after the login was answered: being logged in does not shield an
    // attempt from a refusal.
    ASSERT_TRUE(Server(0).Send(BadCommand(1)));
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "the update-required dialog"));
    EXPECT_TRUE(DialogShows(kUpdateMessage));
    EXPECT_TRUE(ShowsText(Dialog().mCancelText, 80));
    EXPECT_EQ(Korvana::sLobbyConnection, nullptr);
    EXPECT_EQ(Attempt(0), nullptr);
    EXPECT_TRUE(WaitForDrop(0));
}

TEST_F(ConnectionRulesTest, WithNoServerAtAllOnlyLeavingIsOffered) {
    BootAgainst(false, false);
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "both attempts to time out"));
    EXPECT_TRUE(DialogShows(kNoConnectionMessage));
    EXPECT_TRUE(ShowsText(Dialog().mOkText, 80));
    EXPECT_FALSE(Dialog().mCanCancel);
    EXPECT_TRUE(Dialog().mCancelButton->isHidden());
    EXPECT_EQ(Attempt(0), nullptr);
    EXPECT_EQ(Attempt(1), nullptr);

    App().PressBack();
    EXPECT_TRUE(DialogShows(kNoConnectionMessage)) << "the back key does not close it";
    // Still 0 after the back key, so the single quit counted below comes from the OK button.
    EXPECT_EQ(App().mQuitCount, 0);

    Click(Dialog().mOkButton);
    EXPECT_EQ(App().mQuitCount, 1);
    EXPECT_TRUE(OverlayShows(kExiting));
}

} // namespace
} // namespace lobbytest
