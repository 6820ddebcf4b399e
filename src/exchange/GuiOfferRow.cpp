/*
 * Lays out cards in reading coordinates, pixels counted from the row's start, which LeftOf turns
 * into widget positions for either layout direction. New offers, scrolling, resizing and the side
 * widgets' showing or hiding lead to Arrange, which gives back the slots out of reach, binds slots
 * to the offers that came into reach and places the cards. Resize comes before Arrange, because
 * the scroll range and the mirrored positions depend on the row's width. While an offer is on a
 * card, its mGui and the slot's mCard name the same tile.
 */
#include "exchange/GuiOfferRow.h"

#include "engine/Widgets.h"
#include "exchange/GuiMarketItem.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {
/// Margins of the row around its cards.
constexpr int kSide = 4;
constexpr int kTop = 4;
constexpr int kBottom = 8;
} // namespace

// The link back is cut only while it still names this card, as the record may have another tile by
// now. The tile holds a bare pointer to the record, so it forgets it before the slot drops what
// may be the last reference.
void GuiOfferRow::CardSlot::Clear() {
    if (mRecord && mRecord->mGui == mCard) {
        mRecord->mGui.clear();
    }
    if (mCard) {
        mCard->Hide();
    }
    mRecord.reset();
}

GuiOfferRow::GuiOfferRow(QScrollArea* scroll, GuiPageMarket::TileTemplate makeCard, int cardWidth,
                         int spacing)
    : QWidget(scroll), mScroll(scroll), mMakeCard(std::move(makeCard)), mCardWidth(cardWidth),
      mSpacing(spacing) {
    setObjectName("MarketItems");
    scroll->setWidget(this);
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Arrange(); });
}

void GuiOfferRow::SetTrailing(QWidget* widget) {
    mTrailing = widget;
    widget->installEventFilter(this);
}

void GuiOfferRow::SetLeading(QWidget* widget) {
    mLeading = widget;
    widget->installEventFilter(this);
}

bool GuiOfferRow::eventFilter(QObject* watched, QEvent* event) {
    // The ToParent events come even while the row itself is off screen, and so agree with the
    // isHidden tests in Resize and Arrange. Returning false below lets the widget handle its event
    // as usual.
    if ((watched == mTrailing || watched == mLeading) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        Resize();
        Arrange();
    }
    return false;
}

void GuiOfferRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

// With cards 200 wide and 10 apart, offer 2 starts at 4 + 2 * 210 = 424.
int GuiOfferRow::ReadingStart(int index) const {
    return kSide + index * Pitch();
}

std::pair<int, int> GuiOfferRow::ReadingView() const {
    const int viewWidth = mScroll->viewport()->width();
    // The row's left edge lies left of the viewport's by what was scrolled.
    const int left = -x();
    // In a right-to-left row 1000 wide with a viewport of 300, a left edge of 700 gives 0 to 300,
    // the first stretch read.
    if (isRightToLeft()) {
        return {width() - left - viewWidth, width() - left};
    }
    return {left, left + viewWidth};
}

int GuiOfferRow::LeftOf(int reading, int stretch) const {
    return isRightToLeft() ? width() - reading - stretch : reading;
}

void GuiOfferRow::ScrollTo(int reading) {
    // Both ways the scroll bar's value is how far the view starts from the row's start.
    mScroll->horizontalScrollBar()->setValue(reading);
}

void GuiOfferRow::ScrollToStart() {
    ScrollTo(0);
}

// Rounds up, so that a card partly in view counts: a viewport of 500 and a pitch of 210 give 709 /
// 210 = 3.
int GuiOfferRow::PerScreen() const {
    return std::max(1, (mScroll->viewport()->width() + Pitch() - 1) / Pitch());
}

int GuiOfferRow::LastInView() const {
    if (mOffers.empty()) {
        return -1;
    }
    const int end = ReadingView().second - kSide;
    return std::clamp(end / Pitch(), 0, static_cast<int>(mOffers.size()) - 1);
}

// Three cards of 200 with gaps of 10 need 4 + 630 - 10 + 4 = 628; an indicator 50 wide adds its
// gap and itself, 688. The leading widget is not counted, since Arrange fits it into the
// viewport's width.
void GuiOfferRow::Resize() {
    const int count = static_cast<int>(mOffers.size());
    int stretch = kSide + count * Pitch() - (count > 0 ? mSpacing : 0);
    if (mTrailing && !mTrailing->isHidden()) {
        stretch += (count > 0 ? mSpacing : 0) + mTrailing->sizeHint().width();
    }
    stretch += kSide;
    setMinimumWidth(stretch);
    resize(std::max(stretch, mScroll->viewport()->width()), height());
}

void GuiOfferRow::Settle() {
    if (!isVisible()) {
        engine::RebuildLayoutsAroundNow(this);
    }
}

void GuiOfferRow::SetOffers(std::vector<Record> offers) {
    Settle();
    // At the row's start the newest offers come into view; elsewhere the offer first in view
    // stays where it is.
    const auto [viewStart, viewEnd] = ReadingView();
    // Scrolled to 450 with a pitch of 210, the anchor is offer 2, which starts at 424, and the
    // offset is 26. If two offers come in before it, it starts at 844 and the row scrolls to 870.
    const MarketItem* anchor = nullptr;
    int offset = 0;
    if (viewStart > 0 && !mOffers.empty()) {
        const int first =
            std::clamp((viewStart - kSide) / Pitch(), 0, static_cast<int>(mOffers.size()) - 1);
        anchor = mOffers[static_cast<std::size_t>(first)].get();
        offset = viewStart - ReadingStart(first);
    }
    // The new list must be in place before Resize, which can run Arrange through resizeEvent. From
    // here on the anchor is only compared, not followed.
    mOffers = std::move(offers);
    Resize();
    if (anchor) {
        const auto kept =
            std::find_if(mOffers.begin(), mOffers.end(),
                         [anchor](const Record& offer) { return offer.get() == anchor; });
        // When the anchor has left the list, the scroll value is not set here.
        if (kept != mOffers.end()) {
            ScrollTo(ReadingStart(static_cast<int>(kept - mOffers.begin())) + offset);
        }
    }
    Arrange();
}

