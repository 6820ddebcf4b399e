#pragma once
// Listing a new offer, or changing one of the seller's own.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/MarketOffer.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server: the add form (MarketOffer.h). A new offer has the slot and unique id -1, so
/// its payload starts with eight FF bytes; a change names the offer it replaces.
struct MarketItemAddRequest {
    static constexpr EnumRpc Type = EnumRpc::MarketItemAdd;

    std::int32_t slot = -1;
    /// The unique id and the account; seller, stamp and expiry are not on the wire.
    MarketOffer offer{};

    bool Write(Writer& out) const { return Write(out, slot, offer); }
    /// The whole message for `offer` at `slot`, without copying the offer into a request.
    static bool Write(Writer& out, std::int32_t slot, const MarketOffer& offer);
    /// std::nullopt, with `in` failed, when a field is missing; bytes after the form are left
    /// unread.
    static std::optional<MarketItemAddRequest> Read(Reader& in);

    bool operator==(const MarketItemAddRequest&) const = default;
};

/// Server to app: `liveOffers, slot [, uniqueId, stamp   only when slot >= 0]`. A listed offer
/// gets its slot, unique id and stamp; a changed offer is answered with the slot -1 alone.
struct MarketItemAddReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemAdd;

    /// The app reads past it; this server sends the seller's number of live offers.
    std::int32_t liveOffers = 0;
    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;
    std::int32_t stamp = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemAddReply> Read(Reader& in);

    bool operator==(const MarketItemAddReply&) const = default;
};

} // namespace protocol::messages
