#pragma once
// The head of the exchange's offer list, where the buyer's walk starts.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server, no fields: 00 00 6F 00.
using MarketItemFirstRequest = EmptyRequest<EnumRpc::MarketItemFirst>;

/// Server to app: the newest offer, `slot, uniqueId, stamp`; an empty exchange sends the slot -1
/// alone (04 00 6F 00 FF FF FF FF).
struct MarketItemFirstReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemFirst;

    std::int32_t slot = -1;
    /// On the wire only while `slot` is 0 or more, like `stamp`.
    std::int32_t uniqueId = -1;
    std::int32_t stamp = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemFirstReply> Read(Reader& in);

    bool operator==(const MarketItemFirstReply&) const = default;
};

} // namespace protocol::messages
