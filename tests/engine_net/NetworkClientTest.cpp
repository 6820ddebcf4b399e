// The app's network client against the lobby server core on loopback.
#include "engine/net/NetworkClient.h"

#include "LobbyTestSupport.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using engine::NetworkClient;
using namespace lobbytest;
using protocol::EnumRpc;

// Short enough for the unreachable-server test to see its disconnect well inside the 2000 ms it
// waits.
constexpr transport::TransportSettings ShortTimeout{.timeoutMs = 300};

/// Runs the Qt event loop until `done()` or `timeout`. With `frames`, PollAll runs every 5 ms as
/// the app's frame loop would; without, only the socket notifier can deliver.
bool RunUntil(const std::function<bool()>& done, bool frames = true,
              std::chrono::milliseconds timeout = 3000ms) {
    QEventLoop loop;
    QTimer tick;
    // The condition is tested on each tick even without frames, so the tick then only watches for
    // the result and delivers nothing itself.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (frames) {
            NetworkClient::PollAll();
        }
        if (done()) {
            loop.quit();
        }
    });
    tick.start(5);
    // The loop is the context object, so a timer still pending when the loop is destroyed is
    // dropped instead of calling into it.
    QTimer::singleShot(static_cast<int>(timeout.count()), &loop, &QEventLoop::quit);
    if (!done()) {
        loop.exec();
    }
    // The condition is asked once more, so the result tells whether it holds now and not how the
    // loop ended.
    return done();
}

class NetworkClientTest : public testing::Test {
protected:
    // The database lies in the fixture's own temporary directory, so each test starts with an
    // empty lobby.
    NetworkClientTest() : mServer(TestConfig(mDir.path() / "lobby.sqlite")) {}

    /// Connects `client` to the server and logs in; returns the reply's user id (-1 on failure).
    std::int32_t ConnectAndLogIn(NetworkClient& client) {
        std::int32_t userId = -1;
        // The login goes out from the connected handler because Connect only starts the
        // connection, and Send refuses messages until it stands.
        client.SetConnectedHandler([&client] { client.Send(Login().Build()); });
        client.RegisterHandler(EnumRpc::GetUserInfo, [&userId](protocol::Reader& in) {
            userId = in.ReadInt32().value_or(-1);
        });
        if (!client.Connect("127.0.0.1", mServer.BasePort())) {
            return -1;
        }
        // A reply that never comes and a reply without a readable number both leave -1, the second
        // only after the full wait.
        RunUntil([&] { return userId >= 0; });
        return userId;
    }

    // Declared before the server, so the directory exists when the database is opened and is
    // removed only after the server is gone.
    TempDir mDir;
    InProcessServer mServer;
};

