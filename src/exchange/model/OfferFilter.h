#pragma once
// Which of the loaded offers the buyer's row shows, and in which order: every offer with its
// details, newest update first as the server lists them, or sorted by price or might and kept to
// a price range and a least might. The wire has no query for any of these, so they apply to the
// offers loaded so far only, and the page says so. Main thread only.
#include "exchange/model/MarketItemList.h"

#include <QtGlobal>
#include <vector>

enum class OfferSort {
    /// The server's order: newest listing or bump first.
    Newest = 0,
    PriceLowest = 1,
    PriceHighest = 2,
    MightHighest = 3,
};

struct OfferFilter {
    OfferSort mSort = OfferSort::Newest;
    /// Bounds of the price, 0 for none.
    qint32 mPriceMin = 0;
    qint32 mPriceMax = 0;
    /// Least might, 0 for none.
    qint64 mMightMin = 0;

    /// Some offers may be left out.
    bool Narrows() const { return mPriceMin > 0 || mPriceMax > 0 || mMightMin > 0; }
    /// The row differs from the server's list: sorted otherwise or narrowed.
    bool IsActive() const { return mSort != OfferSort::Newest || Narrows(); }
    /// Whether `offer` is within the bounds.
    bool Admits(const MarketItem& offer) const;
    /// The offers of `list` that have their details and are within the bounds, in the chosen
    /// order; equal keys keep the server's order.
    std::vector<MarketItemList::Record> Apply(const MarketItemList& list) const;
    /// Offers of `list` with their details: what the filter chooses among.
    static std::size_t Loaded(const MarketItemList& list);
};
