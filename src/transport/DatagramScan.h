#pragma once
// A look into one received ENet datagram before ENet handles it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace transport {

/// What one fragment command of a datagram says of the packet it belongs to.
struct AnnouncedFragment {
    std::uint8_t channel = 0;
    /// The sequence number of the packet's first fragment, which names the packet on its channel.
    std::uint16_t startSequence = 0;
    /// The whole packet's length.
    std::uint32_t totalLength = 0;
    bool reliable = false;
};

/// Calls `visit` for each fragment command in `datagram`, in order. The datagram is read as ENet's
/// protocol lays it out without checksums; a compressed datagram, or one whose commands run past
/// its end, is read only up to where it stops making sense (ENet drops the rest too). Never reads
/// outside `datagram`.
void ForEachFragment(std::span<const std::uint8_t> datagram,
                     const std::function<void(const AnnouncedFragment&)>& visit);

/// The largest packet size that a fragment in `datagram` announces (its total length), 0 when it
/// holds no fragment (read as ForEachFragment reads).
///
/// ENet refuses a fragment announcing more than its packet cap without a word: the sender keeps
/// resending it, and every reliable message behind it waits forever. Seeing it first lets the
/// server refuse that sender openly.
std::uint32_t LargestAnnouncedPacket(std::span<const std::uint8_t> datagram);

} // namespace transport
