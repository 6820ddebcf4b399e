#pragma once
// One step of the buyer's walk: the offer after a known one.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// Server to app: the offer asked about and its successor,
///
///     slot, uniqueId [, stamp, nextSlot, nextUniqueId, nextStamp   only when slot >= 0]
///
/// A negative slot says the offer asked about is gone (two integers, its unique id second); a
/// negative `nextSlot` says it is the last of the list.
struct MarketItemNextReply {
    static constexpr EnumRpc Type = EnumRpc::MarketItemNext;

    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;
    std::int32_t stamp = -1;
    std::int32_t nextSlot = -1;
    std::int32_t nextUniqueId = -1;
    std::int32_t nextStamp = -1;

    bool Write(Writer& out) const;
    static std::optional<MarketItemNextReply> Read(Reader& in);

    bool operator==(const MarketItemNextReply&) const = default;
};

} // namespace protocol::messages
