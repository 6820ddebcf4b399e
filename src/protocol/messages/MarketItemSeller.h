#pragma once
// The seller's own offers, one per request, newest first.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/MarketOffer.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server: the time cursor, -1 for the first request and afterwards the oldest stamp of
/// the user's offers received so far. Answered by one `MarketItemSellerInfo`.
struct MarketItemSellerRequest {
    static constexpr EnumRpc Type = EnumRpc::MarketItemSeller;

    std::int32_t cursor = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemSellerRequest> Read(Reader& in);

    bool operator==(const MarketItemSellerRequest&) const = default;
};

/// Server to app: the user's next older offer, `slot, uniqueId [, info form   only when both are
/// 0 or more]`; a negative slot or unique id ends the list.
struct MarketItemSellerInfo {
    static constexpr EnumRpc Type = EnumRpc::MarketItemSellerInfo;

    std::int32_t slot = -1;
    /// The unique id and the fields of the info form; the rest is not on the wire.
    MarketOffer offer{};
    InfoFormLength length = InfoFormLength::Whole;

    /// Whether the message carries an offer (and its info form) rather than the end of the list.
    bool HasOffer() const { return slot >= 0 && offer.mUniqueId >= 0; }

    bool Write(Writer& out) const;
    static std::optional<MarketItemSellerInfo> Read(Reader& in);

    bool operator==(const MarketItemSellerInfo&) const = default;
};

} // namespace protocol::messages
