#pragma once
// The seller's half of the exchange's pages as the lobby's replies reach them: the user's own list
// (GuiPageMarketSeller) and the offer editor (GuiPageMarketAdd). Part of MarketPages; the seller
// pages implement it on their own, so the whole can hand this half over to them.
#include "exchange/model/MarketItem.h"

#include <QtGlobal>
#include <memory>

class MarketSellerPages {
public:
    using Record = std::shared_ptr<MarketItem>;

    virtual ~MarketSellerPages() = default;

    // The seller list (GuiPageMarketSeller).
    virtual bool IsSellerSelected() const = 0;
    /// The record whose view form is awaited for editing, or none.
    virtual Record ItemToEdit() = 0;
    /// The seller's record of this unique id; a new one, added to the seller's records, when there
    /// is none.
    virtual Record GetItem(qint32 uniqueId) = 0;
    /// The next older offer of the user, its info form read into `record`.
    virtual void MarketItemInfoLast(Record record) = 0;
    /// The user has no further offers.
    virtual void MarketItemsLoaded() = 0;

    // The offer editor (GuiPageMarketAdd).
    /// Opens the editor on `record`.
    virtual void EditItem(Record record) = 0;
    /// A new offer listed at slot, unique id and stamp, or -1, -1, -1 for a changed one.
    virtual void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) = 0;
    /// The offer of this unique id was bumped.
    virtual void SelectItemUp(qint32 uniqueId) = 0;
    /// The offer of this unique id was deleted.
    virtual void ItemDelete(qint32 uniqueId) = 0;
};
