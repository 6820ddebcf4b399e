#pragma once
// The user's own offers: a row of tiles, newest listing or bump first, with the add-offer tile
// after them. The list is read once per run, one offer per entry and reply (MarketItemSeller with
// the oldest stamp received so far as the cursor), and kept; an answer that is newer than the
// cursor or another user's stops the walk without completing it, so the next entry asks again
// with the same cursor, as it does after a request whose answer never came (a lost connection, a
// server error). A tap on a tile opens the offer in the editor (after fetching its texts and
// codes once); the add-offer tile opens a new one. After the server confirmed a listing, a
// change, a bump or a deletion, the list follows and is shown again. Main thread only.
// Ownership: its raw pointers name the buyer list that the scene owns for the whole run; none is
// owned here.
#include "engine/Singleton.h"
#include "exchange/GuiPageMarketItems.h"
#include "exchange/SellerOffers.h"

#include <QPointer>
#include <memory>
#include <vector>

class GuiPageMarketBuyer;
class UserInfoClient;

class GuiPageMarketSeller : public GuiPageMarketItems,
                            public SellerOffers,
                            public Singleton<GuiPageMarketSeller> {
public:
    using Record = std::shared_ptr<MarketItem>;

    using GuiPageMarketItems::GuiPageMarketItems;

    void Init() override;
    QString GetTitleText() override;
    bool HasHelp() override { return mHelpPage != nullptr; }
    /// List entry: the page with the switch panel, the next older offer asked for (unless the
    /// list is complete, loading or offline), the add-offer tile after the tiles.
    void Select(GuiPage* _prevPage) override;
    /// The question whether to leave the app.
    void SelectPrevPage() override;
    /// The back key; a list request whose answer will not come ends the loading.
    void Update() override;
    /// Loading off; the buyer page is shown.
    void OnSwitch() override;
    bool IsSellerList() const override { return true; }
    /// A tap on a tile: editing its offer.
    void OnItemClicked(GuiMarketItem& tile) override { OnEditItem(tile); }

    /// The list's record of `uniqueId`; a new record with it, added to the list, when none.
    Record GetItem(qint32 uniqueId);
    /// The list step for the next older offer, its info form read into `record`.
    void MarketItemInfoLast(Record record);
    /// The user's new offer in the editor: the one being written, else a new one.
    void OnAdd();
    /// The offer of `tile` in the editor; its texts and codes are fetched first when missing.
    void OnEditItem(GuiMarketItem& tile);

    GuiPage* ListPage() override { return this; }
    void MarketItemAdded(Record record) override;
    void MarketItemEdited(Record record) override;
    void SelectItemUp(Record record) override;
    void SelectItemUp(qint32 uniqueId) override;
    void SelectItemDelete(Record record) override;
    void SelectItemDelete(qint32 uniqueId) override;

    /// The records of the user's offers, in arrival order.
    const std::vector<Record>& Items() const { return mItems; }

    // Set by the scene.
    QPointer<QWidget> mItemAdd;
    /// The user record of the login (Korvana::sUserInfo): whose offers these are.
    const UserInfoClient* mUserInfo = nullptr;
    GuiPageMarketBuyer* mBuyer = nullptr;

    /// The oldest stamp among the offers received so far; -1 before the first.
    qint32 mLastMarketTime = -1;
    /// The offer whose view form is awaited for editing.
    Record mItemToEdit;

private:
    qint32 UserId() const;
    /// The record's tile made or refreshed and moved after the other tiles, the cursor moved to
    /// its stamp when older, the add-offer tile after it.
    void MarketItemAddPrivate(const Record& record);
    /// Asks for the next older offer; loading goes on when the request went out.
    void RequestNext();
    /// The record of `tile` among the list's.
    Record RecordOf(const GuiMarketItem& tile) const;
    void ShowAddTile();

    std::vector<Record> mItems;
};
