/*
 * Keeps one heap node per offer and threads it through three structures: the slot table that owns
 * it, a doubly linked list ordered by stamp, and its seller's list with a running count. Add and
 * Remove update all of them together, and Renew moves a node along the stamp list. The counts
 * cover the newest end of that list, from mOldestCounted on, which is why a node is uncounted
 * before it is unlinked or its changedAt changes.
 */
#include "server/exchange/OfferIndex.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

/// Empties the texts and codes of `offer`, which the index does not keep.
void ForgetTexts(protocol::messages::MarketOffer& offer) {
    for (const protocol::messages::OfferField& field : protocol::messages::AccountFields) {
        if (const auto* text =
                std::get_if<std::string protocol::messages::MarketOffer::*>(&field)) {
            // Swapping with an empty temporary gives the text's buffer back, which clear() need
            // not do.
            std::string().swap(offer.**text);
        }
    }
}

} // namespace

const StoredOffer* OfferIndex::Find(std::int32_t slot, std::int32_t uniqueId) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= mSlots.size()) {
        return nullptr;
    }
    const Node* node = mSlots[static_cast<std::size_t>(slot)].get();
    // Slots are reused, so the id must match too: an address kept from an offer since removed
    // gives null, not the slot's new offer.
    return node && node->stored.offer.mUniqueId == uniqueId ? &node->stored : nullptr;
}

const StoredOffer* OfferIndex::Older(const StoredOffer& offer) const {
    return Stored(mSlots[static_cast<std::size_t>(offer.slot)]->older);
}

const StoredOffer* OfferIndex::Newer(const StoredOffer& offer) const {
    return Stored(mSlots[static_cast<std::size_t>(offer.slot)]->newer);
}

std::span<const StoredOffer* const> OfferIndex::OffersOf(std::int32_t seller) const {
    const auto found = mBySeller.find(seller);
    if (found == mBySeller.end()) {
        return {};
    }
    // The span points into the seller's own vector, in the order the offers were added; adding or
    // removing an offer of this seller can invalidate it.
    return found->second.offers;
}

std::int32_t OfferIndex::OffersChangedSince(std::int32_t seller, std::int32_t since) {
    if (since > mCountedSince) {
        mCountedSince = since;
        // A later moment drops offers from the old end: with changedAt 10, 20 and 30 counted since
        // 15, asking since 25 takes out the 20 and leaves mOldestCounted at the 30.
        for (; mOldestCounted && !Counted(*mOldestCounted);
             mOldestCounted = mOldestCounted->newer) {
            --mBySeller[mOldestCounted->stored.offer.mUserId].counted;
        }
    } else if (since < mCountedSince) {
        mCountedSince = since;
        // An earlier moment extends the counts backwards, starting from the newest offer when none
        // was counted.
        for (Node* older = mOldestCounted ? mOldestCounted->older : mNewest;
             older && Counted(*older); older = older->older) {
            ++mBySeller[older->stored.offer.mUserId].counted;
            mOldestCounted = older;
        }
    }
    const auto found = mBySeller.find(seller);
    return found == mBySeller.end() ? 0 : found->second.counted;
}

std::int32_t OfferIndex::FreeSlot() const {
    return mFreeSlots.empty() ? static_cast<std::int32_t>(mSlots.size()) : *mFreeSlots.begin();
}

const StoredOffer& OfferIndex::Add(StoredOffer offer) {
    const auto slot = static_cast<std::size_t>(offer.slot);
    // A slot beyond the table leaves holes: slot 3 in an empty table makes 0, 1 and 2 free.
    for (std::size_t hole = mSlots.size(); hole < slot; ++hole) {
        mFreeSlots.insert(static_cast<std::int32_t>(hole));
    }
    if (slot >= mSlots.size()) {
        mSlots.resize(slot + 1);
    }
    mFreeSlots.erase(offer.slot);
    ForgetTexts(offer.offer);
    mSlots[slot] = std::make_unique<Node>(Node{std::move(offer)});
    Node& node = *mSlots[slot];
    LinkByStamp(node);
    mBySeller[node.stored.offer.mUserId].offers.push_back(&node.stored);
    Count(node);
    ++mSize;
    return node.stored;
}

