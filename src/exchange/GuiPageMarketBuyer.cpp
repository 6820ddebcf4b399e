/*
 * Keeps the list of offers in step with the server through a chain of requests: CheckItems starts
 * one, and an answer handler either sends the following one or turns loading off. mItems holds the
 * known order, mCurParent the offer whose successor was asked for, and mUpdateTime the moment of
 * the next restart. A new offer found by the walk enters the list as a stub, which HasDetails
 * tells apart, and gets its tile once its info has come. A slot below 0 in an answer means that
 * there is no such offer.
 */
#include "exchange/GuiPageMarketBuyer.h"

#include "engine/Widgets.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiMarketItem.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketNews.h"
#include "lobby/MarketRequests.h"
#include "lobby/UserInfoClient.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

GuiPageMarketBuyer::~GuiPageMarketBuyer() {
    // The hook captures this object and must not outlive it; the check keeps a page that is not
    // the registered instance from unhooking the one that is.
    if (Instance == this) {
        MarketNews::sOnNews = nullptr;
    }
}

qint32 GuiPageMarketBuyer::Now() {
    return GameManager::sSecondsRelative;
}

void GuiPageMarketBuyer::Init() {
    Register(this);
    MarketNews::sOnNews = [this] { engine::SetShown(mHasMarketItems, true); };
    engine::SetShown(mHasMarketItems, false);
    engine::SetShown(mEmptyNote, false);
    SetLoading(false);
    GuiPageMarketItems::Init();
}

QString GuiPageMarketBuyer::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::BuyerTitle);
}

void GuiPageMarketBuyer::Select(GuiPage* _prevPage) {
    engine::SetShown(mHasMarketItems, false);
    MarketNews::sHasNews = false;
    mUpdateTime = 0;
    mUpdateTimeLast = Now();
    // The refresh is due at once, though CheckLast may use the turn for the tail first. While a
    // request is still under way nothing goes out here, and a later Update sends the refresh.
    CheckItems();
    GuiPageMarketItems::Select(_prevPage);
}

void GuiPageMarketBuyer::SelectPrevPage() {
    GuiWindow::Instance->AskToLeave();
}

void GuiPageMarketBuyer::Update() {
    GuiPageMarketItems::Update();
    CheckItems();
}

void GuiPageMarketBuyer::OnSwitch() {
    SetLoading(false);
    if (mSellerPage && GuiWindow::Instance) {
        GuiWindow::Instance->SelectPage(mSellerPage);
    }
}

void GuiPageMarketBuyer::OnItemClicked(GuiMarketItem& tile) {
    OnViewItem(tile);
}

void GuiPageMarketBuyer::SendFirst() {
    Requested(mRequests && mRequests->MarketItemFirst());
}

void GuiPageMarketBuyer::SendNext(const Record& record) {
    // Set before sending, since CheckMarketItemNext takes an answer as the walk's next step only
    // for this record.
    mCurParent = record;
    Requested(mRequests && mRequests->MarketItemNext(record->mIdInArray, record->mUniqueId));
}

void GuiPageMarketBuyer::SendInfo(qint32 slot, qint32 uniqueId) {
    Requested(mRequests && mRequests->MarketItemInfo(slot, uniqueId));
}

void GuiPageMarketBuyer::WalkStopped() {
    SetLoading(false);
    mUpdateTime = Now() + kRefreshSeconds;
}

void GuiPageMarketBuyer::CheckItems() {
    const bool online = mRequests && mRequests->IsOnline();
    if (mIsLoading) {
        // The answer may not come: the connection it went through is gone, or the server
        // answered with an error instead.
        EndLostLoading(online);
        return;
    }
    if (!online) {
        return;
    }
    // CheckLast goes first, and its true result skips the refresh, so the two do not both send in
    // one turn.
    if (!CheckLast() && Now() >= mUpdateTime) {
        SendFirst();
    }
}

