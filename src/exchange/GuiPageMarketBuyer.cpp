/*
 * Keeps the buyer's list of offers in step with the server by walking it from the head down, one
 * request at a time. Update and Select run CheckItems, which asks for the head or for the offer
 * after the tail; CheckMarketItemFirst, CheckMarketItemNext and MarketItemInfo take the answers
 * and either ask on or stop the walk. mItems holds the offers in walk order, mCurParent the one
 * whose successor is awaited, mUpdateTime when the head is due again. Changes to mItems set
 * mShownStale, and ShowOffers then hands the row a filtered, sorted copy. Init must come first, as
 * it sets the removal hook.
 */
#include "exchange/GuiPageMarketBuyer.h"

#include "engine/NumberField.h"
#include "engine/Widgets.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiOfferRow.h"
#include "exchange/model/OfferInput.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketNews.h"
#include "lobby/MarketRequests.h"
#include "lobby/UserInfoClient.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

namespace {
/// The sort drop-down's entries, in the order of OfferSort.
constexpr std::array<int, 4> kSortTexts = {
    ExchangeTexts::SortNewest, ExchangeTexts::SortPriceLowest, ExchangeTexts::SortPriceHighest,
    ExchangeTexts::SortMightHighest};

/// Words entry `textId` with `count` for {0}, in the device's number form.
QString WithCount(int textId, qint64 count) {
    // The count is written with the locale's group separators: in an English locale 1234 goes in
    // as 1,234.
    return LocalizeManager::GetText(textId).replace(QStringLiteral("{0}"),
                                                    QLocale().toString(count));
}
} // namespace

GuiPageMarketBuyer::~GuiPageMarketBuyer() {
    // The news callback captures this page, so it must not outlive it; the check leaves the
    // callback alone when another page has become the instance.
    if (Instance == this) {
        MarketNews::sOnNews = nullptr;
    }
    // Cleared before the members are destroyed, because the hook uses mRow and mShownStale.
    mItems.mOnRemove = nullptr;
}

qint32 GuiPageMarketBuyer::Now() {
    return GameManager::sSecondsRelative;
}

void GuiPageMarketBuyer::Init() {
    Register(this);
    MarketNews::sOnNews = [this] { engine::SetShown(mHasMarketItems, true); };
    // Every removal path through mItems relies on this hook to let the row release the record and
    // to have the shown list rebuilt.
    mItems.mOnRemove = [this](MarketItem& record) {
        if (mRow) {
            mRow->Release(record);
        }
        mShownStale = true;
    };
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
    // Zero makes the head refresh due at once, so CheckItems below asks for the newest offer on
    // each visit, unless a walk is already running or the tail needs loading first.
    mUpdateTime = 0;
    ShowFilterTexts();
    CheckItems();
    GuiPageMarketItems::Select(_prevPage);
    ShowOffers();
}

void GuiPageMarketBuyer::SelectPrevPage() {
    GuiWindow::Instance->AskToLeave();
}