const StoredOffer& OfferIndex::Place(StoredOffer offer) {
    if (SlotTaken(offer.slot)) {
        Remove(mSlots[static_cast<std::size_t>(offer.slot)]->stored);
    }
    return Add(std::move(offer));
}

bool OfferIndex::NextStamp(std::int32_t newestStamp, std::int32_t& changedAt,
                           std::int32_t& stamp) const {
    if (mNewest) {
        changedAt = std::max(changedAt, mNewest->stored.changedAt);
    }
    // Checked before newestStamp + 1, which would overflow.
    if (newestStamp == std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    // With changedAt 100, a newest offer changed at 105 and newestStamp 110, changedAt becomes 105
    // and the stamp 111.
    stamp = std::max(changedAt, newestStamp + 1);
    return true;
}

const StoredOffer& OfferIndex::Renew(const StoredOffer& offer, std::int32_t stamp,
                                     std::int32_t changedAt) {
    Node& node = NodeOf(offer);
    Uncount(node);
    Unlink(node);
    node.stored.offer.mUpdateTime = stamp;
    node.stored.changedAt = changedAt;
    LinkByStamp(node);
    Count(node);
    return node.stored;
}

void OfferIndex::ChangeAccount(const StoredOffer& offer,
                               const protocol::messages::MarketOffer& account) {
    protocol::messages::MarketOffer& kept = NodeOf(offer).stored.offer;
    protocol::messages::CopyFields(account, kept, protocol::messages::AccountFields);
    // The copied account can bring texts along, so they are emptied again. The stamp and seller
    // stay, so no links or counts change.
    ForgetTexts(kept);
}

void OfferIndex::Remove(const StoredOffer& offer) {
    // Copied first: `offer` may be the node's own record, which reset() below destroys.
    const std::int32_t slot = offer.slot;
    Node& node = NodeOf(offer);
    Uncount(node);
    Unlink(node);
    const auto seller = mBySeller.find(node.stored.offer.mUserId);
    std::erase(seller->second.offers, &node.stored);
    if (seller->second.offers.empty()) {
        mBySeller.erase(seller);
    }
    mSlots[static_cast<std::size_t>(slot)].reset();
    // With offers at 0 and 2, removing 2 also drops the hole at 1 and leaves a table of size 1.
    if (static_cast<std::size_t>(slot) + 1 == mSlots.size()) {
        // The table ends at its last offer, so the free slots stay below its size.
        while (!mSlots.empty() && !mSlots.back()) {
            mSlots.pop_back();
            mFreeSlots.erase(static_cast<std::int32_t>(mSlots.size()));
        }
    } else {
        mFreeSlots.insert(slot);
    }
    --mSize;
}

void OfferIndex::Count(Node& node) {
    if (!Counted(node)) {
        return;
    }
    ++mBySeller[node.stored.offer.mUserId].counted;
    if (!mOldestCounted ||
        node.stored.offer.mUpdateTime < mOldestCounted->stored.offer.mUpdateTime) {
        mOldestCounted = &node;
    }
}

void OfferIndex::Uncount(Node& node) {
    if (!Counted(node)) {
        return;
    }
    --mBySeller[node.stored.offer.mUserId].counted;
    if (mOldestCounted == &node) {
        // The next newer offer is now the oldest one counted, or null when this was the newest.
        mOldestCounted = node.newer;
    }
}

void OfferIndex::Unlink(Node& node) {
    if (node.newer) {
        node.newer->older = node.older;
    } else {
        mNewest = node.older;
    }
    if (node.older) {
        node.older->newer = node.newer;
    } else {
        mOldest = node.newer;
    }
    node.newer = node.older = nullptr;
}

void OfferIndex::LinkByStamp(Node& node) {
    Node* newer = nullptr;
    Node* older = mNewest;
    // An offer with an equal stamp goes on the newer side.
    while (older && older->stored.offer.mUpdateTime > node.stored.offer.mUpdateTime) {
        newer = older;
        older = older->older;
    }
    node.newer = newer;
    node.older = older;
    (newer ? newer->older : mNewest) = &node;
    (older ? older->newer : mOldest) = &node;
}

} // namespace server
