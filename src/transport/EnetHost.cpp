#include "transport/EnetHost.h"

#include "transport/DatagramScan.h"

#include <algorithm>
#include <enet/time.h>

namespace transport {

namespace {

/// The host inside EnetHost::Service on this thread: ENet's intercept hook carries no context.
thread_local EnetHost* tServiced = nullptr;

/// Calls `visit` with each outgoing command of `commands`, in list order.
template <typename Visit> void ForEachCommand(const ENetList& commands, Visit visit) {
    for (const ENetListNode* node = commands.sentinel.next; node != &commands.sentinel;
         node = node->next) {
        visit(*reinterpret_cast<const ENetOutgoingCommand*>(node));
    }
}

/// When a peer's own timers fall due, in ENet's clock. While reliable commands wait for their
/// acknowledgement: ENet looks at them once `nextTimeout` has come, and acts (a retransmit, or a
/// disconnect after the timeout) only on a command whose round-trip timeout has passed, so the
/// later of the two. Else, while connected, its next ping.
std::optional<enet_uint32> PeerDueAt(const ENetPeer& peer) {
    const ENetList& sent = peer.sentReliableCommands;
    if (!enet_list_empty(&sent)) {
        std::optional<enet_uint32> firstExpiry;
        ForEachCommand(sent, [&firstExpiry](const ENetOutgoingCommand& command) {
            const enet_uint32 expiry = command.sentTime + command.roundTripTimeout;
            if (!firstExpiry || ENET_TIME_LESS(expiry, *firstExpiry)) {
                firstExpiry = expiry;
            }
        });
        return ENET_TIME_LESS(*firstExpiry, peer.nextTimeout) ? peer.nextTimeout : *firstExpiry;
    }
    if (peer.state == ENET_PEER_STATE_CONNECTED) {
        return peer.lastReceiveTime + peer.pingInterval;
    }
    return std::nullopt;
}

/// Whether `peer` already holds the packet `fragment` belongs to: ENet keeps an unfinished packet
/// as the incoming command of its first fragment, under that fragment's sequence number.
bool HoldsPacketOf(const ENetPeer& peer, const AnnouncedFragment& fragment) {
    if (fragment.channel >= peer.channelCount) {
        return false;
    }
    const ENetChannel& channel = peer.channels[fragment.channel];
    const ENetList& held =
        fragment.reliable ? channel.incomingReliableCommands : channel.incomingUnreliableCommands;
    for (const ENetListNode* node = held.sentinel.next; node != &held.sentinel; node = node->next) {
        const auto& command = *reinterpret_cast<const ENetIncomingCommand*>(node);
        const enet_uint16 sequence =
            fragment.reliable ? command.reliableSequenceNumber : command.unreliableSequenceNumber;
        if (command.fragmentCount > 0 && sequence == fragment.startSequence) {
            return true;
        }
    }
    return false;
}

/// What `peer` would hold waiting for delivery once ENet took `datagram`: what it holds now and
/// the whole length of every packet the datagram starts, which ENet allocates at its first
/// fragment.
std::size_t WaitingAfter(const ENetPeer& peer, std::span<const std::uint8_t> datagram) {
    std::size_t waiting = peer.totalWaitingData;
    std::vector<AnnouncedFragment> started;
    ForEachFragment(datagram, [&](const AnnouncedFragment& fragment) {
        const bool counted = std::any_of(started.begin(), started.end(), [&](const auto& other) {
            return other.channel == fragment.channel && other.reliable == fragment.reliable &&
                   other.startSequence == fragment.startSequence;
        });
        if (!counted && !HoldsPacketOf(peer, fragment)) {
            started.push_back(fragment);
            waiting += fragment.totalLength;
        }
    });
    return waiting;
}

/// The connected peer at `address`, or nullptr.
ENetPeer* PeerAt(ENetHost* host, const ENetAddress& address) {
    for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
        if (peer->state == ENET_PEER_STATE_CONNECTED && peer->address.host == address.host &&
            peer->address.port == address.port) {
            return peer;
        }
    }
    return nullptr;
}

bool Resolve(const std::string& name, std::uint16_t port, ENetAddress& address,
             std::string& error) {
    address.port = port;
    if (enet_address_set_host(&address, name.c_str()) != 0) {
        error = "cannot resolve address '" + name + "'";
        return false;
    }
    return true;
}

} // namespace

EnetHost EnetHost::Listen(const std::string& bindAddress, std::uint16_t port, std::size_t maxPeers,
                          const TransportSettings& settings, std::string& error) {
    ENetAddress address{};
    if (!Resolve(bindAddress, port, address, error)) {
        return {};
    }
    EnetHost host = Create(&address, maxPeers, settings, error);
    if (!host) {
        error = "cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + error;
    }
    return host;
}

EnetHost EnetHost::Client(std::size_t maxConnections, const TransportSettings& settings,
                          std::string& error) {
    return Create(nullptr, maxConnections, settings, error);
}

