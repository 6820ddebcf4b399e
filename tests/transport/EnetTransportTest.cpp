/*
 * Runs the ENet wrappers over real loopback sockets, with a server and a client host living in one
 * thread. Nothing moves unless a test services the hosts, so PumpUntil serves both in turn and
 * hands each event to a callback, and ConnectBoth uses it to finish the handshake and to record
 * the server's view of the peer. The tests then send through the client, or write hand-made
 * datagrams to its socket, and check what the server delivers or refuses. The remaining cases
 * cover timers, timeouts, socket options and creation errors.
 */
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"
#include "transport/EnetPacket.h"

#include <algorithm>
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
    // Port 0 lets the system pick a free port, so ConnectBoth has to ask the server for the
    // number. The server has room for 4 peers, the client for 1.
    void SetUp() override {
        ASSERT_TRUE(mLibrary.Ok());
        std::string error;
        mServer = EnetHost::Listen("127.0.0.1", 0, 4, mSettings, error);
        ASSERT_TRUE(mServer) << error;
        mClient = EnetHost::Client(1, mSettings, error);
        ASSERT_TRUE(mClient) << error;
    }

    /// Services both hosts until `onEvent` returns true for an event, for at most two seconds.
    bool PumpUntil(const std::function<bool(ENetEvent&, bool fromServer)>& onEvent) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            for (EnetHost* host : {&mServer, &mClient}) {
                ENetEvent event;
                // Each call waits up to 1 ms, and the loop empties one host's events before
                // turning to the other. Neither side can starve, since both must be serviced for a
                // handshake to advance.
                while (host->Service(event, 1) > 0) {
                    // Only a receive event carries a packet. The holder lasts until the end of
                    // this turn, so a callback may read the packet but has to copy whatever it
                    // keeps.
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
        ENetPeer* toServer = mClient.Connect("127.0.0.1", mServer.Port(), mSettings, error);
        EXPECT_NE(toServer, nullptr) << error;
        bool serverUp = false;
        bool clientUp = false;
        // The null test comes first, so a failed Connect is not pumped. Each side gets a connect
        // event of its own, in either order, and waiting for both guarantees that mServerSide is
        // set when a peer is returned.
        const bool up = toServer != nullptr && PumpUntil([&](ENetEvent& e, bool fromServer) {
                            if (e.type == ENET_EVENT_TYPE_CONNECT) {
                                (fromServer ? serverUp : clientUp) = true;
                                (fromServer ? mServerSide : toServer) = e.peer;
                            }
                            return serverUp && clientUp;
                        });
        return up ? toServer : nullptr;
    }

    TransportSettings mSettings{.timeoutMs = 300, .socketBufferBytes = 1024 * 1024};
    ENetPeer* mServerSide = nullptr;
    // Declared before the hosts: members are built in this order and destroyed in reverse, so the
    // library is still up while both hosts are torn down.
    EnetLibrary mLibrary;
    EnetHost mServer;
    EnetHost mClient;
};

TEST_F(EnetLoopback, DeliversFramesOnTheReliableChannel) {
    ENetPeer* toServer = ConnectBoth();
    ASSERT_NE(toServer, nullptr);

    // The frames contain zero bytes, so a length taken from a terminator instead of dataLength
    // would show up as a mismatch.
    const std::vector<std::uint8_t> frames{0x00, 0x00, 0x6F, 0x00, 0x00, 0x00, 0x72, 0x00};
    ASSERT_TRUE(SendReliable(toServer, frames));

    std::vector<std::uint8_t> got;
    // Starts at a value other than the expected channel, so the check below cannot pass by
    // default.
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
    ASSERT_TRUE(SendReliable(toServer, std::vector<std::uint8_t>(5000, 0x11)));
    // Sends the queued packet at once instead of waiting for the next service call.
    enet_host_flush(mClient.get());
    std::vector<EnetHost::Oversized> seen;
    // The callback runs only when an event arrives, so refusals are gathered then. It returns true
    // just for a delivered packet, which means a passing test pumps for the full two seconds.
    EXPECT_FALSE(PumpUntil([&](ENetEvent& e, bool fromServer) {
        const auto more = mServer.TakeOversized();
        seen.insert(seen.end(), more.begin(), more.end());
        return fromServer && e.type == ENET_EVENT_TYPE_RECEIVE;
    })) << "the packet is never delivered";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().peer, mServerSide);
    EXPECT_EQ(seen.front().announcedBytes, 5000U);
    EXPECT_EQ(seen.front().why, EnetHost::Oversized::Why::PacketOverCap);
}

