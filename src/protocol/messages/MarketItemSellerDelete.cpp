/*
 * Writes and reads the answer to a deletion, a single integer; any value is passed on as received,
 * -1 included.
 */
#include "protocol/messages/MarketItemSellerDelete.h"

namespace protocol::messages {

bool MarketItemSellerDeleteReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(uniqueId);
    return out.Finish();
}

std::optional<MarketItemSellerDeleteReply> MarketItemSellerDeleteReply::Read(Reader& in) {
    const auto readId = in.ReadInt32();
    if (!readId) {
        return std::nullopt;
    }
    return MarketItemSellerDeleteReply{*readId};
}

} // namespace protocol::messages
