/*
 * Writes and reads the answer to a bump, two integers that are both on the wire whatever their
 * values.
 */
#include "protocol/messages/MarketItemSellerUp.h"

namespace protocol::messages {

bool MarketItemSellerUpReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(liveOffers);
    out.WriteInt32(uniqueId);
    return out.Finish();
}

std::optional<MarketItemSellerUpReply> MarketItemSellerUpReply::Read(Reader& in) {
    const auto readLive = in.ReadInt32();
    const auto readId = in.ReadInt32();
    if (!readLive || !readId) {
        return std::nullopt;
    }
    // Filled by position: `liveOffers` is declared first.
    return MarketItemSellerUpReply{*readLive, *readId};
}

} // namespace protocol::messages