bool GuiPageMarketBuyer::CheckLast() {
    if (mItems.IsEmpty() || mIsLastItemLoaded || Now() < mUpdateTimeLast) {
        return false;
    }
    if (!HasDetails(*mItems.Last())) {
        // Stubs at the tail are left from a walk that broke off. They have no slot to ask with, so
        // they go, and the last offer with details is asked for its successor again; a list of
        // stubs alone starts over from the head.
        while (!mItems.IsEmpty() && !HasDetails(*mItems.Last())) {
            mItems.Remove(mItems.Last());
        }
        if (mItems.IsEmpty()) {
            SendFirst();
        } else {
            SendNext(mItems.Holder(mItems.Last()));
        }
        return true;
    }
    MarketItem& tail = *mItems.Last();
    CreateMarketItemGui(tail);
    if (!IsTailNearViewport(tail)) {
        // The geometry check rebuilds layouts, so a far tail is measured again from the next
        // second on, not at every Update.
        mUpdateTimeLast = Now() + 1;
        return false;
    }
    SendNext(mItems.Holder(&tail));
    return true;
}

bool GuiPageMarketBuyer::IsTailNearViewport(const MarketItem& tail) {
    GuiMarketItem* tile = GuiMarketItem::Of(tail);
    if (!tile || !mViewport) {
        return false;
    }
    // The tile's place is the one it is drawn at, also right after it was made.
    engine::RebuildLayoutsAroundNow(tile);
    const auto viewport = engine::WorldCorners(mViewport);
    const auto corners = engine::WorldCorners(tile);
    mViewportPos = {static_cast<float>(viewport[0].x()), static_cast<float>(viewport[2].x())};
    // Right to left the list runs leftwards: its far edge is the viewport's left one.
    if (mItemsRoot && mItemsRoot->isRightToLeft()) {
        return corners[2].x() > mViewportPos[0] - kNearEdge;
    }
    // With the viewport's right edge at 800, a tile starting at 809 is near and one at 810 is not.
    return corners[0].x() < mViewportPos[1] + kNearEdge;
}

void GuiPageMarketBuyer::CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) {
    if (slot < 0) {
        mItems.Clear();
        mCurParent = nullptr;
        WalkStopped();
        engine::SetShown(mEmptyNote, true);
        return;
    }
    engine::SetShown(mEmptyNote, false);
    if (mUserInfo && mUserInfo->mLastMarketUpdateTime < stamp) {
        mUserInfo->mLastMarketUpdateTime = stamp;
    }
    MarketItem* head = mItems.First();
    // The head is unchanged, so its successor is checked next; a stub needs its info first, and
    // MarketItemInfo then carries the walk on.
    if (head && head->mUniqueId == uniqueId) {
        head->mUpdateTime = stamp;
        if (HasDetails(*head)) {
            mCurParent = mItems.Holder(head);
            Requested(mRequests && mRequests->MarketItemNext(slot, uniqueId));
        } else {
            SendInfo(slot, uniqueId);
        }
        return;
    }
    if (Record known = mItems.Find(uniqueId)) {
        // A bumped offer: it moves to the head with its tile.
        known->mUpdateTime = stamp;
        mItems.PushFront(known);
        if (!HasDetails(*known)) {
            SendInfo(slot, uniqueId);
            return;
        }
        CreateMarketItemGui(*known);
        PlaceFirst(*known);
        mCurParent = known;
        Requested(mRequests && mRequests->MarketItemNext(slot, uniqueId));
        return;
    }
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = uniqueId;
    record->mUpdateTime = stamp;
    // The stub has to be in the list before its info is asked for, because MarketItemInfo drops a
    // record that a non-empty list does not hold.
    mItems.PushFront(std::move(record));
    SendInfo(slot, uniqueId);
}