/// Puts `value` into `out` in network order, `byteCount` bytes.
void PutNetworkOrder(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t byteCount) {
    // The test lowers i before the body uses it, so i runs from byteCount - 1 to 0 without
    // wrapping. 3900 is 0x0F3C, and with two bytes it becomes 0F, 3C; higher bytes would be
    // dropped.
    for (std::size_t i = byteCount; i-- > 0;) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

/// One fragment of a reliable packet on channel 0 as `peer`'s side of the connection would send
/// it, made by hand so that a test can leave a packet unfinished: fragment `number` of
/// `fragmentBytes` each of a packet of `total` bytes that starts at sequence number `start`.
std::vector<std::uint8_t> FragmentDatagram(const ENetPeer& peer, std::uint16_t start,
                                           std::uint32_t number, std::uint32_t fragmentBytes,
                                           std::uint32_t total) {
    // Rounds up: 3900 bytes in fragments of 1000 make (3900 + 999) / 1000 = 4. The number must
    // stay below this count, or total - offset would wrap. Fragment 3 starts at 3000 and has 900
    // bytes.
    const std::uint32_t count = (total + fragmentBytes - 1) / fragmentBytes;
    const std::uint32_t offset = number * fragmentBytes;
    const auto length = static_cast<std::uint16_t>(std::min(fragmentBytes, total - offset));
    std::vector<std::uint8_t> out;
    // The session bits sit above the peer ID in the same two bytes. They have to match the live
    // connection, or ENet drops the datagram.
    PutNetworkOrder(out,
                    peer.outgoingPeerID | (static_cast<std::uint32_t>(peer.outgoingSessionID)
                                           << ENET_PROTOCOL_HEADER_SESSION_SHIFT),
                    2);
    out.push_back(static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) |
                  static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
    out.push_back(ReliableChannel);
    PutNetworkOrder(out, start + number, 2); // each fragment has a sequence number of its own
    PutNetworkOrder(out, start, 2);
    PutNetworkOrder(out, length, 2);
    PutNetworkOrder(out, count, 4);
    PutNetworkOrder(out, number, 4);
    PutNetworkOrder(out, total, 4);
    PutNetworkOrder(out, offset, 4);
    out.resize(out.size() + length, 0x22);
    return out;
}

TEST_F(EnetLoopback, UnfinishedPacketsPastTheWaitingCapAreReportedWithTheirPeer) {
    mServer.get()->maximumPacketSize = 4000;
    mServer.get()->maximumWaitingData = 4000;
    ENetPeer* toServer = ConnectBoth();
    ASSERT_NE(toServer, nullptr);
    ENetAddress server{};
    ASSERT_EQ(enet_address_set_host(&server, "127.0.0.1"), 0);
    server.port = mServer.Port();
    const auto send = [&](const std::vector<std::uint8_t>& datagram) {
        ENetBuffer buffer{.data = const_cast<std::uint8_t*>(datagram.data()),
                          .dataLength = datagram.size()};
        // Written to the client's own socket, past its ENet queue, so the datagram comes from the
        // address the server knows for this peer.
        ASSERT_GT(enet_socket_send(mClient.get()->socket, &server, &buffer, 1), 0);
    };
    // Two packets just under the cap, each without its last fragment, so neither is delivered.
    constexpr std::uint32_t Total = 3900;
    // Fragments 0 to 2 of 4 bring 3000 bytes, yet the whole 3900 counts as waiting from the first
    // one. The packet uses sequence numbers 1 to 4, which is why the second one starts at 5.
    for (std::uint32_t number = 0; number < 3; ++number) {
        send(FragmentDatagram(*toServer, 1, number, 1000, Total));
    }
    // Services the server for a while, collecting what it refused.
    std::vector<EnetHost::Oversized> seen;
    // Up to 50 turns of at least 2 ms each, about a tenth of a second when nothing is refused; the
    // first refusal ends it early.
    const auto serve = [&] {
        for (int turn = 0; turn < 50 && seen.empty(); ++turn) {
            ENetEvent event;
            while (mServer.Service(event, 2) > 0) {
                EnetPacket received(event.type == ENET_EVENT_TYPE_RECEIVE ? event.packet : nullptr);
            }
            const auto more = mServer.TakeOversized();
            seen.insert(seen.end(), more.begin(), more.end());
        }
    };
    serve();
    EXPECT_TRUE(seen.empty()) << "the first packet is held, within the cap";
    EXPECT_EQ(mServerSide->totalWaitingData, Total);
    send(FragmentDatagram(*toServer, 5, 0, 1000, Total));
    serve();
    ASSERT_FALSE(seen.empty()) << "the second packet would make the peer hold twice the cap";
    EXPECT_EQ(seen.front().peer, mServerSide);
    EXPECT_EQ(seen.front().why, EnetHost::Oversized::Why::WaitingOverCap);
    // For this reason the figure is the sum the peer would have held, 3900 + 3900 = 7800, not the
    // size of the new packet.
    EXPECT_EQ(seen.front().announcedBytes, 2 * Total);
    EXPECT_EQ(mServerSide->totalWaitingData, Total) << "nothing was allocated for it";
}

TEST_F(EnetLoopback, TimersAreDueOnlyWhileAPeerIsThere) {
    EXPECT_FALSE(mServer.MillisecondsUntilDue()) << "no peer: nothing to wake up for";
    ASSERT_NE(ConnectBoth(), nullptr);
    const auto due = mServer.MillisecondsUntilDue();
    ASSERT_TRUE(due);
    EXPECT_LE(*due, ENET_PEER_PING_INTERVAL) << "the next ping at the latest";
}

TEST_F(EnetLoopback, ConnectionAttemptEndsAfterTheTimeout) {
    // Read before the host is replaced, since the empty one has no port to ask for.
    const std::uint16_t unusedPort = mServer.Port();
    mServer = EnetHost(); // nobody listens there any more
    std::string error;
    ASSERT_NE(mClient.Connect("127.0.0.1", unusedPort, mSettings, error), nullptr) << error;

    const auto start = Clock::now();
    bool disconnected = false;
    // Services the client directly, because PumpUntil would also service the emptied server. The 3
    // second limit lies beyond the 2 seconds checked below.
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
    // getsockopt reads this as the room available and writes back the length used, so it must be
    // set beforehand.
    socklen_t length = sizeof size;
    ASSERT_EQ(getsockopt(mServer.SocketDescriptor(), SOL_SOCKET, SO_RCVBUF, &size, &length), 0);
    // Linux doubles the requested size for its bookkeeping; ENet's own default is 256 KiB.
    EXPECT_GE(size, mSettings.socketBufferBytes);
}

TEST(EnetHostCreation, ReportsWhyItFailed) {
    // There is no fixture here, so the library has to be started before any host is made.
    EnetLibrary library;
    TransportSettings settings;
    std::string error;
    // The .invalid domain is reserved and never resolves, so the lookup fails on any network.
    EXPECT_FALSE(EnetHost::Listen("no-such-host.invalid", 0, 4, settings, error));
    EXPECT_NE(error.find("no-such-host.invalid"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", 0, 0, settings, error));
    EXPECT_NE(error.find("peer count"), std::string::npos) << error;

    // Stays open until the end of the test, so its port is still taken when the last Listen asks
    // for it.
    EnetHost first = EnetHost::Listen("127.0.0.1", 0, 4, settings, error);
    ASSERT_TRUE(first) << error;
    error.clear();
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", first.Port(), 4, settings, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
