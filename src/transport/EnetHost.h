#pragma once
// Ownership of one ENet host (its socket and its peers).

#include "transport/TransportSettings.h"

#include <cstdint>
#include <enet/enet.h>
#include <memory>
#include <string>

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

private:
    struct Destroy {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };
    explicit EnetHost(ENetHost* host) : mHost(host) {}
    static EnetHost Create(const ENetAddress* address, std::size_t peers,
                           const TransportSettings& settings, std::string& error);

    std::unique_ptr<ENetHost, Destroy> mHost;
};

/// Applies the disconnect timeout to a peer: it is dropped once a reliable packet (or a ping,
/// which ENet sends to idle peers) stays unacknowledged for `timeoutMs`.
void ApplyPeerTimeout(ENetPeer* peer, std::uint32_t timeoutMs);

/// Dotted form of a peer's address and port, for log lines.
std::string DescribeAddress(const ENetAddress& address);

} // namespace transport
