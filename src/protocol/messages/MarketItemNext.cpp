/*
 * Writes and reads one step along the offer list. Slot and unique id are on the wire in both
 * cases, so the reader takes them together before it looks at the sign of the slot; the other four
 * integers follow or are left out as a group.
 */
#include "protocol/messages/MarketItemNext.h"

namespace protocol::messages {

bool MarketItemNextReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(slot);
    out.WriteInt32(uniqueId);
    // Only `slot` shortens the message, to two integers. For the last offer, with `nextSlot` -1,
    // all six are still written.
    if (slot >= 0) {
        out.WriteInt32(stamp);
        out.WriteInt32(nextSlot);
        out.WriteInt32(nextUniqueId);
        out.WriteInt32(nextStamp);
    }
    return out.Finish();
}

std::optional<MarketItemNextReply> MarketItemNextReply::Read(Reader& in) {
    MarketItemNextReply reply;
    const auto readSlot = in.ReadInt32();
    const auto readId = in.ReadInt32();
    if (!readSlot || !readId) {
        return std::nullopt;
    }
    reply.slot = *readSlot;
    reply.uniqueId = *readId;
    if (reply.slot < 0) {
        return reply;
    }
    const auto readStamp = in.ReadInt32();
    const auto readNextSlot = in.ReadInt32();
    const auto readNextId = in.ReadInt32();
    const auto readNextStamp = in.ReadInt32();
    if (!readStamp || !readNextSlot || !readNextId || !readNextStamp) {
        return std::nullopt;
    }
    reply.stamp = *readStamp;
    reply.nextSlot = *readNextSlot;
    reply.nextUniqueId = *readNextId;
    reply.nextStamp = *readNextStamp;
    return reply;
}

} // namespace protocol::messages