void GuiPageMarketBuyer::Update() {
    GuiPageMarketItems::Update();
    CheckItems();
    // Tested after CheckItems, which can itself take out records and mark the list stale. Several
    // changes between two updates cost one rebuild.
    if (mShownStale) {
        ShowOffers();
    }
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

std::vector<GuiMarketItem*> GuiPageMarketBuyer::Tiles() {
    // Called for its side effect: a stale list is rebuilt first, so the cards returned match the
    // current records.
    ShownRecords();
    return mRow ? mRow->Cards() : std::vector<GuiMarketItem*>{};
}

void GuiPageMarketBuyer::SendFirst() {
    Ask([](MarketRequests& requests) { return requests.MarketItemFirst(); });
}

// Remembers the record as mCurParent before asking; CheckMarketItemNext accepts an answer only for
// that record and treats others as late.
void GuiPageMarketBuyer::SendNext(const Record& record) {
    mCurParent = record;
    SendNextAt(record->mIdInArray, record->mUniqueId);
}

void GuiPageMarketBuyer::SendNextAt(qint32 slot, qint32 uniqueId) {
    Ask([=](MarketRequests& requests) { return requests.MarketItemNext(slot, uniqueId); });
}

void GuiPageMarketBuyer::SendInfo(const Record& record, qint32 slot) {
    // An answer for a vanished offer carries no record, so MarketItemInfo needs this to know which
    // one to take out.
    mInfoAsked = record;
    Ask([slot, uniqueId = record->mUniqueId](MarketRequests& requests) {
        return requests.MarketItemInfo(slot, uniqueId);
    });
}

// With no record, or with the head, there is nothing before it and the walk starts again from the
// head.
void GuiPageMarketBuyer::StepBackFrom(const MarketItem* record) {
    const Record prev = record ? mItems.Holder(record->mPrev) : nullptr;
    if (prev) {
        SendNext(prev);
    } else {
        SendFirst();
    }
}

void GuiPageMarketBuyer::WalkStopped() {
    // Ends the walk and puts off the next head refresh by kRefreshSeconds. Loading more at the
    // tail does not wait for that time, as CheckItems tries CheckLast first.
    SetLoading(false);
    mUpdateTime = Now() + kRefreshSeconds;
}

void GuiPageMarketBuyer::CheckItems() {
    if (mIsLoading) {
        UpdateLoading();
        return;
    }
    if (!IsOnline()) {
        return;
    }
    if (!CheckLast() && Now() >= mUpdateTime) {
        SendFirst();
    }
}

// Extends the list at its tail and returns true when it sent a request, which keeps CheckItems
// from asking for the head as well. An empty list or one loaded to its end has nothing to extend.
bool GuiPageMarketBuyer::CheckLast() {
    if (mItems.IsEmpty() || mIsLastItemLoaded) {
        return false;
    }
    if (!HasDetails(*mItems.Last())) {
        // A walk interrupted when the page was left can leave records without details at the tail.
        // They are dropped, and the walk resumes from the last complete offer, or from the head if
        // none remains.
        while (!mItems.IsEmpty() && !HasDetails(*mItems.Last())) {
            TakeOut(mItems.Last());
        }
        if (mItems.IsEmpty()) {
            SendFirst();
        } else {
            SendNext(mItems.Holder(mItems.Last()));
        }
        return true;
    }
    if (!IsTailNearView()) {
        return false;
    }
    SendNext(mItems.Holder(mItems.Last()));
    return true;
}

bool GuiPageMarketBuyer::IsTailNearView() {
    if (!mRow) {
        return false;
    }
    // The shown list is brought up to date before the row is measured. It is the filtered list
    // that counts: a filter that hides many offers leaves few ahead, so loading goes on further.
    const auto& shown = ShownRecords();
    mRow->Settle();
    // With 12 offers shown and index 7 the last in view, 12 - 1 - 7 = 4 are still ahead.
    const int ahead = static_cast<int>(shown.size()) - 1 - mRow->LastInView();
    return ahead < kScreensAhead * mRow->PerScreen();
}

void GuiPageMarketBuyer::TakeOut(MarketItem* record) {
    // Only offers with details count towards the notice; bare records go silently. This is read
    // before Remove, after which the record may no longer exist.
    if (HasDetails(*record)) {
        ++mGoneCount;
    }
    mItems.Remove(record);
}

void GuiPageMarketBuyer::TakeOutBetween(MarketItem* record, const MarketItem* next) {
    // Each removal brings a new neighbour up behind record, so the loop looks at mNext afresh. For
    // A, B, C, D with record A and next D, it takes out B and C; a null next clears everything
    // behind record.
    while (record->mNext && record->mNext != next) {
        TakeOut(record->mNext);
    }
}

void GuiPageMarketBuyer::NoticeGone() {
    // Reports the removals gathered since the last notice in a single toast, then starts counting
    // again, even when there is no toast to show it.
    if (mGoneCount == 0) {
        return;
    }
    if (GuiToast::Instance) {
        GuiToast::Instance->Show(mGoneCount == 1
                                     ? LocalizeManager::GetText(ExchangeTexts::OfferGone)
                                     : WithCount(ExchangeTexts::OffersGone, mGoneCount));
    }
    mGoneCount = 0;
}

void GuiPageMarketBuyer::CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) {
    mShownStale = true;
    // A negative slot means the server lists no offers, so what the page held is gone too.
    if (slot < 0) {
        while (!mItems.IsEmpty()) {
            TakeOut(mItems.First());
        }
        mCurParent = nullptr;
        NoticeGone();
        WalkStopped();
        engine::SetShown(mEmptyNote, true);
        return;
    }
    engine::SetShown(mEmptyNote, false);
    // The stamp is only ever raised here, so an older answer cannot set it back.
    if (mUserInfo && mUserInfo->mLastMarketUpdateTime < stamp) {
        mUserInfo->mLastMarketUpdateTime = stamp;
    }
    if (Record known = mItems.Find(uniqueId)) {
        // The head as the page knows it, or a bumped offer, which moves to the head.
        known->mUpdateTime = stamp;
        mItems.PushFront(known);
        if (!HasDetails(*known)) {
            SendInfo(known, slot);
            return;
        }
        // SendNextAt does not set the parent, so it is set here. The slot just received is sent
        // rather than the one stored in the record.
        mCurParent = known;
        SendNextAt(slot, uniqueId);
        return;
    }
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = uniqueId;
    record->mUpdateTime = stamp;
    mItems.PushFront(record);
    SendInfo(record, slot);
}

