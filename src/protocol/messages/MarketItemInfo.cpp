/*
 * Writes and reads one offer's info form behind its slot and unique id, or a negative slot alone.
 */
#include "protocol/messages/MarketItemInfo.h"

namespace protocol::messages {

bool MarketItemInfoReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(slot);
    if (slot >= 0) {
        // Written apart because the info form carries no ids.
        out.WriteInt32(offer.mUniqueId);
        WriteInfoForm(out, offer, length);
    }
    return out.Finish();
}

std::optional<MarketItemInfoReply> MarketItemInfoReply::Read(Reader& in) {
    MarketItemInfoReply reply;
    const auto readSlot = in.ReadInt32();
    if (!readSlot) {
        return std::nullopt;
    }
    reply.slot = *readSlot;
    if (reply.slot < 0) {
        return reply;
    }
    const auto readId = in.ReadInt32();
    // The form is tried only after a readable id. The length it returns is kept, so that writing
    // the reply again ends the form at the same place.
    const auto readLength = readId ? ReadInfoForm(in, reply.offer) : std::nullopt;
    if (!readLength) {
        return std::nullopt;
    }
    reply.offer.mUniqueId = *readId;
    reply.length = *readLength;
    return reply;
}

} // namespace protocol::messages
