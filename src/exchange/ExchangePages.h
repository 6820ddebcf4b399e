#pragma once
// The exchange's pages as the lobby's exchange replies reach them (MarketPages), and the requests
// the pages send (MarketRequests) through the logged-in connection. The buyer's half goes to the
// buyer page and the offer page, the seller's half (MarketSellerPages) to the seller pages
// registered in mSeller. While it lives, every lobby attempt's exchange replies come here
// (ConnectionLobbyClient::sMarketPages). Owned by the scene; main thread only.
// Ownership: its raw pointers name the exchange's pages that the scene owns for the whole run; none
// is owned here.
#include "lobby/MarketPages.h"
#include "lobby/MarketRequests.h"

#include <functional>

class ConnectionLobbyClient;
class GuiPageMarketBuyer;
class GuiPageMarketBuyerView;

class ExchangePages : public MarketPages {
public:
    /// The logged-in lobby connection, null while offline.
    using Connection = std::function<ConnectionLobbyClient*()>;
    /// Hides (true) or shows (false) the busy overlay with a words-table line (Korvana's
    /// ProcessInput).
    using ProcessInput = std::function<void(bool, int)>;

    ExchangePages(Connection connection, ProcessInput processInput);
    /// The lobby's exchange replies stop coming here.
    ~ExchangePages() override;
    ExchangePages(const ExchangePages&) = delete;
    ExchangePages& operator=(const ExchangePages&) = delete;

    MarketRequests& Requests() { return mRequests; }

    void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) override;
    void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                             qint32 nextUniqueId, qint32 nextStamp) override;
    Record FindItem(qint32 uniqueId) override;
    void MarketItemInfo(Record record) override;
    bool IsBuyerSelected() const override;
    Record ItemToView() override;
    void ViewItem(Record record) override;
    /// The buyer page takes the offer out, and the busy overlay goes.
    void ViewGone(Record record) override;

    bool IsSellerSelected() const override;
    Record ItemToEdit() override;
    /// Without seller pages: a record of its own, kept by nobody.
    Record GetItem(qint32 uniqueId) override;
    void MarketItemInfoLast(Record record) override;
    void MarketItemsLoaded() override;
    void EditItem(Record record) override;
    void AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) override;
    void SelectItemUp(qint32 uniqueId) override;
    void ItemDelete(qint32 uniqueId) override;

    void ShowBusyOverlay(int textId) override;
    void HideBusyOverlay() override;

    /// The pages; set by the scene (the seller pages by their own layout). Without seller pages
    /// the seller's replies are dropped.
    GuiPageMarketBuyer* mBuyer = nullptr;
    GuiPageMarketBuyerView* mView = nullptr;
    MarketSellerPages* mSeller = nullptr;

private:
    ProcessInput mProcessInput;
    MarketRequests mRequests;
};
