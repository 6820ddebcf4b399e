#pragma once
// Deleting one of the seller's offers.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// Server to app, the answer to a deletion: the unique id of the offer that is gone.
struct MarketItemSellerDeleteReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemSellerDelete;

    std::int32_t uniqueId = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemSellerDeleteReply> Read(Reader& in);

    bool operator==(const MarketItemSellerDeleteReply&) const = default;
};

} // namespace protocol::messages