void GuiPageMarketBuyer::CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp,
                                             qint32 nextSlot, qint32 nextUniqueId,
                                             qint32 nextStamp) {
    mShownStale = true;
    // This owning pointer keeps the record alive while it is taken out or moved within the list.
    const Record cur = mItems.Find(uniqueId);
    if (slot < 0) {
        // The offer asked about is gone: the walk goes on from the one before it, or from the
        // head when there is none.
        const Record prev = cur ? mItems.Holder(cur->mPrev) : nullptr;
        if (cur) {
            TakeOut(cur.get());
            NoticeGone();
        }
        if (prev) {
            SendNext(prev);
        } else {
            SendFirst();
        }
        return;
    }
    if (!cur || cur != mCurParent) {
        // A late answer: the walk steps back one offer and asks again.
        if (mIsSelected) {
            StepBackFrom(mCurParent.get());
        } else {
            SetLoading(false);
        }
        return;
    }
    if (stamp > cur->mUpdateTime) {
        // Bumped since the page saw it: it belongs at the head, and the walk goes on from there,
        // so the offers newer than the ones held come first, never after older ones.
        cur->mUpdateTime = stamp;
        mItems.PushFront(cur);
    }
    // No offer follows cur on the server, so anything still held behind it is gone and the list is
    // complete.
    if (nextSlot < 0) {
        TakeOutBetween(cur.get(), nullptr);
        NoticeGone();
        MarketItemsLoaded();
        mUpdateTime = Now() + kRefreshSeconds;
        return;
    }
    Record next = mItems.Find(nextUniqueId);
    // An offer named as its own successor cannot be inserted behind itself, so the walk ends.
    if (next == cur) {
        WalkStopped();
        return;
    }
    // Example: the page holds A, B, C and the server puts C before B. C is inserted after A,
    // giving A, C, B; had the server put it before A, it would become the head.
    if (next && HasDetails(*next) && mItems.IsBefore(next.get(), cur.get())) {
        // The server lists cur right before an offer held nearer the head: cur moved up without
        // the page seeing a newer stamp. It goes there; moving the known offer down to cur
        // instead would walk the whole list round one offer at a time.
        if (const Record before = mItems.Holder(next->mPrev)) {
            mItems.InsertAfter(before.get(), cur);
        } else {
            mItems.PushFront(cur);
        }
        WalkStopped();
        return;
    }
    if (next) {
        // What the page holds between the two the server no longer has there: gone, or bumped
        // (which the next refresh brings back at the head).
        TakeOutBetween(cur.get(), next.get());
        NoticeGone();
    } else {
        next = std::make_shared<MarketItem>();
        next->mUniqueId = nextUniqueId;
        next->mUpdateTime = nextStamp;
    }
    mItems.InsertAfter(cur.get(), next);
    // Details already held mean the walk has met the known part of the list. If the page was left
    // meanwhile, the new record stays bare and CheckLast deals with it once it is at the tail.
    if (HasDetails(*next)) {
        // The walk stops at an offer it already knows.
        WalkStopped();
    } else if (mIsSelected) {
        SendInfo(next, nextSlot);
    } else {
        SetLoading(false);
    }
}

