#pragma once
// What the offer editor needs of the seller's list of own offers: the list page it returns to,
// and the list's steps after the server confirmed a listing, a change, a bump or a deletion. The
// seller page implements it; the editor depends on this and not on the list pages.
#include "exchange/model/MarketItem.h"

#include <memory>

class GuiPage;

class SellerOffers {
public:
    using Record = std::shared_ptr<MarketItem>;

    virtual ~SellerOffers() = default;
    /// The seller page (the editor's previous page).
    virtual GuiPage* ListPage() = 0;
    /// `record`, a new offer, is listed: its tile goes first; the list is shown.
    virtual void MarketItemAdded(Record record) = 0;
    /// `record`, a listed offer, was changed: its tile shows it again; the list is shown.
    virtual void MarketItemEdited(Record record) = 0;
    /// The offer was bumped: its countdown restarts at 90 days and its tile goes first. By unique
    /// id: the list's record of it.
    virtual void SelectItemUp(Record record) = 0;
    virtual void SelectItemUp(qint32 uniqueId) = 0;
    /// The offer was deleted: it leaves the list and the buyer's. By unique id: the list's record.
    virtual void SelectItemDelete(Record record) = 0;
    virtual void SelectItemDelete(qint32 uniqueId) = 0;
};
