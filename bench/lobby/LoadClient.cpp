/*
 * Plays many apps at once through a single ENet host with one peer per app, without threads of its
 * own. ConnectAll comes first, as it creates the peers that the other calls address by index. That
 * index travels in each peer's data pointer and leads from a network event back to the connection
 * flags and send times. Nothing moves unless the host is serviced, so waves, idling and
 * disconnecting all run their own service loop up to a deadline.
 */
#include "bench/lobby/LoadClient.h"

#include "transport/EnetPacket.h"
#include "transport/TransportSettings.h"

#include <stdexcept>
#include <sys/socket.h>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
const transport::TransportSettings Settings{.timeoutMs = 5000};

std::size_t IndexOf(const ENetPeer* peer) {
    // The pointer holds the index itself, not an address, and must not be dereferenced.
    return reinterpret_cast<std::size_t>(peer->data);
}

} // namespace

// The size of mConnected fixes how many peers ConnectAll creates; all flags start false.
LoadClient::LoadClient(std::size_t peers) : mConnected(peers) {
    std::string error;
    mHost = transport::EnetHost::Client(peers, Settings, error);
    if (!mHost) {
        throw std::runtime_error(error);
    }
}

LoadClient::~LoadClient() {
    for (std::size_t i = 0; i < mPeers.size(); ++i) {
        if (mConnected[i]) {
            // Sends the notice at once and raises no event, which suits a destructor, where nobody
            // services the host any more.
            enet_peer_disconnect_now(mPeers[i], 0);
        }
    }
}

bool LoadClient::ConnectAll(std::uint16_t port, std::chrono::milliseconds timeout) {
    std::string error;
    for (std::size_t i = mPeers.size(); i < mConnected.size(); ++i) {
        ENetPeer* peer = mHost.Connect("127.0.0.1", port, Settings, error);
        if (peer == nullptr) {
            return false;
        }
        // Set before the host is first serviced for this peer, because the connect event is
        // matched through it.
        peer->data = reinterpret_cast<void*>(i);
        mPeers.push_back(peer);
    }
    std::size_t connected = 0;
    const auto deadline = Clock::now() + timeout;
    ENetEvent event;
    while (connected < mPeers.size() && Clock::now() < deadline) {
        if (enet_host_service(mHost.get(), &event, 1) <= 0) {
            continue;
        }
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            mConnected[IndexOf(event.peer)] = true;
            ++connected;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // A received packet belongs to the receiver, so one that comes while others still
            // connect is freed unread.
            enet_packet_destroy(event.packet);
        }
    }
    return connected == mPeers.size();
}

bool LoadClient::Wave(const std::vector<Bytes>& requests, std::vector<double>& latenciesUs,
                      std::chrono::milliseconds timeout) {
    std::vector<Clock::time_point> sentAt(mPeers.size());
    std::vector<bool> answered(mPeers.size());
    for (std::size_t i = 0; i < mPeers.size(); ++i) {
        // The clock starts before queueing, so a latency includes the wait for the flush: with
        // 1000 peers, peer 0's time also covers queueing the other 999 requests.
        sentAt[i] = Clock::now();
        // A single request is shared by all peers; otherwise there must be one for each peer.
        Send(i, requests.size() == 1 ? requests[0] : requests[i]);
    }
    Flush();
    std::size_t answers = 0;
    const auto deadline = Clock::now() + timeout;
    while (answers < mPeers.size() && Clock::now() < deadline) {
        Service(1, [&](const Event& event) {
            // Only a peer's first reply counts, so a second one cannot stand in for a peer that is
            // still silent. A peer that disconnects never answers, and the wave then lasts until
            // its deadline.
            if (event.kind != Event::Kind::Received || answered[event.peer]) {
                return;
            }
            answered[event.peer] = true;
            ++answers;
            latenciesUs.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - sentAt[event.peer])
                    .count());
        });
    }
    return answers == mPeers.size();
}

void LoadClient::Idle(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + duration;
    while (Clock::now() < deadline) {
        // Servicing keeps ENet's pings and acknowledgements going, without which the connections
        // would time out; replies are dropped.
        Service(5, [](const Event&) {});
    }
}

void LoadClient::Send(std::size_t index, std::span<const std::uint8_t> request, Delivery delivery) {
    if (delivery == Delivery::Reliable) {
        transport::SendReliable(mPeers[index], request);
        return;
    }
    ENetPacket* packet =
        enet_packet_create(request.data(), request.size(), ENET_PACKET_FLAG_UNSEQUENCED);
    // ENet takes over the packet only when the send succeeds, so after a failure it has to be
    // freed here.
    if (packet != nullptr &&
        enet_peer_send(mPeers[index], transport::ReliableChannel, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void LoadClient::Flush() {
    enet_host_flush(mHost.get());
}

void LoadClient::Service(int waitMs, const EventHandler& handler) {
    ENetEvent event;
    // Only this first call may wait; the later ones use 0 and drain what is already there, so one
    // call can hand over many events.
    int result = enet_host_service(mHost.get(), &event, static_cast<enet_uint32>(waitMs));
    while (result > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const transport::EnetPacket packet(event.packet);
            handler({Event::Kind::Received, IndexOf(event.peer), packet.Bytes()});
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // Cleared before the handler runs, and it also keeps DisconnectAll and the destructor
            // from closing the peer again.
            mConnected[IndexOf(event.peer)] = false;
            handler({Event::Kind::Disconnected, IndexOf(event.peer), {}});
        }
        result = enet_host_service(mHost.get(), &event, 0);
    }
}

bool LoadClient::DisconnectAll(std::chrono::milliseconds timeout) {
    std::size_t open = 0;
    for (std::size_t i = 0; i < mPeers.size(); ++i) {
        if (mConnected[i]) {
            // Only begins the closing: the peer counts as closed once its disconnect event comes
            // through Service below.
            enet_peer_disconnect(mPeers[i], 0);
            ++open;
        }
    }
    const auto deadline = Clock::now() + timeout;
    while (open > 0 && Clock::now() < deadline) {
        Service(1, [&open](const Event& event) {
            open -= event.kind == Event::Kind::Disconnected ? 1 : 0;
        });
    }
    return open == 0;
}

int LoadClient::ReceiveBufferBytes() const {
    // Stays 0 if the query fails, so the result is then 0; a reported 425984 gives 212992.
    int bytes = 0;
    socklen_t length = sizeof bytes;
    getsockopt(mHost.SocketDescriptor(), SOL_SOCKET, SO_RCVBUF, &bytes, &length);
    // Linux reports twice the size asked for, the other half being its own bookkeeping.
    return bytes / 2;
}

} // namespace bench
