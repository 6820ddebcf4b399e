// What the app puts in its login requests, how it reads login replies, and how it answers server
// errors, with a scripted server that sees and sends the bytes.
#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "gui/GuiPageOkCancel.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketNews.h"

#include <QCryptographicHash>
#include <optional>

namespace lobbytest {
namespace {

using lobbytest::PrintTo;

// Words entry the busy overlay shows once the login is lost and the app connects again.
constexpr int kConnecting = 26;

/// The user a login request names: -1 on a first login, else the user of the previous login
/// with its slot and token.
struct NamedUser {
    // With -1 the slot and token below are not compared at all.
    std::int32_t userId = -1;
    std::int32_t slot = 0;
    std::string token;
};

class LoginMessagesTest : public ScriptedLobbyTest {
protected:
    /// Checks every field of a login request, and that nothing follows them.
    static void ExpectLoginRequest(const ReceivedFrame& login, const NamedUser& user) {
        // The proof is the MD5 of the salt directly followed by the device id, as 32 lower-case
        // hex digits; swapping the two parts gives another hash.
        const std::string proof =
            QCryptographicHash::hash(QByteArray(kSalt) + QByteArray(kDeviceId),
                                     QCryptographicHash::Md5)
                .toHex()
                .toStdString();
        // Each read consumes its field, so the order of the checks is the order in the request; a
        // read moved or left out shifts all that follow.
        protocol::Reader in = login.Reader();
        EXPECT_EQ(in.ReadInt32(), NetworkableConfig::Version);
        EXPECT_EQ(in.ReadString(), std::string(kDeviceId));
        EXPECT_EQ(in.ReadString(), proof);
        EXPECT_EQ(in.ReadInt32(), user.userId);
        // A first login ends after the -1, so reading a slot or token there would run past its
        // end.
        if (user.userId >= 0) {
            EXPECT_EQ(in.ReadInt32(), user.slot);
            EXPECT_EQ(in.ReadString(), user.token);
        }
        EXPECT_FALSE(in.Failed());
        EXPECT_EQ(in.Remaining(), 0u) << "the login request holds nothing more";
    }
};

TEST_F(LoginMessagesTest, AFirstLoginSendsVersionDeviceAndProofWithoutAUser) {
    BootAgainst(true, false);
    ASSERT_TRUE(WaitForLogins(0, 1));
    ExpectLoginRequest(Server(0).Logins()[0], NamedUser{});
}

TEST_F(LoginMessagesTest, TheLoginAfterALostConnectionSendsTheUserBack) {
    BootAgainst(true, false);
    Server(0).AnswerLogins(LoginReply());
    ASSERT_TRUE(WaitForLogin());
    // The reply is changed before the connection drops, because the next login can arrive any time
    // after that.
    Server(0).AnswerLogins({});

    Server(0).DisconnectNewest();
    ASSERT_TRUE(WaitUntil([] { return Korvana::sLobbyConnection == nullptr; }, "the lost login"));
    EXPECT_TRUE(OverlayShows(kConnecting));
    ASSERT_TRUE(WaitForLogins(0, 2));
    // Index 1 is the second login this server received; index 0 came over the first connection.
    const ReceivedFrame again = Server(0).Logins()[1];
    EXPECT_EQ(again.connection, 1) << "sent on the new connection";
    // User 7, slot 3 and "token-7" have to match what LoginReply() sends by default, since the app
    // returns what the first reply gave it.
    ExpectLoginRequest(again, NamedUser{7, 3, "token-7"});
}

// A token of std::nullopt makes a reply that carries none; storedToken is what
// Korvana::sSessionHash must hold afterwards.
struct ReplyCase {
    const char* name;
    std::optional<std::string> token;
    QString storedToken;
};

class LoginReplyTest : public LoginMessagesTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(LoginReplyTest, TheReplyBecomesTheUserRecordAndTheTokenIsStored) {
    BootAgainst(true, false);
    LoginReplyFields reply;
    reply.token = GetParam().token;
    Server(0).AnswerLogins(LoginReply(reply));
    // A value that neither case expects, so the check below passes only if handling the reply
    // replaced it. It has to be set before the wait, which steps the app through the login.
    Korvana::sSessionHash = QStringLiteral("token-of-an-earlier-run");
    ASSERT_TRUE(WaitForLogin());

