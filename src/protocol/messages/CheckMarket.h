#pragma once
// The exchange poll: has anything changed on the exchange since the stamp the app knows?

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server, no fields: 00 00 72 00.
using CheckMarketRequest = EmptyRequest<EnumRpc::CheckMarket>;

/// Server to app: the exchange's newest update stamp, e.g. 42 is 04 00 72 00 2A 00 00 00.
struct CheckMarketReply {
    static constexpr EnumRpc Type = EnumRpc::CheckMarket;

    /// In server seconds; -1 while the exchange has recorded none.
    std::int32_t newestStamp = -1;

    bool Write(Writer& out) const;
    static std::optional<CheckMarketReply> Read(Reader& in);

    bool operator==(const CheckMarketReply&) const = default;
};

} // namespace protocol::messages