EnetHost EnetHost::Create(const ENetAddress* address, std::size_t peers,
                          const TransportSettings& settings, std::string& error) {
    if (peers == 0 || peers > ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        error = "peer count must be 1 to " + std::to_string(ENET_PROTOCOL_MAXIMUM_PEER_ID);
        return {};
    }
    EnetHost host(enet_host_create(address, peers, ChannelCount, 0, 0));
    if (!host) {
        error = "enet_host_create failed (address in use or no socket)";
        return {};
    }
    enet_socket_set_option(host.mHost->socket, ENET_SOCKOPT_RCVBUF, settings.socketBufferBytes);
    enet_socket_set_option(host.mHost->socket, ENET_SOCKOPT_SNDBUF, settings.socketBufferBytes);
    host.mHost->maximumPacketSize = settings.maxPacketBytes;
    host.mHost->maximumWaitingData = settings.maxWaitingBytesPerPeer;
    host.mHost->duplicatePeers = settings.maxPeersPerAddress;
    host.mHost->intercept = &EnetHost::Intercept;
    return host;
}

int EnetHost::Intercept(ENetHost* host, ENetEvent*) {
    if (tServiced == nullptr || tServiced->get() != host) {
        return 0;
    }
    const std::span<const std::uint8_t> datagram{host->receivedData, host->receivedDataLength};
    ENetPeer* peer = PeerAt(host, host->receivedAddress);
    const std::uint32_t announced = LargestAnnouncedPacket(datagram);
    if (announced > host->maximumPacketSize) {
        tServiced->mOversized.push_back({peer, announced, Oversized::Why::PacketOverCap});
        return 1; // handled: ENet skips the datagram
    }
    // ENet checks what a peer holds only before it takes a packet, so two unfinished packets
    // just under the cap would both be kept.
    if (announced > 0 && peer != nullptr) {
        const std::size_t waiting = WaitingAfter(*peer, datagram);
        if (waiting > host->maximumWaitingData) {
            tServiced->mOversized.push_back(
                {peer, static_cast<std::uint32_t>(waiting), Oversized::Why::WaitingOverCap});
            return 1;
        }
    }
    return 0;
}

int EnetHost::Service(ENetEvent& event, std::uint32_t timeoutMs) {
    tServiced = this;
    const int result = enet_host_service(mHost.get(), &event, timeoutMs);
    tServiced = nullptr;
    return result;
}

std::optional<std::uint32_t> EnetHost::MillisecondsUntilDue() const {
    if (!mHost) {
        return std::nullopt;
    }
    if (!enet_list_empty(&mHost->dispatchQueue)) {
        return 0;
    }
    const enet_uint32 now = enet_time_get();
    std::optional<std::uint32_t> soonest;
    for (const ENetPeer* peer = mHost->peers; peer < mHost->peers + mHost->peerCount; ++peer) {
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
            continue;
        }
        const std::optional<enet_uint32> dueAt = PeerDueAt(*peer);
        if (!dueAt) {
            continue;
        }
        const std::uint32_t wait =
            ENET_TIME_LESS(now, *dueAt) ? ENET_TIME_DIFFERENCE(*dueAt, now) : 0;
        soonest = std::min(soonest.value_or(wait), wait);
    }
    return soonest;
}

int EnetHost::SocketDescriptor() const {
    return mHost ? static_cast<int>(mHost->socket) : -1;
}

std::uint16_t EnetHost::Port() const {
    if (!mHost) {
        return 0;
    }
    ENetAddress bound{};
    if (enet_socket_get_address(mHost->socket, &bound) != 0) {
        return 0;
    }
    return bound.port;
}

ENetPeer* EnetHost::Connect(const std::string& host, std::uint16_t port,
                            const TransportSettings& settings, std::string& error) {
    if (!mHost) {
        error = "no host";
        return nullptr;
    }
    ENetAddress address{};
    if (!Resolve(host, port, address, error)) {
        return nullptr;
    }
    ENetPeer* peer = enet_host_connect(mHost.get(), &address, ChannelCount, 0);
    if (peer == nullptr) {
        error = "no free peer slot for a connection to " + host + ":" + std::to_string(port);
        return nullptr;
    }
    ApplyPeerTimeout(peer, settings.timeoutMs);
    return peer;
}

void ApplyPeerTimeout(ENetPeer* peer, std::uint32_t timeoutMs) {
    // Minimum and maximum equal: the peer goes after exactly this long without an acknowledgement,
    // however many retransmits fitted in. The limit keeps ENet's default retransmit count.
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeoutMs, timeoutMs);
}

std::size_t UnacknowledgedPackets(const ENetPeer* peer) {
    // A packet split into fragments has one command per fragment; its first stands for it.
    std::size_t packets = 0;
    const auto count = [&packets](const ENetOutgoingCommand& command) {
        packets += command.packet != nullptr && command.fragmentOffset == 0 ? 1 : 0;
    };
    ForEachCommand(peer->outgoingCommands, count);
    ForEachCommand(peer->sentReliableCommands, count);
    return packets;
}

std::string DescribeHost(const ENetAddress& address) {
    char ip[64] = {};
    if (enet_address_get_host_ip(&address, ip, sizeof ip) != 0) {
        return "?";
    }
    return ip;
}

std::string DescribeAddress(const ENetAddress& address) {
    return DescribeHost(address) + ":" + std::to_string(address.port);
}

} // namespace transport
