/*
 * Forwards each call to one of two pages held by reference and keeps no state of its own, so both
 * pages must outlive this object.
 */
#include "exchange/ExchangeSellerPages.h"

#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketSeller.h"

bool ExchangeSellerPages::IsSellerSelected() const {
    return mList.mIsSelected;
}

// The answer comes from the list's mItemToEdit, not from the editor that EditItem() hands its
// record to.
MarketSellerPages::Record ExchangeSellerPages::ItemToEdit() {
    return mList.mItemToEdit;
}

MarketSellerPages::Record ExchangeSellerPages::GetItem(qint32 uniqueId) {
    return mList.GetItem(uniqueId);
}

void ExchangeSellerPages::MarketItemInfoLast(Record record) {
    mList.MarketItemInfoLast(std::move(record));
}

void ExchangeSellerPages::MarketItemsLoaded() {
    mList.MarketItemsLoaded();
}

void ExchangeSellerPages::EditItem(Record record) {
    mEditor.Select(std::move(record));
}

void ExchangeSellerPages::AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) {
    mEditor.AddingComplete(slot, uniqueId, stamp);
}

void ExchangeSellerPages::SelectItemUp(qint32 uniqueId) {
    mEditor.SelectItemUp(uniqueId);
}

void ExchangeSellerPages::ItemDelete(qint32 uniqueId) {
    mEditor.ItemDelete(uniqueId);
}
