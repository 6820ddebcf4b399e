#pragma once
// One offer's info form, for the buyer's list.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/MarketOffer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// Server to app: `slot [, uniqueId, info form   only when slot >= 0]`; a negative slot alone
/// says the offer is gone.
struct MarketItemInfoReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemInfo;

    std::int32_t slot = -1;
    /// The unique id and the fields of the info form; the rest is not on the wire.
    MarketOffer offer{};
    InfoFormLength length = InfoFormLength::Whole;

    bool Write(Writer& out) const;
    static std::optional<MarketItemInfoReply> Read(Reader& in);

    bool operator==(const MarketItemInfoReply&) const = default;
};

} // namespace protocol::messages
