#pragma once
// The exchange's pages as the lobby's exchange replies reach them: the buyer list, the offer
// view, the seller list and the offer editor, and the busy overlay that covers their requests. The
// exchange pages implement it; the lobby knows no more of them than this. The seller's half is
// MarketSellerPages.
#include "lobby/MarketSellerPages.h"

class MarketPages : public MarketSellerPages {
public:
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
    /// The offer awaited for viewing (`record`) is no longer on the exchange.
    virtual void ViewGone(Record record) = 0;

    // The busy overlay (Korvana.ProcessInput).
    virtual void ShowBusyOverlay(int textId) = 0;
    virtual void HideBusyOverlay() = 0;
};