TEST_F(NetworkClientTest, LogsInThroughHandlersRegisteredByType) {
    NetworkClient client;
    EXPECT_GE(ConnectAndLogIn(client), 0);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(NetworkClientTest, AReplyArrivesThroughTheSocketNotifierAlone) {
    NetworkClient client;
    ASSERT_GE(ConnectAndLogIn(client), 0);
    // An optional is needed because -1 is itself the expected answer, so no number could stand for
    // "no reply yet".
    std::optional<std::int32_t> stamp;
    client.RegisterHandler(EnumRpc::CheckMarket,
                           [&stamp](protocol::Reader& in) { stamp = in.ReadInt32(); });
    ASSERT_TRUE(client.Send(Empty(EnumRpc::CheckMarket)));
    EXPECT_TRUE(RunUntil([&] { return stamp.has_value(); }, /*frames=*/false));
    EXPECT_EQ(stamp, -1);
}

TEST_F(NetworkClientTest, SendsNothingWhileNotConnected) {
    NetworkClient client;
    const protocol::Writer check = Empty(EnumRpc::CheckMarket);
    EXPECT_FALSE(client.Send(check)) << "before connecting";

    ASSERT_GE(ConnectAndLogIn(client), 0);
    // Started but never finished, so Send must refuse it although the client is connected and
    // logged in.
    protocol::Writer unfinished;
    unfinished.Start(EnumRpc::CheckMarket);
    EXPECT_FALSE(client.Send(unfinished)) << "a message that was not finished";

    bool disconnected = false;
    client.SetDisconnectedHandler([&] { disconnected = true; });
    // The refusal takes effect at once, while the disconnected handler runs only later, when the
    // event loop delivers the event.
    client.Disconnect();
    EXPECT_FALSE(client.Send(check)) << "after asking to disconnect";
    EXPECT_TRUE(RunUntil([&] { return disconnected; }));

    client.Shutdown();
    EXPECT_FALSE(client.Send(check)) << "after shutdown";
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(NetworkClientTest, AnUnreachableServerEndsInADisconnectAfterTheTimeout) {
    NetworkClient client(ShortTimeout);
    bool connected = false;
    bool disconnected = false;
    client.SetConnectedHandler([&] { connected = true; });
    client.SetDisconnectedHandler([&] { disconnected = true; });
    // Connect reports success here because it only begins the attempt; the failure arrives through
    // the disconnected handler once the 300 ms have passed.
    ASSERT_TRUE(client.Connect("127.0.0.1", FreeBasePort()));
    EXPECT_TRUE(RunUntil([&] { return disconnected; }, true, 2000ms));
    EXPECT_FALSE(connected);
}

TEST_F(NetworkClientTest, AnAddressThatCannotBeResolvedIsAnErrorEvent) {
    NetworkClient client;
    std::string error;
    client.SetErrorHandler([&](const std::string& why) { error = why; });
    // The top-level domain "invalid" is reserved and never resolves, so the lookup fails on any
    // network. Connect returns false at once, but the error handler waits for the next Poll.
    EXPECT_FALSE(client.Connect("no-such-host.invalid", 5000));
    EXPECT_TRUE(error.empty()) << "events come from Poll, not from inside Connect";
    client.Poll();
    EXPECT_NE(error.find("no-such-host.invalid"), std::string::npos) << error;
}

TEST_F(NetworkClientTest, MessagesWithoutHandlerAreDropped) {
    NetworkClient client;
    ASSERT_GE(ConnectAndLogIn(client), 0);
    int delivered = 0;
    // The two handlers are removed in different ways, one by its type and one by clearing them
    // all. Both kinds of reply are then provoked, and neither may reach the counter.
    client.RegisterHandler(EnumRpc::CheckMarket, [&](protocol::Reader&) { ++delivered; });
    client.UnregisterHandler(EnumRpc::CheckMarket);
    client.RegisterHandler(EnumRpc::BadCommand, [&](protocol::Reader&) { ++delivered; });
    client.UnregisterHandlers();

    bool disconnected = false;
    client.SetDisconnectedHandler([&] { disconnected = true; });
    client.Send(Empty(EnumRpc::CheckMarket));
    protocol::Writer unknown;
    unknown.Start(std::int16_t{999}); // answered with BadCommand
    unknown.Finish();
    client.Send(unknown);
    // The server's own disconnect marks the end of everything it sent before.
    mServer.Stop();
    EXPECT_TRUE(RunUntil([&] { return disconnected; }));
    EXPECT_EQ(delivered, 0);
}

TEST_F(NetworkClientTest, PollAllSkipsAClientThatAnEarlierHandlerDestroyed) {
    NetworkClient first;
    // Held by a pointer so that the first client's handler can destroy it while PollAll is still
    // going through the clients.
    auto second = std::make_unique<NetworkClient>();
    bool firstConnected = false;
    first.SetConnectedHandler([&] {
        firstConnected = true;
        second.reset();
    });
    ASSERT_TRUE(first.Connect("127.0.0.1", mServer.BasePort()));
    // Both clients must be connecting before the first poll, so that the second is still due for
    // its turn when it disappears.
    ASSERT_TRUE(second->Connect("127.0.0.1", mServer.BasePort()));
    EXPECT_TRUE(RunUntil([&] { return firstConnected; }));
    EXPECT_EQ(second, nullptr);
}

} // namespace
