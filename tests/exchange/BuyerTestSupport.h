#pragma once
// What the buyer page's tests share: a look at the exchange replies as they reach the pages (the
// real ExchangePages stays behind it), the tiles the page shows, and its scroll view.
#include "LobbyAppTest.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketPages.h"

#include <QScrollArea>
#include <QScrollBar>
#include <string>
#include <vector>

namespace lobbytest {

/// Records which exchange replies came, in order ("First", "Next", "Info", "View"), and hands
/// each on to the pages it stands in front of. Every list request the buyer page sends gets one
/// reply, so against the real server the replies name the requests too.
class ReplyLog : public MarketPages {
public:
    /// Stands in front of the pages the lobby's replies go to now (the exchange's, built first if
    /// they were not yet); steps aside when destroyed.
    ReplyLog() : mPages(ExchangePagesNow()) { ConnectionLobbyClient::sMarketPages = this; }
    ~ReplyLog() override {
        if (ConnectionLobbyClient::sMarketPages == this) {
            ConnectionLobbyClient::sMarketPages = mPages;
        }
    }
    ReplyLog(const ReplyLog&) = delete;
    ReplyLog& operator=(const ReplyLog&) = delete;

    /// Logged from the const question too: which replies came is not the pages' state.
    mutable std::vector<std::string> mReplies;

    void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) override {
        mReplies.push_back("First");
        mPages->CheckMarketItemFirst(slot, uniqueId, stamp);
    }
    void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                             qint32 nextUniqueId, qint32 nextStamp) override {
        mReplies.push_back("Next");
        mPages->CheckMarketItemNext(slot, uniqueId, stamp, nextSlot, nextUniqueId, nextStamp);
    }
    Record FindItem(qint32 uniqueId) override { return mPages->FindItem(uniqueId); }
    void MarketItemInfo(Record record) override {
        mReplies.push_back("Info");
        mPages->MarketItemInfo(std::move(record));
    }
    // Asked first by the view form's handler, and only by it.
    bool IsBuyerSelected() const override {
        mReplies.push_back("View");
        return mPages->IsBuyerSelected();
    }
    Record ItemToView() override { return mPages->ItemToView(); }
    void ViewItem(Record record) override { mPages->ViewItem(std::move(record)); }
    void ViewGone(Record record) override { mPages->ViewGone(std::move(record)); }
    bool IsSellerSelected() const override { return mPages->IsSellerSelected(); }
    Record ItemToEdit() override { return mPages->ItemToEdit(); }
    Record GetItem(qint32 uniqueId) override { return mPages->GetItem(uniqueId); }
    void MarketItemInfoLast(Record record) override { mPages->MarketItemInfoLast(record); }
    void MarketItemsLoaded() override { mPages->MarketItemsLoaded(); }
    void EditItem(Record record) override { mPages->EditItem(record); }
    void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) override {
        mPages->AddingComplete(slot, uniqueId, stamp);
    }
    void SelectItemUp(qint32 uniqueId) override { mPages->SelectItemUp(uniqueId); }
    void ItemDelete(qint32 uniqueId) override { mPages->ItemDelete(uniqueId); }
    void ShowBusyOverlay(int textId) override { mPages->ShowBusyOverlay(textId); }
    void HideBusyOverlay() override { mPages->HideBusyOverlay(); }

private:
    static MarketPages* ExchangePagesNow() {
        GuiPageMarketBuyer::Need();
        return ConnectionLobbyClient::sMarketPages;
    }

    MarketPages* mPages;
};

inline GuiPageMarketBuyer& Buyer() {
    return *GuiPageMarketBuyer::Need();
}

/// The unique ids of the offers the buyer's row shows, in display order (it makes cards only for
/// those in or near view).
inline std::vector<qint32> ShownOffers() {
    std::vector<qint32> offers;
    for (const auto& record : Buyer().ShownRecords()) {
        offers.push_back(record->mUniqueId);
    }
    return offers;
}

/// The unique ids of the buyer's list, head first.
inline std::vector<qint32> ListedOffers() {
    std::vector<qint32> offers;
    for (const MarketItem* record = Buyer().Items().First(); record; record = record->mNext) {
        offers.push_back(record->mUniqueId);
    }
    return offers;
}

inline QScrollArea& BuyerScroll() {
    return *Buyer().Object()->findChild<QScrollArea*>();
}

inline bool Shown(const QWidget* widget) {
    return widget && widget->isVisibleTo(widget->window());
}

} // namespace lobbytest