void GuiOfferRow::ShowAgain() {
    for (std::int32_t i = 0; i < mCards.Count(); ++i) {
        const CardSlot& slot = *mCards[i];
        // Calls Show directly, because Arrange skips a card that its record already names.
        if (slot.mCard && slot.mRecord) {
            slot.mCard->Show(slot.mRecord.get());
        }
    }
}

// The offers after it keep their places on screen until the next Arrange, and the row its width
// until the next Resize.
void GuiOfferRow::Release(const MarketItem& record) {
    if (CardSlot* slot = SlotOf(record)) {
        mCards.Remove(*slot);
    }
    std::erase_if(mOffers, [&record](const Record& offer) { return offer.get() == &record; });
}

GuiOfferRow::CardSlot* GuiOfferRow::SlotOf(const MarketItem& record) {
    for (std::int32_t i = 0; i < mCards.Count(); ++i) {
        if (mCards[i]->mRecord.get() == &record) {
            return mCards[i];
        }
    }
    return nullptr;
}

GuiMarketItem& GuiOfferRow::CardOf(CardSlot& slot) {
    if (!slot.mCard) {
        slot.mCard = mMakeCard(this);
        // The row keeps a card's height: on a short screen the page scrolls down to the cards
        // instead of squeezing their rows into one another.
        slot.mCard->ensurePolished();
        // Polishing came first so that the style's fonts and margins count in the layout's
        // minimum. The scroll bar's height is added because it takes its room from the viewport,
        // and the scroll area's minimum can only grow.
        if (const QLayout* layout = slot.mCard->layout()) {
            const int needs = layout->minimumSize().height() + kTop + kBottom +
                              mScroll->horizontalScrollBar()->sizeHint().height();
            mScroll->setMinimumHeight(std::max(mScroll->minimumHeight(), needs));
        }
        // mOnClick is read at the tap, so the scene may set it after cards were made.
        slot.mCard->mOnClick = [this](GuiMarketItem& card) {
            if (mOnClick) {
                mOnClick(card);
            }
        };
    }
    return *slot.mCard;
}

void GuiOfferRow::Arrange() {
    const int count = static_cast<int>(mOffers.size());
    const int viewWidth = mScroll->viewport()->width();
    const auto [viewStart, viewEnd] = ReadingView();
    // Cards for the offers in view and a screen either side.
    const int first = std::max(0, (viewStart - viewWidth - kSide) / Pitch());
    // Scrolled to 1000 in a viewport of 500 with a pitch of 210, first is 496 / 210 = 2 and last
    // 1996 / 210 = 9. Without offers last is -1 and the loops below do nothing.
    const int last = std::min(count - 1, (viewEnd + viewWidth - kSide) / Pitch());
    const auto inReach = [&](const MarketItem* record) {
        for (int i = first; i <= last; ++i) {
            if (mOffers[static_cast<std::size_t>(i)].get() == record) {
                return true;
            }
        }
        return false;
    };
    // From the end: a removal moves the last card in use into the removed one's place.
    for (std::int32_t i = mCards.Count() - 1; i >= 0; --i) {
        // Slots are given back before any is taken, so that the offers scrolled into reach can use
        // them.
        if (!inReach(mCards[i]->mRecord.get())) {
            mCards.Remove(*mCards[i]);
        }
    }
    const int cardHeight = std::max(0, height() - kTop - kBottom);
    for (int i = first; i <= last; ++i) {
        const Record& record = mOffers[static_cast<std::size_t>(i)];
        CardSlot* slot = SlotOf(*record);
        if (!slot) {
            slot = &mCards.GetFree();
            slot->mRecord = record;
        }
        // A card that someone destroyed is made again.
        GuiMarketItem& card = CardOf(*slot);
        // Only a card new to its record is filled; the geometry is set each time, since an offer's
        // index or the row's size may have changed.
        if (record->mGui != &card) {
            record->mGui = &card;
            card.Show(record.get());
        }
        card.setGeometry(LeftOf(ReadingStart(i), mCardWidth), kTop, mCardWidth, cardHeight);
    }
    if (mTrailing && !mTrailing->isHidden()) {
        const int stretch = mTrailing->sizeHint().width();
        const int start = count > 0 ? ReadingStart(count) : kSide;
        mTrailing->setGeometry(LeftOf(start, stretch), kTop, stretch, cardHeight);
    }
    if (mLeading && !mLeading->isHidden()) {
        const int stretch = std::max(0, viewWidth - 2 * kSide);
        mLeading->setGeometry(LeftOf(kSide, stretch), kTop, stretch, cardHeight);
    }
}

std::vector<GuiMarketItem*> GuiOfferRow::Cards() const {
    std::vector<std::pair<std::ptrdiff_t, GuiMarketItem*>> shown;
    for (std::int32_t i = 0; i < mCards.Count(); ++i) {
        const CardSlot& slot = *mCards[i];
        // The pool's order says nothing about the display, so each card is paired with its offer's
        // index and sorted by it.
        const auto at = std::find(mOffers.begin(), mOffers.end(), slot.mRecord);
        shown.emplace_back(at - mOffers.begin(), slot.mCard.data());
    }
    std::sort(shown.begin(), shown.end());
    std::vector<GuiMarketItem*> cards;
    for (const auto& [index, card] : shown) {
        cards.push_back(card);
    }
    return cards;
}
