#pragma once
// The shapes several messages share: no fields at all, or the address of one offer.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server, no fields: only the frame header, e.g. 00 00 72 00 for `CheckMarket`.
template <EnumRpc MessageType> struct EmptyRequest {
    static constexpr EnumRpc Type = MessageType;

    bool Write(Writer& out) const {
        out.Start(Type);
        return out.Finish();
    }
    /// Reads nothing; fails only when `in` had already failed. Bytes in the payload are ignored.
    static std::optional<EmptyRequest> Read(Reader& in) {
        if (in.Failed()) {
            return std::nullopt;
        }
        return EmptyRequest{};
    }

    bool operator==(const EmptyRequest&) const = default;
};

/// Server to app, no fields: the acknowledgement of a request that asked for nothing back, e.g.
/// 00 00 6B 00 for `Fix`. Its sender reads no fields from it.
template <EnumRpc MessageType> using Acknowledgement = EmptyRequest<MessageType>;

/// App to server: the offer's slot in the server's table and its unique id, both 32-bit; a pair
/// that names no current offer is answered as gone. E.g. `MarketItemNext` for slot 5 and unique
/// id 300 is 08 00 70 00, 05 00 00 00, 2C 01 00 00.
template <EnumRpc MessageType> struct OfferRequest {
    static constexpr EnumRpc Type = MessageType;

    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;

    bool Write(Writer& out) const {
        out.Start(Type);
        out.WriteInt32(slot);
        out.WriteInt32(uniqueId);
        return out.Finish();
    }
    /// std::nullopt, with `in` failed, when either field is missing; bytes after them are left
    /// unread.
    static std::optional<OfferRequest> Read(Reader& in) {
        const auto readSlot = in.ReadInt32();
        const auto readId = in.ReadInt32();
        if (!readSlot || !readId) {
            return std::nullopt;
        }
        return OfferRequest{*readSlot, *readId};
    }

    bool operator==(const OfferRequest&) const = default;
};

using MarketItemNextRequest = OfferRequest<EnumRpc::MarketItemNext>;
using MarketItemInfoRequest = OfferRequest<EnumRpc::MarketItemInfo>;
/// Asks for the view form, to show the offer to a buyer.
using MarketItemRequest = OfferRequest<EnumRpc::MarketItem>;
/// Asks for the view form of one of the user's own offers, to edit it.
using MarketItemEditRequest = OfferRequest<EnumRpc::MarketItemEdit>;
using MarketItemSellerUpRequest = OfferRequest<EnumRpc::MarketItemSellerUp>;
using MarketItemSellerDeleteRequest = OfferRequest<EnumRpc::MarketItemSellerDelete>;

} // namespace protocol::messages
