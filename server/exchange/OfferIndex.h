#pragma once
// The exchange's offers in memory, the way its requests look them up.

#include "server/exchange/ExchangeStore.h"

#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace server {

/// The offers by slot, in stamp order (newest first) and by seller, so that every read of the
/// exchange is a lookup or a step along a list, with each seller's count of offers changed since a
/// moment (those still live) kept as offers come, go and are renewed. It keeps no texts or codes:
/// they are emptied as offers come in, so its size does not depend on what sellers write. It knows
/// nothing of the database: the store that owns it changes it after each commit, so that it always
/// equals the tables. Offers take their place by their stamps: adding the newest, or older ones
/// oldest first (a load), costs a step.
class OfferIndex {
public:
    const StoredOffer* Find(std::int32_t slot, std::int32_t uniqueId) const;
    const StoredOffer* Newest() const { return Stored(mNewest); }
    const StoredOffer* Oldest() const { return Stored(mOldest); }
    const StoredOffer* Older(const StoredOffer& offer) const;
    const StoredOffer* Newer(const StoredOffer& offer) const;
    std::span<const StoredOffer* const> OffersOf(std::int32_t seller) const;
    std::size_t Size() const { return mSize; }
    /// How many offers of `seller` were changed at `since` or later. The counts are kept for the
    /// last `since` asked: since changedAt rises with the stamps, the offers counted are the newest
    /// ones, and a new `since` only steps over the offers between the two.
    std::int32_t OffersChangedSince(std::int32_t seller, std::int32_t since);

    /// The slot the next offer takes: the smallest free one.
    std::int32_t FreeSlot() const;
    bool SlotTaken(std::int32_t slot) const {
        return slot >= 0 && static_cast<std::size_t>(slot) < mSlots.size() &&
               mSlots[static_cast<std::size_t>(slot)] != nullptr;
    }
    /// The stamp and changedAt the next listing or bump at `changedAt` gets, when the exchange's
    /// newest stamp so far is `newestStamp`: changedAt never older than the newest offer's, the
    /// stamp above every other. False when the stamps ran out.
    bool NextStamp(std::int32_t newestStamp, std::int32_t& changedAt, std::int32_t& stamp) const;

    /// Adds `offer` at its slot, which must be free (0 or more), in the place of its stamp.
    const StoredOffer& Add(StoredOffer offer);
    /// Adds `offer` as another writer left it: in the place of an earlier form of it, or of an
    /// offer at its slot that must be gone.
    const StoredOffer& Place(StoredOffer offer);
    /// Gives `offer` a new stamp and changedAt and makes it the newest.
    const StoredOffer& Renew(const StoredOffer& offer, std::int32_t stamp, std::int32_t changedAt);
    /// Replaces the account of `offer` by that of `account`.
    void ChangeAccount(const StoredOffer& offer, const protocol::messages::MarketOffer& account);
    void Remove(const StoredOffer& offer);

private:
    struct Node {
        StoredOffer stored;
        Node* newer = nullptr;
        Node* older = nullptr;
    };
    static const StoredOffer* Stored(const Node* node) { return node ? &node->stored : nullptr; }
    Node& NodeOf(const StoredOffer& offer) { return *mSlots[static_cast<std::size_t>(offer.slot)]; }
    void Unlink(Node& node);
    /// Links `node` in after the newest offer with an older stamp.
    void LinkByStamp(Node& node);
    bool Counted(const Node& node) const { return node.stored.changedAt >= mCountedSince; }
    /// Adds a linked node to its seller's count when it is changed since the counts' moment.
    void Count(Node& node);
    /// Takes a node about to be unlinked out of its seller's count.
    void Uncount(Node& node);

    struct SellerOffers {
        std::vector<const StoredOffer*> offers;
        /// Those changed at mCountedSince or later.
        std::int32_t counted = 0;
    };

    /// Index = slot; empty where no offer is.
    std::vector<std::unique_ptr<Node>> mSlots;
    /// The empty slots below mSlots.size(), smallest first.
    std::set<std::int32_t> mFreeSlots;
    Node* mNewest = nullptr;
    Node* mOldest = nullptr;
    std::size_t mSize = 0;
    std::unordered_map<std::int32_t, SellerOffers> mBySeller;
    /// The moment the sellers' counts are for, and the oldest offer they count (null: none).
    std::int32_t mCountedSince = std::numeric_limits<std::int32_t>::min();
    Node* mOldestCounted = nullptr;
};

} // namespace server
