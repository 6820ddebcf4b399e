#pragma once
// The transport convention shared by the app and the lobby server.

#include "protocol/Enums.h"

#include <cstddef>
#include <cstdint>
#include <enet/enet.h>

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
    /// Largest packet a peer may send, and the most data one peer may leave waiting for delivery
    /// (unfinished fragments included, which ENet allocates whole when the first one arrives). A
    /// packet is one or more whole frames and the largest message is one frame, so four frames
    /// are plenty; ENet's own defaults (32 MiB each) would let one peer hold a lot of memory.
    std::size_t maxPacketBytes = 4 * protocol::MaxFrameSize;
    std::size_t maxWaitingBytesPerPeer = 4 * protocol::MaxFrameSize;
    /// Connections one source address may hold on a listening host, those still shaking hands
    /// included; further attempts from it are ignored. With the caps above this bounds what one
    /// address can make the host keep.
    std::size_t maxPeersPerAddress = ENET_PROTOCOL_MAXIMUM_PEER_ID;
};

} // namespace transport
