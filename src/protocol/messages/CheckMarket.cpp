#include "protocol/messages/CheckMarket.h"

namespace protocol::messages {

bool CheckMarketRequest::Write(Writer& out) const {
    out.Start(Type);
    return out.Finish();
}

std::optional<CheckMarketRequest> CheckMarketRequest::Read(Reader& in) {
    if (in.Failed()) {
        return std::nullopt;
    }
    return CheckMarketRequest{};
}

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
