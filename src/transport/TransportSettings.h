#pragma once
// The transport convention shared by the app and the lobby server.

#include <cstddef>
#include <cstdint>

namespace transport {

/// Channel 0 is reliable and sequenced and carries every lobby message; channel 1 is unreliable.
inline constexpr std::uint8_t ReliableChannel = 0;
inline constexpr std::uint8_t UnreliableChannel = 1;
inline constexpr std::size_t ChannelCount = 2;

struct TransportSettings {
    /// A peer that leaves a reliable packet unacknowledged this long is disconnected; the same
    /// limit bounds a connection attempt.
    std::uint32_t timeoutMs = 10000;
    /// Receive and send buffer of the UDP socket. The kernel defaults overflow with about a
    /// thousand busy peers and every overflow costs a retransmit that takes seconds; the kernel
    /// caps the value at net.core.rmem_max / wmem_max.
    int socketBufferBytes = 4 * 1024 * 1024;
    /// Largest packet a peer may send, and the most data one peer may leave waiting for delivery.
    /// A packet is one or more whole frames, so a few frames' worth is plenty; ENet's own defaults
    /// (32 MiB each) would let one peer hold a lot of memory.
    std::size_t maxPacketBytes = 1024 * 1024;
    std::size_t maxWaitingBytesPerPeer = 4 * 1024 * 1024;
};

} // namespace transport
