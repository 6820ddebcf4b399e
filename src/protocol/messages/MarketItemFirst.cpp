/*
 * Writes and reads the head of the offer list: three integers, or the slot alone when it is
 * negative.
 */
#include "protocol/messages/MarketItemFirst.h"

namespace protocol::messages {

bool MarketItemFirstReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(slot);
    if (slot >= 0) {
        out.WriteInt32(uniqueId);
        out.WriteInt32(stamp);
    }
    return out.Finish();
}

std::optional<MarketItemFirstReply> MarketItemFirstReply::Read(Reader& in) {
    const auto readSlot = in.ReadInt32();
    if (!readSlot) {
        return std::nullopt;
    }
    if (*readSlot < 0) {
        return MarketItemFirstReply{*readSlot};
    }
    const auto readId = in.ReadInt32();
    const auto readStamp = in.ReadInt32();
    if (!readId || !readStamp) {
        return std::nullopt;
    }
    // Filled by position, so this relies on the members being declared as slot, unique id, stamp;
    // all share one type, and a swap would still compile.
    return MarketItemFirstReply{*readSlot, *readId, *readStamp};
}

} // namespace protocol::messages
