/*
 * Cuts a received packet into frames: each call reads one header at the offset, checks its length
 * against the bytes left, and hands out a `Reader` that views the payload in place.
 */
#include "protocol/FrameSplitter.h"

#include "protocol/Enums.h"

namespace protocol {

std::optional<Frame> FrameSplitter::Next() {
    if (mTruncated || mOffset == mPacket.size()) {
        return std::nullopt;
    }
    const std::size_t left = mPacket.size() - mOffset;
    if (left < FrameHeaderSize) {
        mTruncated = true;
        return std::nullopt;
    }
    const std::uint8_t* header = mPacket.data() + mOffset;
    // Low byte first: 2C 01 gives 0x2C | (0x01 << 8) = 300.
    const std::size_t length = static_cast<std::size_t>(header[0]) | (header[1] << 8);
    if (length > left - FrameHeaderSize) {
        mTruncated = true;
        return std::nullopt;
    }
    Frame frame;
    frame.type =
        static_cast<std::int16_t>(static_cast<std::uint16_t>(header[2] | (header[3] << 8)));
    frame.payload = Reader(mPacket.subspan(mOffset + FrameHeaderSize, length));
    mOffset += FrameHeaderSize + length;
    return frame;
}

} // namespace protocol
