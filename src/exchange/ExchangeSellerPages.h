#pragma once
// The seller's half of the exchange's replies, handed to the seller page and the offer editor:
// the list steps go to the list, the confirmed listing, change, bump and deletion to the editor,
// which passes them on to the list. The seller layout registers it in ExchangePages::mSeller.
#include "lobby/MarketSellerPages.h"

class GuiPageMarketAdd;
class GuiPageMarketSeller;

class ExchangeSellerPages : public MarketSellerPages {
public:
    ExchangeSellerPages(GuiPageMarketSeller& list, GuiPageMarketAdd& editor)
        : mList(list), mEditor(editor) {}

    bool IsSellerSelected() const override;
    Record ItemToEdit() override;
    Record GetItem(qint32 uniqueId) override;
    void MarketItemInfoLast(Record record) override;
    void MarketItemsLoaded() override;
    void EditItem(Record record) override;
    void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) override;
    void SelectItemUp(qint32 uniqueId) override;
    void ItemDelete(qint32 uniqueId) override;

private:
    GuiPageMarketSeller& mList;
    GuiPageMarketAdd& mEditor;
};
