#pragma once
// The numbers both ends of the lobby link agree on: message types and error codes.

#include <cstddef>
#include <cstdint>

namespace protocol {

/// Message type of a frame (16-bit signed on the wire). A reply carries the type of its request.
/// The numbering has gaps; these values are fixed by deployed clients and servers.
enum class EnumRpc : std::int16_t {
    GetUserInfo = 100,
    BadCommand = 101,
    MarketItemSeller = 106,
    Fix = 107,
    TeamsLike = 108,
    Translate = 109,
    ExistTranslate = 110,
    MarketItemFirst = 111,
    MarketItemNext = 112,
    MarketItemInfo = 113,
    CheckMarket = 114,
    MarketItem = 115,
    MarketItemAdd = 116,
    MarketItemEdit = 117,
    MarketItemSellerUp = 120,
    MarketItemSellerDelete = 121,
    ColliseumTeams = 122,
    MarketItemSellerInfo = 123,
    AcademyItemFix = 128,
};

/// Error code carried as the single 32-bit field of a `BadCommand` message.
enum class EnumBadCommand : std::int32_t {
    InnerError = 0,
    BadVersion = 1,
    BadData = 2,
    ServerIsBusy = 3,
    BadVersionNonCritical = 6,
};

/// Size of the frame header: 16-bit payload length, then 16-bit message type.
inline constexpr std::size_t FrameHeaderSize = 4;
/// Largest payload one frame can carry (its length field is 16-bit unsigned).
inline constexpr std::size_t MaxPayloadSize = 65535;
/// The largest whole frame, header included: the largest message there can be.
inline constexpr std::size_t MaxFrameSize = FrameHeaderSize + MaxPayloadSize;
/// Strings of this many UTF-8 bytes or more are refused in both directions.
inline constexpr std::size_t MaxStringBytes = 32768;

} // namespace protocol
