/*
 * Runs real ENet hosts against each other over the loopback address, both in the test's own
 * thread. Nothing arrives unless a host is serviced, so the tests connect first, send, and then
 * pump both hosts until the awaited event or a deadline. The fixture opens a new server and client
 * for each test. The last test works without it, because it is about hosts that cannot be created.
 */
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"
#include "transport/EnetPacket.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <vector>

namespace {

using namespace transport;
using Clock = std::chrono::steady_clock;

class EnetLoopback : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mLibrary.Ok());
        std::string error;
        // Port 0 lets the system choose a free port, so parallel runs do not collide; `Port()`
        // tells which one it was.
        mServer = EnetHost::Listen("127.0.0.1", 0, 4, mSettings, error);
        ASSERT_TRUE(mServer) << error;
        mClient = EnetHost::Client(1, mSettings, error);
        ASSERT_TRUE(mClient) << error;
    }

    /// Services both hosts until `onEvent` returns true for an event, for at most two seconds.
    bool PumpUntil(const std::function<bool(ENetEvent&, bool fromServer)>& onEvent) {
        // Each wait lasts at most a millisecond and the hosts take turns, since an answer from one
        // often depends on the other being serviced.
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            for (EnetHost* host : {&mServer, &mClient}) {
                ENetEvent event;
                while (host->Service(event, 1) > 0) {
                    // ENet leaves a received packet to its receiver to destroy, so a wrapper holds
                    // it for this round. `onEvent` must copy the data it wants to keep. For other
                    // event types there is no packet to hold.
                    EnetPacket received(event.type == ENET_EVENT_TYPE_RECEIVE ? event.packet
                                                                              : nullptr);
                    if (onEvent(event, host == &mServer)) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    /// Connects the client to the server; the client's peer, or nullptr when that failed.
    ENetPeer* ConnectBoth() {
        std::string error;
        // This only starts the handshake. Both sides have to report the connection, in either
        // order, before a test may use the peers; the server's event also fills `mServerSide`.
        ENetPeer* toServer = mClient.Connect("127.0.0.1", mServer.Port(), mSettings, error);
        EXPECT_NE(toServer, nullptr) << error;
        bool serverUp = false;
        bool clientUp = false;
        const bool up = toServer != nullptr && PumpUntil([&](ENetEvent& e, bool fromServer) {
                            if (e.type == ENET_EVENT_TYPE_CONNECT) {
                                (fromServer ? serverUp : clientUp) = true;
                                (fromServer ? mServerSide : toServer) = e.peer;
                            }
                            return serverUp && clientUp;
                        });
        return up ? toServer : nullptr;
    }

    // The short timeout lets a failed connection attempt end within a test's patience.
    TransportSettings mSettings{.timeoutMs = 300, .socketBufferBytes = 1024 * 1024};
    ENetPeer* mServerSide = nullptr;
    // Declared before the hosts, so it is destroyed after them: ENet must stay initialised while a
    // host exists.
    EnetLibrary mLibrary;
    EnetHost mServer;
    EnetHost mClient;
};

TEST_F(EnetLoopback, DeliversFramesOnTheReliableChannel) {
    ENetPeer* toServer = ConnectBoth();
    ASSERT_NE(toServer, nullptr);

    const std::vector<std::uint8_t> frames{0x00, 0x00, 0x6F, 0x00, 0x00, 0x00, 0x72, 0x00};
    ASSERT_TRUE(SendReliable(toServer, frames));

    std::vector<std::uint8_t> got;
    // Start values that the checks below would reject, so they pass only if the event filled them.
    std::uint8_t channel = 0xFF;
    bool reliable = false;
    ASSERT_TRUE(PumpUntil([&](ENetEvent& e, bool fromServer) {
        if (!fromServer || e.type != ENET_EVENT_TYPE_RECEIVE) {
            return false;
        }
        got.assign(e.packet->data, e.packet->data + e.packet->dataLength);
        channel = e.channelID;
        reliable = (e.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
        return true;
    }));
    EXPECT_EQ(got, frames);
    EXPECT_EQ(channel, ReliableChannel);
    EXPECT_TRUE(reliable);
}

TEST_F(EnetLoopback, APacketOverTheCapIsReportedWithItsPeer) {
    // The client may send more than the server accepts.
    mServer.get()->maximumPacketSize = 4000;
    ENetPeer* toServer = ConnectBoth();
    ASSERT_NE(toServer, nullptr);
    // Over the server's 4000 bytes and too large for one datagram, so it travels in fragments,
    // each announcing the full 5000.
    ASSERT_TRUE(SendReliable(toServer, std::vector<std::uint8_t>(5000, 0x11)));
    enet_host_flush(mClient.get());
    std::vector<EnetHost::Oversized> seen;
    // The callback returns true only for a delivered packet, so this pump is meant to run out its
    // two seconds. Reports are gathered at every event on the way.
    EXPECT_FALSE(PumpUntil([&](ENetEvent& e, bool fromServer) {
        const auto more = mServer.TakeOversized();
        seen.insert(seen.end(), more.begin(), more.end());
        return fromServer && e.type == ENET_EVENT_TYPE_RECEIVE;
    })) << "the packet is never delivered";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().peer, mServerSide);
    EXPECT_EQ(seen.front().announcedBytes, 5000U);
}

TEST_F(EnetLoopback, TimersAreDueOnlyWhileAPeerIsThere) {
    EXPECT_FALSE(mServer.MillisecondsUntilDue()) << "no peer: nothing to wake up for";
    ASSERT_NE(ConnectBoth(), nullptr);
    const auto due = mServer.MillisecondsUntilDue();
    ASSERT_TRUE(due);
    // Only an upper limit, as another timer of the peer may be due before the ping.
    EXPECT_LE(*due, ENET_PEER_PING_INTERVAL) << "the next ping at the latest";
}

TEST_F(EnetLoopback, ConnectionAttemptEndsAfterTheTimeout) {
    // Read before the server is replaced, because the empty host that follows has no port to ask
    // for.
    const std::uint16_t unusedPort = mServer.Port();
    mServer = EnetHost(); // nobody listens there any more
    std::string error;
    ASSERT_NE(mClient.Connect("127.0.0.1", unusedPort, mSettings, error), nullptr) << error;

    const auto start = Clock::now();
    bool disconnected = false;
    // Services the client alone: `PumpUntil` would also service the server, which is now an empty
    // host. The loop runs longer than the two seconds allowed below, so a late end is told apart
    // from none.
    while (!disconnected && Clock::now() - start < std::chrono::seconds(3)) {
        ENetEvent event;
        disconnected = enet_host_service(mClient.get(), &event, 10) > 0 &&
                       event.type == ENET_EVENT_TYPE_DISCONNECT;
    }
    EXPECT_TRUE(disconnected);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST_F(EnetLoopback, SocketBuffersFollowTheSettings) {
    int size = 0;
    socklen_t length = sizeof size;
    ASSERT_EQ(getsockopt(mServer.SocketDescriptor(), SOL_SOCKET, SO_RCVBUF, &size, &length), 0);
    // Linux doubles the requested size for its bookkeeping; ENet's own default is 256 KiB.
    EXPECT_GE(size, mSettings.socketBufferBytes);
}

// There is no fixture here, so the test initialises ENet itself. The name ends in `.invalid`,
// which is reserved and never resolves.
TEST(EnetHostCreation, ReportsWhyItFailed) {
    EnetLibrary library;
    TransportSettings settings;
    std::string error;
    EXPECT_FALSE(EnetHost::Listen("no-such-host.invalid", 0, 4, settings, error));
    EXPECT_NE(error.find("no-such-host.invalid"), std::string::npos) << error;

    // Emptied before each further attempt, so a text found afterwards belongs to that attempt.
    error.clear();
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", 0, 0, settings, error));
    EXPECT_NE(error.find("peer count"), std::string::npos) << error;

    EnetHost first = EnetHost::Listen("127.0.0.1", 0, 4, settings, error);
    ASSERT_TRUE(first) << error;
    error.clear();
    // `first` is still alive and holds the port, so binding it a second time has to fail.
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", first.Port(), 4, settings, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
