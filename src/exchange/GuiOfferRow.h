#pragma once
// The buyer's row of offer cards as a view over the offers it shows: the row is as wide as all of
// them, but cards exist only for the offers in view and a screen's width either side, and they
// pass from offer to offer as the row scrolls, kept in a pool (ReusableList) instead of made and
// dropped. A thousand loaded offers therefore cost a dozen cards. The offer first in view keeps
// its place on screen when offers come or go before it. The loading indicator stands after the
// last card, the empty note at the start. An offer on a card has the card as its mGui. The row is
// the scroll area's widget; main thread only.
#include "exchange/GuiPageMarket.h"
#include "exchange/model/MarketItem.h"
#include "shell/ReusableList.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class GuiMarketItem;
class QScrollArea;

class GuiOfferRow : public QWidget {
public:
    using Record = std::shared_ptr<MarketItem>;

    /// Becomes `scroll`'s widget; cards are made with `makeCard`, `cardWidth` wide and `spacing`
    /// apart.
    GuiOfferRow(QScrollArea* scroll, GuiPageMarket::TileTemplate makeCard, int cardWidth,
                int spacing);

    /// The offers to show, in display order.
    void SetOffers(std::vector<Record> offers);
    /// `record` leaves the row at once (it left the list); its card goes back to the pool.
    void Release(const MarketItem& record);
    /// The cards in use show their offers again, in the number forms of a new language.
    void ShowAgain();
    const std::vector<Record>& Offers() const { return mOffers; }
    /// The cards showing offers now, in display order.
    std::vector<GuiMarketItem*> Cards() const;
    /// Cards made so far, shown or kept for reuse.
    int CardsMade() const { return mCards.Capacity(); }

    /// Brings the scroll view's geometry up to date when it is not on screen (a shown one is kept
    /// so by the event loop), so that the view's measures hold.
    void Settle();
    /// Index of the last offer at least partly in view; -1 when none is.
    int LastInView() const;
    /// Cards a screen holds, at least one.
    int PerScreen() const;
    /// Back to the first offer.
    void ScrollToStart();

    /// `widget` (a child) stands after the last card while it shows (the loading indicator).
    void SetTrailing(QWidget* widget);
    /// `widget` (a child) stands at the row's start while it shows (the empty note).
    void SetLeading(QWidget* widget);

    /// Set by the scene: a tap on a card.
    std::function<void(GuiMarketItem&)> mOnClick;

    /// The cards follow the scroll position and the row's size.
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// The row makes room when the trailing or leading widget shows or hides.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// One card of the pool, and the offer it shows while in use.
    struct CardSlot : public ReusableObject {
        QPointer<GuiMarketItem> mCard;
        Record mRecord;
        /// The card forgets its offer and hides.
        void Clear() override;
    };

    int Pitch() const { return mCardWidth + mSpacing; }
    /// Where the card of offer `index` starts, counted from the row's start (its right edge in a
    /// right-to-left layout).
    int ReadingStart(int index) const;
    /// The stretch in view, counted from the row's start.
    std::pair<int, int> ReadingView() const;
    /// The row's left edge of a stretch `width` wide that starts `reading` from the row's start.
    int LeftOf(int reading, int width) const;
    /// Scrolls so that the row's start lies `reading` before the viewport's start.
    void ScrollTo(int reading);
    /// The row as wide as its offers and the indicator after them.
    void Resize();
    CardSlot* SlotOf(const MarketItem& record);
    GuiMarketItem& CardOf(CardSlot& slot);

    QScrollArea* mScroll;
    GuiPageMarket::TileTemplate mMakeCard;
    int mCardWidth;
    int mSpacing;
    QPointer<QWidget> mTrailing;
    QPointer<QWidget> mLeading;
    std::vector<Record> mOffers;
    ReusableList<CardSlot> mCards;
};
