#pragma once
// Walks the frames of one received packet.

#include "protocol/Reader.h"

#include <cstdint>
#include <optional>
#include <span>

namespace protocol {

/// One frame of a packet: its type and a reader limited to its payload.
struct Frame {
    std::int16_t type = 0;
    Reader payload;
};

/// Splits one packet's bytes into the frames it holds back to back. It does not own the bytes.
///
/// `Next` yields the frames in order and std::nullopt at the end. A frame whose header or payload
/// runs past the end of the packet is not delivered: `Next` stops there and `Truncated()` turns
/// true, and the rest of the packet is dropped (its frame boundaries can no longer be trusted).
class FrameSplitter {
public:
    explicit FrameSplitter(std::span<const std::uint8_t> packet) : mPacket(packet) {}

    std::optional<Frame> Next();
    bool Truncated() const { return mTruncated; }

private:
    std::span<const std::uint8_t> mPacket;
    std::size_t mOffset = 0;
    bool mTruncated = false;
};

} // namespace protocol
