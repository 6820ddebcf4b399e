#pragma once
// The exchange's replies, read and handed to the pages: one handler per reply type, each reading
// its reply from the payload and calling the page operations it leads to. The lobby client
// registers them; they run on the main thread like every reply handler.
#include "lobby/MarketPages.h"
#include "protocol/Enums.h"
#include "protocol/Reader.h"

#include <array>

class MarketReplies {
public:
    /// Slot, unique id and stamp of the head, or -1s for an empty exchange.
    static void MarketItemFirst(protocol::Reader& in, MarketPages& pages);
    /// The offer asked about and its successor; -1s for a gone offer, but its unique id.
    static void MarketItemNext(protocol::Reader& in, MarketPages& pages);
    /// The info form into the buyer list's record of its unique id, or into a new record.
    static void MarketItemInfo(protocol::Reader& in, MarketPages& pages);
    /// The view form for the record awaited for viewing, while the buyer page is shown: opens the
    /// detail page; for an offer that is gone (unique id -1) tells the pages so; for another
    /// offer's or an unreadable form hides the busy overlay. Dropped while the buyer page is not
    /// shown.
    static void MarketItem(protocol::Reader& in, MarketPages& pages);
    /// The view form for the record awaited for editing, while the seller page is shown: opens the
    /// editor on the record, with the form read into it when it is the record's own. Without such
    /// a record it hides the busy overlay; dropped while the seller page is not shown.
    static void MarketItemEdit(protocol::Reader& in, MarketPages& pages);
    static void MarketItemAdd(protocol::Reader& in, MarketPages& pages);
    /// The user's next offer into the seller's record of its unique id, or the end of the list.
    static void MarketItemSellerInfo(protocol::Reader& in, MarketPages& pages);
    static void MarketItemSellerUp(protocol::Reader& in, MarketPages& pages);
    static void MarketItemSellerDelete(protocol::Reader& in, MarketPages& pages);

    using Handler = void (*)(protocol::Reader&, MarketPages&);
    struct Route {
        protocol::EnumRpc type;
        Handler handle;
    };
    /// Every exchange reply with its handler. (`CheckMarket`, the poll, is the app's own.) A
    /// reply that cannot be read ends its handler without a page call, unless said otherwise.
    static const std::array<Route, 9> Routes;
};
