#pragma once
// Bumping one of the seller's offers to the head of the exchange.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// Server to app, the answer to a bump: `liveOffers, uniqueId`.
struct MarketItemSellerUpReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemSellerUp;

    /// The app reads past it; this server sends the seller's number of live offers.
    std::int32_t liveOffers = 0;
    std::int32_t uniqueId = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemSellerUpReply> Read(Reader& in);

    bool operator==(const MarketItemSellerUpReply&) const = default;
};

} // namespace protocol::messages
