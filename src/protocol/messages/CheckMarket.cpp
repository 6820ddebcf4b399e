/*
 * Carries the stamp as one signed 32-bit integer, so the -1 for no stamp travels as FF FF FF FF
 * and returns unchanged.
 */
#include "protocol/messages/CheckMarket.h"

namespace protocol::messages {

bool CheckMarketReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(newestStamp);
    return out.Finish();
}

std::optional<CheckMarketReply> CheckMarketReply::Read(Reader& in) {
    const auto readStamp = in.ReadInt32();
    if (!readStamp) {
        return std::nullopt;
    }
    return CheckMarketReply{*readStamp};
}

} // namespace protocol::messages
