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
        mServer = EnetHost::Listen("127.0.0.1", 0, 4, mSettings, error);
        ASSERT_TRUE(mServer) << error;
        mClient = EnetHost::Client(1, mSettings, error);
        ASSERT_TRUE(mClient) << error;
    }

    /// Services both hosts until `onEvent` returns true for an event, for at most two seconds.
    bool PumpUntil(const std::function<bool(ENetEvent&, bool fromServer)>& onEvent) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < deadline) {
            for (const EnetHost* host : {&mServer, &mClient}) {
                ENetEvent event;
                while (enet_host_service(host->get(), &event, 1) > 0) {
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

    TransportSettings mSettings{.timeoutMs = 300, .socketBufferBytes = 1024 * 1024};
    EnetLibrary mLibrary;
    EnetHost mServer;
    EnetHost mClient;
};

TEST_F(EnetLoopback, DeliversFramesOnTheReliableChannel) {
    std::string error;
    ENetPeer* toServer = mClient.Connect("127.0.0.1", mServer.Port(), mSettings, error);
    ASSERT_NE(toServer, nullptr) << error;
    bool serverUp = false;
    bool clientUp = false;
    ASSERT_TRUE(PumpUntil([&](ENetEvent& e, bool fromServer) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
            (fromServer ? serverUp : clientUp) = true;
        }
        return serverUp && clientUp;
    }));

    const std::vector<std::uint8_t> frames{0x00, 0x00, 0x6F, 0x00, 0x00, 0x00, 0x72, 0x00};
    ASSERT_TRUE(SendReliable(toServer, frames));

    std::vector<std::uint8_t> got;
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

TEST_F(EnetLoopback, ConnectionAttemptEndsAfterTheTimeout) {
    const std::uint16_t unusedPort = mServer.Port();
    mServer = EnetHost(); // nobody listens there any more
    std::string error;
    ASSERT_NE(mClient.Connect("127.0.0.1", unusedPort, mSettings, error), nullptr) << error;

    const auto start = Clock::now();
    bool disconnected = false;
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

TEST(EnetHostCreation, ReportsWhyItFailed) {
    EnetLibrary library;
    TransportSettings settings;
    std::string error;
    EXPECT_FALSE(EnetHost::Listen("no-such-host.invalid", 0, 4, settings, error));
    EXPECT_NE(error.find("no-such-host.invalid"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", 0, 0, settings, error));
    EXPECT_NE(error.find("peer count"), std::string::npos) << error;

    EnetHost first = EnetHost::Listen("127.0.0.1", 0, 4, settings, error);
    ASSERT_TRUE(first) << error;
    error.clear();
    EXPECT_FALSE(EnetHost::Listen("127.0.0.1", first.Port(), 4, settings, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
