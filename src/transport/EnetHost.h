#pragma once
// Ownership of one ENet host (its socket and its peers).

#include "transport/TransportSettings.h"

#include <cstdint>
#include <enet/enet.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace transport {

/// Owns an ENetHost and destroys it with its socket and peers on destruction (peers are dropped
/// without notice). Move-only; an empty host (creation failed) is falsy. Not thread-safe: one
/// thread services a host. An EnetLibrary must outlive it.
class EnetHost {
public:
    EnetHost() = default;

    /// A host accepting up to `maxPeers` connections on `bindAddress`:`port` (a dotted IPv4 address
    /// or a host name), with the lobby's channels and `settings`' socket buffers. On failure the
    /// host is empty and `error` says why.
    static EnetHost Listen(const std::string& bindAddress, std::uint16_t port, std::size_t maxPeers,
                           const TransportSettings& settings, std::string& error);
    /// A host for up to `maxConnections` outgoing connections on an ephemeral port.
    static EnetHost Client(std::size_t maxConnections, const TransportSettings& settings,
                           std::string& error);

    explicit operator bool() const { return mHost != nullptr; }
    ENetHost* get() const { return mHost.get(); }
    /// The UDP socket, for readiness notification; -1 for an empty host.
    int SocketDescriptor() const;
    /// The local port the socket is bound to; 0 for an empty host.
    std::uint16_t Port() const;

    /// Starts a connection to `host`:`port`, bounded by `settings.timeoutMs`. Returns the peer
    /// (owned by this host) or nullptr with `error` set.
    ENetPeer* Connect(const std::string& host, std::uint16_t port,
                      const TransportSettings& settings, std::string& error);

    /// A datagram that announced a packet over the host's cap, or whose packets would make its
    /// peer hold more unfinished data than the host lets a peer keep waiting, and the connected
    /// peer it came from (nullptr when no peer has that address).
    struct Oversized {
        enum class Why { Invalid, PacketOverCap, WaitingOverCap };
        ENetPeer* peer = nullptr;
        /// The packet's length, or what the peer would hold waiting.
        std::uint32_t announcedBytes = 0;
        Why why = Why::Invalid;
    };

    /// enet_host_service with the checks ENet lacks: a datagram whose fragments announce a packet
    /// over `settings.maxPacketBytes`, or start packets that would make its peer hold more than
    /// `settings.maxWaitingBytesPerPeer` waiting in all, is dropped before ENet sees it (so
    /// nothing is allocated for it) and noted for `TakeOversized`. ENet alone would drop it
    /// silently, leaving its sender waiting for an acknowledgement that never comes. Only this call
    /// checks; calling enet_host_service directly bypasses it.
    int Service(ENetEvent& event, std::uint32_t timeoutMs);
    /// The oversized datagrams seen since the last call, oldest first.
    std::vector<Oversized> TakeOversized() { return std::exchange(mOversized, {}); }

    /// Milliseconds until ENet next has work of its own on this host (a retransmit, a ping, a
    /// timeout, a disconnect to finish), 0 when some is due or queued now, std::nullopt when no
    /// peer needs anything until a datagram arrives. Walks every peer slot.
    std::optional<std::uint32_t> MillisecondsUntilDue() const;

private:
    struct Destroy {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };
    explicit EnetHost(ENetHost* host) : mHost(host) {}
    static EnetHost Create(const ENetAddress* address, std::size_t peers,
                           const TransportSettings& settings, std::string& error);
    static int Intercept(ENetHost* host, ENetEvent* event);

    std::unique_ptr<ENetHost, Destroy> mHost;
    std::vector<Oversized> mOversized;
};

/// Applies the disconnect timeout to a peer: it is dropped once a reliable packet (or a ping,
/// which ENet sends to idle peers) stays unacknowledged for `timeoutMs`.
void ApplyPeerTimeout(ENetPeer* peer, std::uint32_t timeoutMs);

/// Packets queued to `peer` that it has not acknowledged yet: waiting to go out, or sent and
/// unacknowledged. Walks the peer's command lists.
std::size_t UnacknowledgedPackets(const ENetPeer* peer);

/// Dotted form of a peer's address without its port: what one machine (or one network behind a
/// shared address) is known by.
std::string DescribeHost(const ENetAddress& address);
/// Dotted form of a peer's address and port, for log lines.
std::string DescribeAddress(const ENetAddress& address);

} // namespace transport
