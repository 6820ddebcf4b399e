#include "transport/EnetHost.h"

namespace transport {

namespace {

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
    return host;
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

std::string DescribeAddress(const ENetAddress& address) {
    char ip[64] = {};
    if (enet_address_get_host_ip(&address, ip, sizeof ip) != 0) {
        return "?:" + std::to_string(address.port);
    }
    return std::string(ip) + ":" + std::to_string(address.port);
}

} // namespace transport
