#pragma once
// Every player's offers: a row of cards, newest update first, loaded one offer at a time as the
// user scrolls. Entering the page walks the list from the server's head (MarketItemFirst, then
// MarketItemInfo for an offer the page lacks and MarketItemNext for its successor) until the walk
// reaches the tail of the known list or an offer it already knows; beyond the tail it walks on
// while fewer than two screens of cards lie ahead of the view, and 60 seconds after a walk
// stopped while the page stays shown it walks again from the head. One list request is under way
// at a time (the loading flag), each within the app's request budget, so a walk of a thousand new
// offers never meets the server's limit. Answers that come late, out of order, about offers that
// vanished or about offers the page never heard of leave the list consistent, and it follows the
// server: an offer answered as gone (by the walk or at a tap) leaves the row with a short notice,
// an offer bumped since the page saw it moves to the front, and offers the server no longer has
// between two it lists are dropped. The list is held as records (the info form of each offer);
// the row makes cards only for those in or near view (GuiOfferRow). The row can be sorted and
// narrowed among the loaded offers (OfferFilter), and says so. A tap on a card asks for the
// offer's view form and opens the offer page. The exchange poll's news lights the news button,
// which takes the player to the newest offers. Main thread only.
// Ownership: `mUserInfo` is the controller's user record, `mSellerPage` a page the scene owns and
// `mRow` a widget of this page's object (its Qt parent owns it); none is owned here.
#include "engine/Singleton.h"
#include "exchange/GuiPageMarketItems.h"
#include "exchange/model/MarketItemList.h"
#include "exchange/model/OfferFilter.h"

#include <QPointer>
#include <memory>

class GuiOfferRow;
class QComboBox;
class QLabel;
class QLineEdit;
class UserInfoClient;

class GuiPageMarketBuyer : public GuiPageMarketItems, public Singleton<GuiPageMarketBuyer> {
public:
    using Record = MarketItemList::Record;
    /// Seconds from a walk's stop to the next refresh from the head.
    static constexpr qint32 kRefreshSeconds = 60;
    /// Screens of cards the walk keeps loaded ahead of the view.
    static constexpr int kScreensAhead = 2;

    using GuiPageMarketItems::GuiPageMarketItems;
    /// The poll's news stops coming here.
    ~GuiPageMarketBuyer() override;

    /// Becomes the page the poll's news goes to; hides the news button.
    void Init() override;
    QString GetTitleText() override;
    /// Page entry: the news button hidden, a refresh from the head due now, then the page shown.
    void Select(GuiPage* _prevPage) override;
    /// The question whether to leave the app.
    void SelectPrevPage() override;
    /// The back key, the request waiting for the budget, the refresh and scroll-end checks.
    void Update() override;
    void OnSwitch() override;
    /// A tap on a card: viewing the offer.
    void OnItemClicked(GuiMarketItem& tile) override;
    /// The cards in or near view, in display order, brought up to date with the list.
    std::vector<GuiMarketItem*> Tiles() override;

    /// While loading is off and online: the scroll-end check, else the refresh when it is due.
    void CheckItems();
    /// The scroll-end check; true when it sent (or queued) a request.
    bool CheckLast();

    // The lobby's answers (through ExchangePages).
    void CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp);
    void CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                             qint32 nextUniqueId, qint32 nextStamp);
    /// A record with its info form read, or none: the offer asked about is gone.
    void MarketItemInfo(Record record);
    Record FindItem(qint32 uniqueId) const { return mItems.Find(uniqueId); }
    /// The offer awaited for viewing is no longer on the exchange: it leaves the row, with the
    /// notice.
    void ViewGone(const Record& record);

    /// The seller deleted the offer of this unique id: it leaves the list with its card.
    void ItemDelete(qint32 uniqueId);
    /// The seller changed `record`: the list's record of the same offer takes the change.
    void MarketItemEdited(const MarketItem& record);
    /// Asks for the offer's view form (ignored while loading); the answer opens the offer page.
    void OnViewItem(GuiMarketItem& tile);
    /// The news button: back to the row's start and a refresh from the head now.
    void OnNews();

    /// The row shows the loaded offers this way from now on, from its start.
    void SetFilter(const OfferFilter& filter);
    /// A sort or filter control changed: the filter they give applies at once.
    void OnFilterControls();
    const OfferFilter& Filter() const { return mFilter; }
    /// The offers the row shows, in display order, brought up to date with the list.
    const std::vector<Record>& ShownRecords();

    const MarketItemList& Items() const { return mItems; }

    // Set by the scene.
    /// The user record of the login (Korvana::sUserInfo): its newest seen exchange stamp.
    UserInfoClient* mUserInfo = nullptr;
    /// The news button.
    QPointer<QWidget> mHasMarketItems;
    /// Shown while the exchange holds no offer.
    QPointer<QWidget> mEmptyNote;
    /// The user's own list, which the switch panel leaves for.
    GuiPage* mSellerPage = nullptr;
    /// The row of cards (also mItemsRoot).
    GuiOfferRow* mRow = nullptr;
    /// The sort and filter controls, and what they cover.
    QPointer<QComboBox> mSortBox;
    QPointer<QLineEdit> mPriceMinField;
    QPointer<QLineEdit> mPriceMaxField;
    QPointer<QLineEdit> mMightMinField;
    QPointer<QLabel> mFilterNote;

    /// The offer whose view form is awaited.
    Record mItemToView;
    /// The offer whose successor was asked for last: the walk's position.
    Record mCurParent;
    /// The offer whose info form was asked for last.
    Record mInfoAsked;

private:
    static qint32 Now();
    void SendFirst();
    /// The walk asks for `record`'s successor.
    void SendNext(const Record& record);
    void SendNextAt(qint32 slot, qint32 uniqueId);
    void SendInfo(const Record& record, qint32 slot);
    /// The walk goes on from the record before `record` (none: from the head).
    void StepBackFrom(const MarketItem* record);
    /// The walk stopped: loading off and the refresh from the head due in a minute.
    void WalkStopped();
    /// Fewer than kScreensAhead screens of cards lie ahead of the view.
    bool IsTailNearView();
    /// Takes `record` out of the list; one that was shown counts for the notice.
    void TakeOut(MarketItem* record);
    /// Takes out every record between `record` and `next` (the server has none there).
    void TakeOutBetween(MarketItem* record, const MarketItem* next);
    /// The notice for the shown offers taken out since the last one, if any.
    void NoticeGone();
    /// The row shows the list again, through the filter, and the filter says what it covers.
    void ShowOffers();
    /// The controls' words in the current language.
    void ShowFilterTexts();
    /// The filter as the controls give it.
    OfferFilter FilterOfControls() const;
    static bool HasDetails(const MarketItem& record) { return record.mIdInArray >= 0; }

    MarketItemList mItems;
    OfferFilter mFilter;
    std::vector<Record> mShown;
    bool mShownStale = true;
    /// Shown offers taken out since the last notice.
    int mGoneCount = 0;
};
