/*
 * Frames the add form for the request and handles the short reply itself. The form's layout lives
 * in `WriteAddForm` and `ReadAddForm`, so a change of its fields needs no change here. In the
 * reply the sign of `slot` decides, for writer and reader alike, whether two more integers follow.
 */
#include "protocol/messages/MarketItemAdd.h"

namespace protocol::messages {

bool MarketItemAddRequest::Write(Writer& out, std::int32_t slot, const MarketOffer& offer) {
    out.Start(Type);
    WriteAddForm(out, slot, offer);
    return out.Finish();
}

std::optional<MarketItemAddRequest> MarketItemAddRequest::Read(Reader& in) {
    MarketItemAddRequest request;
    // A failed read may have filled part of the offer already; the local request is dropped with
    // it.
    if (!ReadAddForm(in, request.slot, request.offer)) {
        return std::nullopt;
    }
    return request;
}

bool MarketItemAddReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(liveOffers);
    out.WriteInt32(slot);
    // Slot 5 makes a payload of four integers, slot -1 one of two.
    if (slot >= 0) {
        out.WriteInt32(uniqueId);
        out.WriteInt32(stamp);
    }
    return out.Finish();
}

std::optional<MarketItemAddReply> MarketItemAddReply::Read(Reader& in) {
    MarketItemAddReply reply;
    const auto readLive = in.ReadInt32();
    const auto readSlot = in.ReadInt32();
    if (!readLive || !readSlot) {
        return std::nullopt;
    }
    reply.liveOffers = *readLive;
    reply.slot = *readSlot;
    // `uniqueId` and `stamp` stay -1 here.
    if (reply.slot < 0) {
        return reply;
    }
    const auto readId = in.ReadInt32();
    const auto readStamp = in.ReadInt32();
    if (!readId || !readStamp) {
        return std::nullopt;
    }
    reply.uniqueId = *readId;
    reply.stamp = *readStamp;
    return reply;
}

} // namespace protocol::messages
