#pragma once
// The exchange's pages as the lobby's exchange replies reach them: the buyer list, the offer
// view, the seller list and the offer editor, and the busy overlay that covers their requests. The
// exchange pages implement it; the lobby knows no more of them than this.
#include "exchange/model/MarketItem.h"

#include <QtGlobal>
#include <memory>

class MarketPages {
public:
    using Record = std::shared_ptr<MarketItem>;

    virtual ~MarketPages() = default;

    // The buyer list (GuiPageMarketBuyer).
    /// The head of the exchange: slot, unique id and stamp, or -1, -1, -1 for an empty exchange.
    virtual void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) = 0;
    /// The offer asked about and its successor; a gone offer comes with -1 for all but its unique
    /// id, the last one with a next slot of -1.
    virtual void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                                     qint32 nextUniqueId, qint32 nextStamp) = 0;
    /// The buyer list's record of this unique id (searched from the head), or none.
    virtual Record FindItem(qint32 uniqueId) = 0;
    /// A record with its info form just read; none: the offer asked about is gone.
    virtual void MarketItemInfo(Record record) = 0;
    virtual bool IsBuyerSelected() const = 0;
    /// The record whose view form is awaited, or none.
    virtual Record ItemToView() = 0;
    /// Shows the offer's detail page (GuiPageMarketBuyerView) with the buyer page as previous page.
    virtual void ViewItem(Record record) = 0;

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

    // The busy overlay (Korvana.ProcessInput).
    virtual void ShowBusyOverlay(int textId) = 0;
    virtual void HideBusyOverlay() = 0;
};