void GuiPageMarketBuyer::MarketItemInfo(Record record) {
    mShownStale = true;
    // Taken and cleared in one step, so one request is matched with one answer at most.
    const Record asked = std::exchange(mInfoAsked, nullptr);
    if (!record) {
        // The offer asked about is gone: its bare record goes, and the walk goes on from the one
        // before it.
        if (asked && mItems.Contains(asked.get())) {
            const Record prev = mItems.Holder(asked->mPrev);
            TakeOut(asked.get());
            if (mIsSelected) {
                if (prev) {
                    SendNext(prev);
                } else {
                    SendFirst();
                }
                return;
            }
        }
        SetLoading(false);
        return;
    }
    if (mItems.IsEmpty()) {
        mItems.PushFront(record);
        engine::SetShown(mEmptyNote, false);
        WalkStopped();
        return;
    }
    if (!mItems.Contains(record.get())) {
        // An offer the list never asked about: nothing to show it beside.
        SetLoading(false);
        return;
    }
    // A new tail ends the walk here; CheckLast asks further only when the view comes near it. A
    // single offer is both head and tail and goes on, as does a new offer ahead of known ones,
    // until it meets them.
    if (record.get() != mItems.First() && record.get() == mItems.Last()) {
        WalkStopped();
        return;
    }
    if (mIsSelected) {
        SendNext(record);
    } else {
        SetLoading(false);
    }
}

void GuiPageMarketBuyer::ViewGone(const Record& record) {
    if (record && mItems.Contains(record.get())) {
        TakeOut(record.get());
        NoticeGone();
    }
}

void GuiPageMarketBuyer::ItemDelete(qint32 uniqueId) {
    if (const Record record = mItems.Find(uniqueId)) {
        // Removed directly rather than through TakeOut, so this deletion is not counted in the
        // notice of vanished offers.
        mItems.Remove(record.get());
    }
}

void GuiPageMarketBuyer::MarketItemEdited(const MarketItem& record) {
    const Record own = mItems.Find(record.mUniqueId);
    if (!own) {
        return;
    }
    // The edited record may be the very object in the list, in which case there is nothing to
    // copy.
    if (own.get() != &record) {
        own->Edit(record);
    }
    if (GuiMarketItem* tile = GuiMarketItem::Of(*own)) {
        tile->MarketItemInfo();
    }
    mShownStale = true;
}

void GuiPageMarketBuyer::OnViewItem(GuiMarketItem& tile) {
    // Allowed while the walk loads: its answers and the view's are of different messages.
    if (!tile.mMarketItem) {
        return;
    }
    // Held as an owning pointer, so the record outlasts its removal from the list while the view's
    // answer is awaited.
    mItemToView = mItems.Holder(tile.mMarketItem);
    if (mItemToView && mRequests) {
        mRequests->MarketItem(mItemToView->mIdInArray, mItemToView->mUniqueId);
    }
}