void GuiPageMarketBuyer::CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32, qint32 nextSlot,
                                             qint32 nextUniqueId, qint32) {
    const Record cur = mItems.Find(uniqueId);
    if (slot < 0) {
        // The offer asked about is gone: the walk goes on from the one before it, or from the
        // head when there is none.
        const Record prev = cur ? mItems.Holder(cur->mPrev) : nullptr;
        if (cur) {
            mItems.Remove(cur.get());
        }
        if (prev) {
            SendNext(prev);
        } else {
            SendFirst();
        }
        return;
    }
    if (cur && cur == mCurParent) {
        if (nextSlot < 0) {
            mItems.CutAfter(cur.get());
            MarketItemsLoaded();
            mUpdateTime = Now() + kRefreshSeconds;
            return;
        }
        Record next = mItems.Find(nextUniqueId);
        if (!next) {
            next = std::make_shared<MarketItem>();
            next->mUniqueId = nextUniqueId;
        }
        // With A and B listed and the walk at A, an answer naming a new C puts a stub between them
        // and asks for its info. C's own successor is then B, which has details, and the walk
        // stops there.
        mItems.InsertAfter(cur.get(), next);
        if (HasDetails(*next)) {
            // The walk stops at an offer it already knows; its tile follows it.
            PlaceAfter(*next, cur.get());
            WalkStopped();
        } else if (mIsSelected) {
            SendInfo(nextSlot, nextUniqueId);
        } else {
            // On a page not shown the walk pauses here and leaves the stub, which a later walk can
            // fill or CheckLast can drop.
            SetLoading(false);
        }
        return;
    }
    // A late answer: the walk steps back one offer and asks again.
    if (!mIsSelected) {
        SetLoading(false);
        return;
    }
    const Record prev = mCurParent ? mItems.Holder(mCurParent->mPrev) : nullptr;
    if (prev) {
        SendNext(prev);
    } else {
        SendFirst();
    }
}

void GuiPageMarketBuyer::MarketItemInfo(Record record) {
    if (!record) {
        SetLoading(false);
        return;
    }
    if (mItems.IsEmpty()) {
        mItems.PushFront(record);
        CreateMarketItemGui(*record);
        engine::SetShown(mEmptyNote, false);
        WalkStopped();
        return;
    }
    if (!mItems.Contains(record.get())) {
        // An offer the list never asked about: nothing to show it beside.
        SetLoading(false);
        return;
    }
    CreateMarketItemGui(*record);
    if (record.get() == mItems.First()) {
        PlaceFirst(*record);
    } else {
        PlaceAfter(*record, record->mPrev);
        // A filled tail ends the walk; CheckLast fetches the offers beyond it as the tail nears
        // the viewport. The head is exempt, so a list of one offer still asks for a second.
        if (record.get() == mItems.Last()) {
            WalkStopped();
            return;
        }
    }
    if (mIsSelected) {
        SendNext(record);
    } else {
        SetLoading(false);
    }
}

void GuiPageMarketBuyer::ItemDelete(qint32 uniqueId) {
    if (const Record record = mItems.Find(uniqueId)) {
        mItems.Remove(record.get());
    }
}

void GuiPageMarketBuyer::MarketItemEdited(const MarketItem& record) {
    const Record own = mItems.Find(record.mUniqueId);
    if (!own) {
        return;
    }
    if (own.get() != &record) {
        own->Edit(record);
    }
    if (GuiMarketItem* tile = GuiMarketItem::Of(*own)) {
        tile->MarketItemInfo();
    }
}

void GuiPageMarketBuyer::OnViewItem(GuiMarketItem& tile) {
    if (mIsLoading || !tile.mMarketItem) {
        return;
    }
    // The shared holder keeps the offer alive for the answer even if the list drops it meanwhile.
    // This request does not turn loading on.
    mItemToView = mItems.Holder(tile.mMarketItem);
    if (mItemToView && mRequests) {
        mRequests->MarketItem(mItemToView->mIdInArray, mItemToView->mUniqueId);
    }
}
