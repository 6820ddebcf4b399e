#pragma once
// The exchange pages played by the test: every call the lobby's exchange replies make is written
// down as a line, and the queries are answered from what the test set up.
#include "lobby/MarketPages.h"

#include <map>
#include <string>
#include <vector>

namespace lobbytest {

class RecordingMarketPages : public MarketPages {
public:
    /// What the calls were, in order, e.g. "CheckMarketItemFirst(2, 300, 1000)" or
    /// "MarketItemInfo(300 at 4, known)".
    std::vector<std::string> mCalls;

    bool mBuyerSelected = true;
    bool mSellerSelected = true;
    Record mItemToView;
    Record mItemToEdit;
    /// The buyer list's records by unique id.
    std::map<qint32, Record> mBuyerItems;
    /// The seller's records by unique id; GetItem adds to them.
    std::map<qint32, Record> mSellerItems;

    void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) override;
    void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                             qint32 nextUniqueId, qint32 nextStamp) override;
    Record FindItem(qint32 uniqueId) override;
    void MarketItemInfo(Record record) override;
    bool IsBuyerSelected() const override { return mBuyerSelected; }
    Record ItemToView() override { return mItemToView; }
    void ViewItem(Record record) override;
    void ViewGone(Record record) override;
    bool IsSellerSelected() const override { return mSellerSelected; }
    Record ItemToEdit() override { return mItemToEdit; }
    Record GetItem(qint32 uniqueId) override;
    void MarketItemInfoLast(Record record) override;
    void MarketItemsLoaded() override;
    void EditItem(Record record) override;
    void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) override;
    void SelectItemUp(qint32 uniqueId) override;
    void ItemDelete(qint32 uniqueId) override;
    void ShowBusyOverlay(int textId) override;
    void HideBusyOverlay() override;

private:
    /// "300 at 4, known": the record's unique id and slot, and whether the test gave it.
    std::string Describe(const Record& record) const;
};

} // namespace lobbytest
