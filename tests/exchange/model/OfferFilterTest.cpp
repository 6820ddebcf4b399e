#include "exchange/model/OfferFilter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

/// Offers 1 to 5 from the head, as the server lists them: price and might of each, and offer 6
/// still without its details.
MarketItemList Loaded() {
    struct Offer {
        qint32 uniqueId, price;
        qint64 might;
    };
    const Offer offers[] = {
        {1, 300, 5000}, {2, 100, 90000}, {3, 300, 1000}, {4, 50, 2000000}, {5, 900, 1000}};
    MarketItemList list;
    auto bare = std::make_shared<MarketItem>();
    bare->mUniqueId = 6;
    list.PushFront(bare);
    for (auto offer = std::rbegin(offers); offer != std::rend(offers); ++offer) {
        auto record = std::make_shared<MarketItem>();
        record->mUniqueId = offer->uniqueId;
        record->mIdInArray = offer->uniqueId;
        record->mPrice = offer->price;
        record->mMight = offer->might;
        list.PushFront(record);
    }
    return list;
}

std::vector<qint32> Shown(const OfferFilter& filter, const MarketItemList& list) {
    std::vector<qint32> ids;
    for (const auto& record : filter.Apply(list)) {
        ids.push_back(record->mUniqueId);
    }
    return ids;
}

TEST(OfferFilter, SortsAndNarrowsTheOffersWithTheirDetailsKeepingTheServersOrderOnTies) {
    struct Case {
        const char* name;
        OfferFilter filter;
        std::vector<qint32> shown;
        bool active;
    };
    const Case cases[] = {
        {"newest first, as listed", {}, {1, 2, 3, 4, 5}, false},
        {"lowest price", {OfferSort::PriceLowest}, {4, 2, 1, 3, 5}, true},
        {"highest price", {OfferSort::PriceHighest}, {5, 1, 3, 2, 4}, true},
        {"highest might", {OfferSort::MightHighest}, {4, 2, 1, 3, 5}, true},
        {"a price range, bounds included", {OfferSort::Newest, 100, 300}, {1, 2, 3}, true},
        {"a lower price bound only", {OfferSort::Newest, 301}, {5}, true},
        {"an upper price bound only", {OfferSort::Newest, 0, 99}, {4}, true},
        {"least might, sorted by price", {OfferSort::PriceLowest, 0, 0, 5000}, {4, 2, 1}, true},
        {"bounds nothing meets", {OfferSort::Newest, 1000, 2000}, {}, true},
    };
    const MarketItemList list = Loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(c.filter, list), c.shown);
        EXPECT_EQ(c.filter.IsActive(), c.active);
    }
    EXPECT_EQ(OfferFilter::Loaded(list), 5u) << "the offer without details is not loaded";
}

} // namespace