    EXPECT_EQ(Korvana::sSessionHash, GetParam().storedToken);
    const UserInfoClient& user = Korvana::sUserInfo;
    EXPECT_EQ(user.mUserId, reply.userId);
    EXPECT_EQ(user.mIdInArray, reply.slot);
    // Two values with similar names: the user record takes the reply's session hash, while
    // Korvana::sSessionHash takes its token.
    EXPECT_EQ(user.mSessionHash, QString::fromStdString(reply.sessionHash));
    EXPECT_EQ(user.mLastMarketUpdateTime, reply.newestStamp);
    EXPECT_EQ(user.mServerVersion, reply.serverVersion);
}

INSTANTIATE_TEST_SUITE_P(Tokens, LoginReplyTest,
                         testing::Values(ReplyCase{"WithToken", "fresh-token", "fresh-token"},
                                         ReplyCase{"WithoutToken", std::nullopt, ""}),
                         CaseName());

struct ServerErrorCase {
    const char* name;
    Bytes message;
    /// The words entry the error shows; std::nullopt: it shows nothing.
    std::optional<int> shownText;
};

class ServerErrorTest : public LoginMessagesTest,
                        public testing::WithParamInterface<ServerErrorCase> {};

TEST_P(ServerErrorTest, ShowsItsMessageAndLeavesTheConnectionAsItWas) {
    // Travels in the poll answer sent right behind the error. Once it shows up in sNewestStamp,
    // the error before it has been handled.
    constexpr std::int32_t kMarker = 4242;
    BootAgainst(true, false);
    Server(0).AnswerLogins(LoginReply());
    ASSERT_TRUE(WaitForLogin());
    // Kept to compare by address: the error must not make the app replace its connection.
    ConnectionLobbyClient* connection = Korvana::sLobbyConnection;

    // The poll answer behind the error shows when the error has been handled.
    ASSERT_TRUE(Server(0).Send(Concat({GetParam().message, CheckMarketReply(kMarker)})));
    ASSERT_TRUE(WaitUntil([] { return MarketNews::sNewestStamp == kMarker; },
                          "the frame behind the error"));

    if (GetParam().shownText) {
        EXPECT_TRUE(DialogShows(*GetParam().shownText));
        EXPECT_TRUE(ShowsText(Dialog().mOkText, 41));
        EXPECT_FALSE(Dialog().mCanCancel);
        EXPECT_TRUE(Dialog().mCancelButton->isHidden());
    } else {
        // This absence means something only because the wait above has seen the later frame
        // arrive.
        EXPECT_FALSE(DialogOpen());
    }
    EXPECT_EQ(Korvana::sLobbyConnection, connection);
    EXPECT_TRUE(AttemptIs(0, EnumConnectionState::LogedIn));
}

// Code 12 and a message with just a bool where the code belongs both end at entry 82, the same as
// code 0, so 82 is also the fallback. Codes 2 and 3 have entries of their own, and code 6 is
// passed over without a dialog.
INSTANTIATE_TEST_SUITE_P(
    Codes, ServerErrorTest,
    testing::Values(ServerErrorCase{"BadVersionNonCritical", BadCommand(6), std::nullopt},
                    ServerErrorCase{"InnerError", BadCommand(0), 82},
                    ServerErrorCase{"UnknownCode", BadCommand(12), 82},
                    ServerErrorCase{"BadData", BadCommand(2), 83},
                    ServerErrorCase{"ServerIsBusy", BadCommand(3), 84},
                    ServerErrorCase{"TooShortForACode",
                                    Message(protocol::EnumRpc::BadCommand,
                                            [](protocol::Writer& out) { out.WriteBool(true); }),
                                    82}),
    CaseName());

} // namespace
} // namespace lobbytest
