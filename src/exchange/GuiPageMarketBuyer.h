#pragma once
// Every player's offers: a row of tiles, newest update first, loaded one offer at a time as the
// user scrolls. Entering the page walks the list from the server's head (MarketItemFirst, then
// MarketItemInfo for an offer the page lacks and MarketItemNext for its successor) until the walk
// reaches the tail of the known list or an offer it already knows; beyond the tail it takes one
// more offer each time the tail's tile comes within 10 units of the viewport's far edge, and 60
// seconds after a walk stopped while the page stays shown it walks again from the head. One list
// request is under way at a time (the loading flag); answers that come late, out of order, about
// offers that vanished or about offers the page never heard of leave the list consistent. A tap on
// a tile asks for the offer's view form and opens the offer page. The exchange poll's news lights
// the news marker until the next entry. Main thread only.
#include "engine/Singleton.h"
#include "exchange/GuiPageMarketItems.h"
#include "exchange/model/MarketItemList.h"

#include <memory>

class MarketRequests;
class UserInfoClient;

class GuiPageMarketBuyer : public GuiPageMarketItems, public Singleton<GuiPageMarketBuyer> {
public:
    using Record = MarketItemList::Record;
    /// Seconds from a walk's stop to the next refresh from the head.
    static constexpr qint32 kRefreshSeconds = 60;
    /// How far past the viewport's far edge the tail tile may start and still count as near.
    static constexpr float kNearEdge = 10.0f;

    using GuiPageMarketItems::GuiPageMarketItems;
    /// The poll's news stops coming here.
    ~GuiPageMarketBuyer() override;

    /// Becomes the page the poll's news goes to; hides the news marker.
    void Init() override;
    QString GetTitleText() override;
    /// Page entry: the marker hidden, a refresh from the head due now, then the page shown.
    void Select(GuiPage* _prevPage) override;
    /// The question whether to leave the app.
    void SelectPrevPage() override;
    /// The back key, then the refresh and scroll-end checks.
    void Update() override;
    void OnSwitch() override;
    /// A tap on a tile: viewing the offer.
    void OnItemClicked(GuiMarketItem& tile) override;

    /// While loading is off and online: the scroll-end check, else the refresh when it is due.
    void CheckItems();
    /// The scroll-end check; true when it sent a request.
    bool CheckLast();

    // The lobby's answers (through ExchangePages).
    void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp);
    void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                             qint32 nextUniqueId, qint32 nextStamp);
    /// A record with its info form read, or none: the offer asked about is gone.
    void MarketItemInfo(Record record);
    Record FindItem(qint32 uniqueId) const { return mItems.Find(uniqueId); }

    /// The seller deleted the offer of this unique id: it leaves the list with its tile.
    void ItemDelete(qint32 uniqueId);
    /// The seller changed `record`: the list's record of the same offer takes the change.
    void MarketItemEdited(const MarketItem& record);
    /// Asks for the offer's view form (ignored while loading); the answer opens the offer page.
    void OnViewItem(GuiMarketItem& tile);

    const MarketItemList& Items() const { return mItems; }

    // Set by the scene.
    MarketRequests* mRequests = nullptr;
    /// The user record of the login (Korvana::sUserInfo): its newest seen exchange stamp.
    UserInfoClient* mUserInfo = nullptr;
    /// The news marker.
    QPointer<QWidget> mHasMarketItems;
    /// Shown while the exchange holds no offer.
    QPointer<QWidget> mEmptyNote;
    /// The user's own list, which the switch panel leaves for.
    GuiPage* mSellerPage = nullptr;

    /// The scroll-end check does nothing before this relative second.
    qint32 mUpdateTimeLast = 0;
    /// The offer whose view form is awaited.
    Record mItemToView;
    /// The offer whose successor was asked for last: the walk's position.
    Record mCurParent;

private:
    static qint32 Now();
    void SendFirst();
    /// The walk asks for `record`'s successor.
    void SendNext(const Record& record);
    void SendInfo(qint32 slot, qint32 uniqueId);
    /// The walk stopped: loading off and the refresh from the head due in a minute.
    void WalkStopped();
    /// The tail tile's near edge against the viewport's far edge, with the real scroll geometry.
    bool IsTailNearViewport(const MarketItem& tail);
    static bool HasDetails(const MarketItem& record) { return record.mIdInArray >= 0; }

    MarketItemList mItems;
};
