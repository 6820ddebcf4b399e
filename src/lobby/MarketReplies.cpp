/*
 * Turns the payload of each exchange reply into a call on the pages. The route table pairs a reply
 * type with its handler, which reads the fields in wire order and passes on plain numbers or a
 * shared record filled from the rest of the payload. Nothing is kept between replies: the handlers
 * ask the pages which record a form belongs to, so a late reply is judged by what the pages show
 * and await when it arrives.
 */
#include "lobby/MarketReplies.h"

#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"

using protocol::EnumRpc;
using namespace protocol::messages;

namespace {

// Callers unpack this by position and all three fields have one type, so a changed field order
// would compile and silently swap values.
struct NamedOffer {
    qint32 slot;
    qint32 uniqueId;
    qint32 stamp;
};

/// The offer a reply names by slot, unique id and stamp, or -1s when its slot is negative.
template <typename Reply> NamedOffer Named(const Reply& reply) {
    // The slot decides alone: slot -1 with unique id 40 still gives -1, -1, -1.
    if (reply.slot < 0) {
        return {-1, -1, -1};
    }
    return {reply.slot, reply.uniqueId, reply.stamp};
}

} // namespace

// The count in the type must match the rows: with fewer rows the remaining entries would hold a
// null handler.
const std::array<MarketReplies::Route, 9> MarketReplies::Routes = {{
    {EnumRpc::MarketItemFirst, MarketItemFirst},
    {EnumRpc::MarketItemNext, MarketItemNext},
    {EnumRpc::MarketItemInfo, MarketItemInfo},
    {EnumRpc::MarketItemSellerInfo, MarketItemSellerInfo},
    {EnumRpc::MarketItem, MarketItem},
    {EnumRpc::MarketItemEdit, MarketItemEdit},
    {EnumRpc::MarketItemAdd, MarketItemAdd},
    {EnumRpc::MarketItemSellerUp, MarketItemSellerUp},
    {EnumRpc::MarketItemSellerDelete, MarketItemSellerDelete},
}};

void MarketReplies::MarketItemFirst(protocol::Reader& in, MarketPages& pages) {
    if (const auto reply = MarketItemFirstReply::Read(in)) {
        const auto [slot, uniqueId, stamp] = Named(*reply);
        pages.CheckMarketItemFirst(slot, uniqueId, stamp);
    }
}

void MarketReplies::MarketItemNext(protocol::Reader& in, MarketPages& pages) {
    const auto reply = MarketItemNextReply::Read(in);
    if (!reply) {
        return;
    }
    // Named() would lose the unique id, which tells the page which offer is gone: slot -1 with id
    // 40 becomes -1, 40, -1, -1, -1, -1.
    if (reply->slot < 0) {
        pages.CheckMarketItemNext(-1, reply->uniqueId, -1, -1, -1, -1);
        return;
    }
    pages.CheckMarketItemNext(reply->slot, reply->uniqueId, reply->stamp, reply->nextSlot,
                              reply->nextUniqueId, reply->nextStamp);
}

void MarketReplies::MarketItemInfo(protocol::Reader& in, MarketPages& pages) {
    const auto slot = in.ReadInt32();
    if (!slot) {
        return;
    }
    if (*slot < 0) {
        pages.MarketItemInfo(nullptr);
        return;
    }
    const auto uniqueId = in.ReadInt32();
    if (!uniqueId) {
        return;
    }
    MarketPages::Record record = pages.FindItem(*uniqueId);
    if (!record) {
        // The leading :: picks the record type; inside this class plain MarketItem is the handler.
        record = std::make_shared<::MarketItem>();
        record->mUniqueId = *uniqueId;
    }
    if (!record->ReadInfo(in)) {
        return;
    }
    // The slot is taken over only once the form has been read, so a listed record known at slot 3
    // moves to 7 only with a readable reply.
    record->mIdInArray = *slot;
    pages.MarketItemInfo(std::move(record));
}

void MarketReplies::MarketItemSellerInfo(protocol::Reader& in, MarketPages& pages) {
    const auto slot = in.ReadInt32();
    const auto uniqueId = in.ReadInt32();
    if (!slot || !uniqueId) {
        return;
    }
    // Either number being negative ends the list, but both must be readable even then.
    if (*slot < 0 || *uniqueId < 0) {
        pages.MarketItemsLoaded();
        return;
    }
    // No null test is needed: GetItem makes a record when the seller has none of this id.
    MarketPages::Record record = pages.GetItem(*uniqueId);
    if (!record->ReadInfo(in)) {
        return;
    }
    record->mIdInArray = *slot;
    record->mUniqueId = *uniqueId;
    pages.MarketItemInfoLast(std::move(record));
}

void MarketReplies::MarketItem(protocol::Reader& in, MarketPages& pages) {
    if (!pages.IsBuyerSelected()) {
        return;
    }
    MarketPages::Record record = pages.ItemToView();
    // The server answers an offer that is gone with the unique id -1.
    protocol::Reader peek = in;
    // Reading through the copy leaves `in` at the start of the form for ReadView. An unreadable
    // first field compares unequal to -1 and so goes on to the next test.
    if (record && peek.ReadInt32() == -1) {
        pages.ViewGone(std::move(record));
        return;
    }
    if (record && record->ReadView(in)) {
        pages.ViewItem(std::move(record));
        return;
    }
    // No page opens on this path, so the overlay raised with the request has to be taken down
    // here.
    pages.HideBusyOverlay();
}

void MarketReplies::MarketItemEdit(protocol::Reader& in, MarketPages& pages) {
    if (!pages.IsSellerSelected()) {
        return;
    }
    MarketPages::Record record = pages.ItemToEdit();
    if (!record) {
        pages.HideBusyOverlay();
        return;
    }
    // Another offer's form, or one that does not read, leaves the record as it was.
    record->ReadView(in);
    pages.EditItem(std::move(record));
}

void MarketReplies::MarketItemAdd(protocol::Reader& in, MarketPages& pages) {
    if (const auto reply = MarketItemAddReply::Read(in)) {
        // A new listing and a changed offer share this reply; a negative slot, passed on as -1s,
        // marks the change.
        const auto [slot, uniqueId, stamp] = Named(*reply);
        pages.AddingComplete(slot, uniqueId, stamp);
    }
}

void MarketReplies::MarketItemSellerUp(protocol::Reader& in, MarketPages& pages) {
    if (const auto reply = MarketItemSellerUpReply::Read(in)) {
        pages.SelectItemUp(reply->uniqueId);
    }
}

void MarketReplies::MarketItemSellerDelete(protocol::Reader& in, MarketPages& pages) {
    if (const auto reply = MarketItemSellerDeleteReply::Read(in)) {
        pages.ItemDelete(reply->uniqueId);
    }
}
