#include "bench/lobby/LoadClient.h"

#include "transport/EnetPacket.h"

#include <stdexcept>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
const transport::TransportSettings Settings{.timeoutMs = 5000};

std::size_t IndexOf(const ENetPeer* peer) {
    return reinterpret_cast<std::size_t>(peer->data);
}

} // namespace

LoadClient::LoadClient(std::size_t peers) : mSentAt(peers), mAnswered(peers) {
    std::string error;
    mHost = transport::EnetHost::Client(peers, Settings, error);
    if (!mHost) {
        throw std::runtime_error(error);
    }
}

LoadClient::~LoadClient() {
    for (ENetPeer* peer : mPeers) {
        enet_peer_disconnect_now(peer, 0);
    }
}

bool LoadClient::ConnectAll(std::uint16_t port, std::chrono::milliseconds timeout) {
    std::string error;
    for (std::size_t i = 0; i < mSentAt.size(); ++i) {
        ENetPeer* peer = mHost.Connect("127.0.0.1", port, Settings, error);
        if (peer == nullptr) {
            return false;
        }
        peer->data = reinterpret_cast<void*>(i);
        mPeers.push_back(peer);
    }
    std::size_t connected = 0;
    const auto deadline = Clock::now() + timeout;
    ENetEvent event;
    while (connected < mPeers.size() && Clock::now() < deadline) {
        if (enet_host_service(mHost.get(), &event, 1) > 0) {
            connected += event.type == ENET_EVENT_TYPE_CONNECT ? 1 : 0;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    }
    return connected == mPeers.size();
}

bool LoadClient::Wave(const std::vector<Bytes>& requests, std::vector<double>& latenciesUs,
                      std::chrono::milliseconds timeout) {
    for (std::size_t i = 0; i < mPeers.size(); ++i) {
        mAnswered[i] = false;
        mSentAt[i] = Clock::now();
        transport::SendReliable(mPeers[i], requests.size() == 1 ? requests[0] : requests[i]);
    }
    enet_host_flush(mHost.get());
    std::size_t answered = 0;
    const auto deadline = Clock::now() + timeout;
    ENetEvent event;
    while (answered < mPeers.size() && Clock::now() < deadline) {
        if (enet_host_service(mHost.get(), &event, 1) <= 0) {
            continue;
        }
        do {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) {
                continue;
            }
            const transport::EnetPacket reply(event.packet);
            const std::size_t index = IndexOf(event.peer);
            if (!mAnswered[index]) {
                mAnswered[index] = true;
                ++answered;
                latenciesUs.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - mSentAt[index])
                        .count());
            }
        } while (answered < mPeers.size() && enet_host_service(mHost.get(), &event, 0) > 0);
    }
    return answered == mPeers.size();
}

void LoadClient::Idle(std::chrono::milliseconds duration) {
    const auto deadline = Clock::now() + duration;
    ENetEvent event;
    while (Clock::now() < deadline) {
        if (enet_host_service(mHost.get(), &event, 5) > 0 &&
            event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
}

} // namespace bench
