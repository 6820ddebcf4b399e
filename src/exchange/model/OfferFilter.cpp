/*
 * Picks the offers to show by walking the list's links, keeping those with details that lie within
 * the bounds, and then sorting that copy. The list itself is never reordered, and the result
 * shares ownership of its records, so they outlive a removal from the list.
 */
#include "exchange/model/OfferFilter.h"

#include <algorithm>

namespace {
/// A record has its details once its info form was read (its slot is known).
bool HasDetails(const MarketItem& offer) {
    return offer.mIdInArray >= 0;
}
} // namespace

bool OfferFilter::Admits(const MarketItem& offer) const {
    // A bound of 0 or less is off and the others include their own value: with 100 and 200, prices
    // 100 and 200 both pass. A minimum above the maximum admits nothing.
    return (mPriceMin <= 0 || offer.mPrice >= mPriceMin) &&
           (mPriceMax <= 0 || offer.mPrice <= mPriceMax) &&
           (mMightMin <= 0 || offer.mMight >= mMightMin);
}

std::size_t OfferFilter::Loaded(const MarketItemList& list) {
    std::size_t loaded = 0;
    for (const MarketItem* offer = list.First(); offer; offer = offer->mNext) {
        loaded += HasDetails(*offer) ? 1 : 0;
    }
    return loaded;
}

std::vector<MarketItemList::Record> OfferFilter::Apply(const MarketItemList& list) const {
    std::vector<MarketItemList::Record> shown;
    shown.reserve(list.Size());
    for (const MarketItem* offer = list.First(); offer; offer = offer->mNext) {
        if (HasDetails(*offer) && Admits(*offer)) {
            shown.push_back(list.Holder(offer));
        }
    }
    // Stable, so equal keys keep the server's order.
    const auto by = [&shown](auto before) {
        // For lowest price first, offers at 50, 20, 50 become 20, then the two 50s in their list
        // order.
        std::stable_sort(shown.begin(), shown.end(),
                         [&before](const auto& a, const auto& b) { return before(*a, *b); });
    };
    switch (mSort) {
    case OfferSort::Newest:
        break;
    case OfferSort::PriceLowest:
        by([](const MarketItem& a, const MarketItem& b) { return a.mPrice < b.mPrice; });
        break;
    case OfferSort::PriceHighest:
        by([](const MarketItem& a, const MarketItem& b) { return a.mPrice > b.mPrice; });
        break;
    case OfferSort::MightHighest:
        by([](const MarketItem& a, const MarketItem& b) { return a.mMight > b.mMight; });
        break;
    }
    return shown;
}
