/*
 * Writes and reads the request's time cursor and the answer that carries one offer or ends the
 * list. `HasOffer` decides on both sides whether an info form follows the two ids.
 */
#include "protocol/messages/MarketItemSeller.h"

namespace protocol::messages {

bool MarketItemSellerRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(cursor);
    return out.Finish();
}

std::optional<MarketItemSellerRequest> MarketItemSellerRequest::Read(Reader& in) {
    const auto readCursor = in.ReadInt32();
    if (!readCursor) {
        return std::nullopt;
    }
    return MarketItemSellerRequest{*readCursor};
}

bool MarketItemSellerInfo::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(slot);
    out.WriteInt32(offer.mUniqueId);
    // Slot 3 with unique id -1 is an end of the list too, and sends no form.
    if (HasOffer()) {
        WriteInfoForm(out, offer, length);
    }
    return out.Finish();
}

std::optional<MarketItemSellerInfo> MarketItemSellerInfo::Read(Reader& in) {
    MarketItemSellerInfo message;
    const auto readSlot = in.ReadInt32();
    const auto readId = in.ReadInt32();
    if (!readSlot || !readId) {
        return std::nullopt;
    }
    // Both ids must be stored before `HasOffer` is asked, as it looks at these members.
    // `ReadInfoForm` later leaves the unique id alone.
    message.slot = *readSlot;
    message.offer.mUniqueId = *readId;
    if (!message.HasOffer()) {
        return message;
    }
    const auto readLength = ReadInfoForm(in, message.offer);
    if (!readLength) {
        return std::nullopt;
    }
    message.length = *readLength;
    return message;
}

} // namespace protocol::messages
