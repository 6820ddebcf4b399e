#pragma once
// One offer's view form: its texts and planner codes.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/MarketOffer.h"
#include "protocol/messages/RequestShapes.h"

#include <optional>

namespace protocol::messages {

/// Server to app: the view form, `uniqueId, info, equipment, heroes, fams, academy`, the answer to
/// `MarketItem` (a buyer views the offer) and to `MarketItemEdit` (its seller edits it). The app
/// takes it only for the offer it waits for, so an offer that is gone is answered with the unique
/// id -1 and empty texts.
template <EnumRpc MessageType> struct OfferViewReply {
    static constexpr EnumRpc Type = MessageType;

    /// The unique id and the five texts; the rest is not on the wire.
    MarketOffer offer{};

    bool Write(Writer& out) const {
        out.Start(Type);
        WriteViewForm(out, offer);
        return out.Finish();
    }
    static std::optional<OfferViewReply> Read(Reader& in) {
        OfferViewReply reply;
        const auto readId = in.ReadInt32();
        if (!readId || !ReadViewTexts(in, reply.offer)) {
            return std::nullopt;
        }
        reply.offer.mUniqueId = *readId;
        return reply;
    }

    bool operator==(const OfferViewReply&) const = default;
};

using MarketItemReply = OfferViewReply<EnumRpc::MarketItem>;
using MarketItemEditReply = OfferViewReply<EnumRpc::MarketItemEdit>;

} // namespace protocol::messages