void GuiPageMarketBuyer::OnNews() {
    engine::SetShown(mHasMarketItems, false);
    MarketNews::sHasNews = false;
    // New offers arrive at the head, which another sort order could place anywhere. The price and
    // might limits stay as they are.
    if (mFilter.mSort != OfferSort::Newest) {
        OfferFilter newest = mFilter;
        newest.mSort = OfferSort::Newest;
        if (mSortBox) {
            // Silences the box while its index is set, because SetFilter below applies the change
            // itself.
            const QSignalBlocker quiet(mSortBox);
            mSortBox->setCurrentIndex(static_cast<int>(OfferSort::Newest));
        }
        SetFilter(newest);
    }
    if (mRow) {
        mRow->ScrollToStart();
    }
    mUpdateTime = 0;
    CheckItems();
}

void GuiPageMarketBuyer::SetFilter(const OfferFilter& filter) {
    mFilter = filter;
    ShowOffers();
    if (mRow) {
        mRow->ScrollToStart();
    }
}

const std::vector<GuiPageMarketBuyer::Record>& GuiPageMarketBuyer::ShownRecords() {
    if (mShownStale) {
        ShowOffers();
    }
    return mShown;
}

void GuiPageMarketBuyer::ShowOffers() {
    // Rebuilds the shown copy from mItems and leaves the order of mItems alone, since the walk
    // depends on it.
    mShownStale = false;
    mShown = mFilter.Apply(mItems);
    if (mRow) {
        mRow->SetOffers(mShown);
    }
    if (mFilterNote) {
        const bool active = mFilter.IsActive();
        if (active) {
            const int text =
                mFilter.Narrows() ? ExchangeTexts::FilteredAmong : ExchangeTexts::SortedAmong;
            // The number is that of the offers loaded so far, not of those that pass the filter.
            mFilterNote->setText(WithCount(text, static_cast<qint64>(OfferFilter::Loaded(mItems))));
        }
        mFilterNote->setVisible(active);
    }
}

void GuiPageMarketBuyer::ShowFilterTexts() {
    if (mSortBox) {
        for (std::size_t i = 0; i < kSortTexts.size(); ++i) {
            mSortBox->setItemText(static_cast<int>(i), LocalizeManager::GetText(kSortTexts[i]));
        }
    }
    const std::array<std::pair<QLineEdit*, int>, 3> fields = {
        std::pair{mPriceMinField.data(), ExchangeTexts::PriceFrom},
        std::pair{mPriceMaxField.data(), ExchangeTexts::PriceTo},
        std::pair{mMightMinField.data(), ExchangeTexts::MightAtLeast}};
    for (const auto& [field, text] : fields) {
        if (field) {
            field->setPlaceholderText(LocalizeManager::GetText(text));
        }
    }
}

void GuiPageMarketBuyer::OnFilterControls() {
    SetFilter(FilterOfControls());
}

OfferFilter GuiPageMarketBuyer::FilterOfControls() const {
    OfferFilter filter;
    if (mSortBox) {
        // A box with nothing selected has index -1, which becomes 0, the first sort order; the
        // highest index allowed is 3.
        filter.mSort = static_cast<OfferSort>(
            std::clamp(mSortBox->currentIndex(), 0, static_cast<int>(kSortTexts.size()) - 1));
    }
    const auto text = [](const QLineEdit* field) { return engine::NumberText(field); };
    filter.mPriceMin = OfferInput::ReadPositive(text(mPriceMinField));
    filter.mPriceMax = OfferInput::ReadPositive(text(mPriceMaxField));
    // Text that does not read as a number gives 0, and so does a negative one: -5 becomes 0.
    filter.mMightMin = std::max<qint64>(0, OfferInput::ReadInt64(text(mMightMinField)).value_or(0));
    return filter;
}
