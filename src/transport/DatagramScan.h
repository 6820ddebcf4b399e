#pragma once
// A look into one received ENet datagram before ENet handles it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace transport {

/// The largest packet size that a fragment in `datagram` announces (its total length), 0 when it
/// holds no fragment. The datagram is read as ENet's protocol lays it out without checksums; a
/// compressed datagram, or one whose commands run past its end, is read only up to where it stops
/// making sense (ENet drops the rest too). Never reads outside `datagram`.
///
/// ENet refuses a fragment announcing more than its packet cap without a word: the sender keeps
/// resending it, and every reliable message behind it waits forever. Seeing it first lets the
/// server refuse that sender openly.
std::uint32_t LargestAnnouncedPacket(std::span<const std::uint8_t> datagram);

} // namespace transport
