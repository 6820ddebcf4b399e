// One attempt's sending and its deferred release, against scripted servers.
#include "lobby/ConnectionLobbyClient.h"

#include "ScriptedLobbyTest.h"
#include "controller/Korvana.h"
#include "lobby/LobbyConnections.h"

namespace lobbytest {
namespace {

using protocol::EnumRpc;

// Tests one client object directly: when SendWriter() accepts a message, and how long a dropped
// client lives on before it is released. Both tests begin with a finished login on attempt 0, so
// that attempt 1 has been dropped and server 1 has already seen one connection. The first then
// builds a client of its own and follows it from unconnected to connected; the second moves the
// app's clock across the release time.
class ConnectionLobbyClientTest : public ScriptedLobbyTest {
protected:
    /// Both attempts connect and ask to log in; attempt 0 is answered and wins, attempt 1 is
    /// dropped while connected.
    void LogInOnAttemptZero() {
        BootAgainst(true, true);
        // Both logins are awaited before the reply, so attempt 1 has a live connection when it is
        // dropped.
        ASSERT_TRUE(WaitForLogins(0, 1));
        ASSERT_TRUE(WaitForLogins(1, 1));
        ASSERT_TRUE(Server(0).Send(LoginReply()));
        ASSERT_TRUE(WaitForLogin());
    }
};

TEST_F(ConnectionLobbyClientTest, SendWriterSendsNothingUntilTheTransportIsConnected) {
    LogInOnAttemptZero();
    protocol::Writer poll;
    poll.Start(EnumRpc::CheckMarket);
    ASSERT_TRUE(poll.Finish());
    protocol::Writer unfinished;
    unfinished.Start(EnumRpc::CheckMarket);

    // An attempt outside the controller's slots: the connection rules leave it alone.
    LobbyConnections::Attempts noSlots;
    LobbyConnections rules(noSlots, Controller());
    auto client = std::make_unique<ConnectionLobbyClient>(1, &rules);
    EXPECT_FALSE(client->SendWriter(poll)) << "before connecting";
    client->ConnectToServer();
    EXPECT_FALSE(client->SendWriter(poll)) << "while connecting";
    // Serves as threshold and as index. Connections are numbered from 0, so if server 1 has seen
    // one so far, the count is 1 and the extra client's frames carry connection 1. It is read
    // before the wait, which is when the new connection gets counted.
    const int connection = Server(1).Connections();
    ASSERT_TRUE(WaitUntil(
        [&] { return client->IsTransportConnected() && Server(1).Connections() > connection; },
        "the extra attempt's connection"));
    EXPECT_FALSE(client->SendWriter(unfinished)) << "a message that was not finished";

    EXPECT_TRUE(client->SendWriter(poll));
    // Server 1 also recorded the login request of the dropped attempt; filtering by connection
    // keeps it out of the count.
    const auto fromClient = [&] {
        std::vector<ReceivedFrame> frames;
        for (const ReceivedFrame& frame : Server(1).Received()) {
            if (frame.connection == connection) {
                frames.push_back(frame);
            }
        }
        return frames;
    };
    ASSERT_TRUE(WaitUntil([&] { return !fromClient().empty(); }, "the poll on the server"));
    // Channel 0 is ordered: anything sent by the refused calls would have come first.
    const std::vector<ReceivedFrame> frames = fromClient();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, static_cast<std::int16_t>(EnumRpc::CheckMarket));
    EXPECT_TRUE(frames[0].payload.empty());
    ConnectionLobbyClient::DisconnectInstance(std::move(client));
}

TEST_F(ConnectionLobbyClientTest, ADroppedAttemptDisconnectsAtOnceAndIsReleasedHalfASecondLater) {
    LogInOnAttemptZero();
    EXPECT_EQ(Attempt(1), nullptr);
    EXPECT_EQ(ConnectionLobbyClient::PendingReleases(), 1u);
    ASSERT_TRUE(WaitForDrop(1));
    EXPECT_EQ(ConnectionLobbyClient::PendingReleases(), 1u) << "real time does not release it";

    // 499 ms and then 1 ms meet the 500 ms boundary exactly: Update() returns false while a
    // release is pending and true once none is left.
    App().AdvanceMs(499);
    EXPECT_EQ(ConnectionLobbyClient::PendingReleases(), 1u);
    EXPECT_FALSE(ConnectionLobbyClient::Update());
    App().AdvanceMs(1);
    EXPECT_EQ(ConnectionLobbyClient::PendingReleases(), 0u);
    EXPECT_TRUE(ConnectionLobbyClient::Update());
}

} // namespace
} // namespace lobbytest
