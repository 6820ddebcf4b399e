#pragma once
// What the store tests list and how they read the exchange back.

#include "ExchangePeer.h"
#include "server/exchange/ExchangeStore.h"

#include <tuple>
#include <vector>

namespace lobbytest {

/// The offer the tests list, of `seller` at `price`.
inline protocol::messages::MarketOffer OfferOf(std::int32_t seller, std::int32_t price) {
    protocol::messages::MarketOffer offer = OfferToList();
    offer.mUserId = seller;
    offer.mPrice = price;
    return offer;
}

/// Unique id, stamp and price of every offer, newest first.
inline std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>
OffersOf(const server::ExchangeStore& exchange) {
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> offers;
    for (const server::StoredOffer* offer = exchange.Newest(); offer;
         offer = exchange.Older(*offer)) {
        offers.emplace_back(offer->offer.mUniqueId, offer->offer.mUpdateTime, offer->offer.mPrice);
    }
    return offers;
}

} // namespace lobbytest
