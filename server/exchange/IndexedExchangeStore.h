#pragma once
// What every database's exchange store shares: its reads, answered from memory.

#include "server/exchange/ExchangeStore.h"
#include "server/exchange/OfferIndex.h"

namespace server {

/// An exchange store whose reads an OfferIndex answers, with the newest stamp and the highest
/// unique id given; the store of each database keeps them equal to its tables.
class IndexedExchangeStore : public ExchangeStore {
public:
    std::int32_t NewestUpdateStamp() const override { return mNewestStamp; }
    std::size_t Size() const override { return mIndex.Size(); }
    const StoredOffer* Find(std::int32_t slot, std::int32_t uniqueId) const override {
        return mIndex.Find(slot, uniqueId);
    }
    const StoredOffer* Newest() const override { return mIndex.Newest(); }
    const StoredOffer* Oldest() const override { return mIndex.Oldest(); }
    const StoredOffer* Older(const StoredOffer& offer) const override {
        return mIndex.Older(offer);
    }
    std::span<const StoredOffer* const> OffersOf(std::int32_t seller) const override {
        return mIndex.OffersOf(seller);
    }
    std::int32_t OffersChangedSince(std::int32_t seller, std::int32_t since) override {
        return mIndex.OffersChangedSince(seller, since);
    }

protected:
    OfferIndex mIndex;
    std::int32_t mNewestStamp = -1;
    std::int32_t mLastUniqueId = -1;
};

} // namespace server
