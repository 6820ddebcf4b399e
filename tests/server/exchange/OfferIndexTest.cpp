/*
 * Checks the index that keeps offers in memory by slot, by seller and in order of their stamps,
 * without a database. The first tests work on three offers with known slots, ids and stamps and
 * follow single operations. The last one runs a chain of changes on one index and compares its
 * count of recently changed offers per seller with a plain count over the same offers. Walks
 * through the order go both ways, so a broken link in either direction is noticed.
 */
#include "server/exchange/OfferIndex.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using server::OfferIndex;
using server::StoredOffer;

// Leaves changedAt at its default; tests that depend on it set it themselves.
StoredOffer Offer(std::int32_t slot, std::int32_t uniqueId, std::int32_t seller,
                  std::int32_t stamp) {
    StoredOffer stored;
    stored.slot = slot;
    stored.offer.mUniqueId = uniqueId;
    stored.offer.mUserId = seller;
    stored.offer.mUpdateTime = stamp;
    return stored;
}

/// The unique ids from the newest offer to the oldest, and back.
std::vector<std::int32_t> NewestFirst(const OfferIndex& index) {
    std::vector<std::int32_t> ids;
    for (const StoredOffer* o = index.Newest(); o; o = index.Older(*o)) {
        ids.push_back(o->offer.mUniqueId);
    }
    std::vector<std::int32_t> back;
    for (const StoredOffer* o = index.Oldest(); o; o = index.Newer(*o)) {
        // Inserted at the front, so the walk from the oldest ends up in the same order as the one
        // from the newest.
        back.insert(back.begin(), o->offer.mUniqueId);
    }
    EXPECT_EQ(ids, back) << "both directions agree";
    return ids;
}

class OfferIndexTest : public testing::Test {
protected:
    OfferIndexTest() {
        for (std::int32_t k = 0; k < 3; ++k) {
            // Gives slots 0, 1 and 2 the ids 100, 101 and 102 and the stamps 1000, 1001 and 1002.
            // Slot 1 belongs to seller 8, the others to seller 7.
            mIndex.Add(Offer(mIndex.FreeSlot(), 100 + k, k == 1 ? 8 : 7, 1000 + k));
        }
    }
    // Works only for the three offers of the constructor while they are in the index, since it
    // derives the id from the slot: slot 2 means id 102. For anything else Find gives null, which
    // must not be dereferenced.
    const StoredOffer& At(std::int32_t slot) { return *mIndex.Find(slot, 100 + slot); }

    OfferIndex mIndex;
};

TEST_F(OfferIndexTest, FindsAnOfferOnlyByItsSlotAndUniqueId) {
    EXPECT_EQ(mIndex.Find(1, 101)->offer.mUpdateTime, 1001);
    // The slot is taken, but by id 101.
    EXPECT_EQ(mIndex.Find(1, 100), nullptr);
    EXPECT_EQ(mIndex.Find(-1, 100), nullptr);
    EXPECT_EQ(mIndex.Find(3, 103), nullptr);
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{102, 101, 100}));
    EXPECT_EQ(mIndex.OffersOf(7).size(), 2U);
    EXPECT_EQ(mIndex.OffersOf(8).front()->offer.mUniqueId, 101);
    EXPECT_TRUE(mIndex.OffersOf(9).empty());
}

TEST_F(OfferIndexTest, ARenewedOfferBecomesTheNewest) {
    mIndex.Renew(At(0), 2000, 50);
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{100, 102, 101}));
    EXPECT_EQ(mIndex.Newest()->changedAt, 50);
    // The offer is already at the head, a case of its own when it is taken out of the order and
    // put back.
    mIndex.Renew(At(0), 2001, 51);
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{100, 102, 101})) << "the newest renewed stays";
}

TEST_F(OfferIndexTest, RemovingFreesTheSlotAndTheSmallestFreeSlotIsTakenFirst) {
    mIndex.Remove(At(1));
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{102, 100}));
    EXPECT_TRUE(mIndex.OffersOf(8).empty());
    mIndex.Remove(At(0));
    EXPECT_EQ(mIndex.FreeSlot(), 0);
    mIndex.Add(Offer(0, 200, 7, 3000));
    // Slot 0 is taken again and slot 2 is still in use, so the gap at 1 is the smallest free one.
    EXPECT_EQ(mIndex.FreeSlot(), 1);
    mIndex.Remove(At(2));
    EXPECT_EQ(mIndex.FreeSlot(), 1) << "the table ends at its last offer";
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{200}));
    EXPECT_EQ(mIndex.Size(), 1U);
}

TEST_F(OfferIndexTest, AnOfferLoadedAtAHigherSlotLeavesTheSlotsBelowFree) {
    OfferIndex loaded;
    // Slots 0 to 2 are empty below it, as happens when offers with lower slots were removed before
    // a restart.
    loaded.Add(Offer(3, 1, 7, 10));
    EXPECT_EQ(loaded.FreeSlot(), 0);
    loaded.Add(Offer(0, 2, 7, 11));
    EXPECT_EQ(loaded.FreeSlot(), 1);
    EXPECT_EQ(NewestFirst(loaded), (std::vector{2, 1}));
}

TEST_F(OfferIndexTest, AChangeReplacesTheAccountButItsTextsAndKeepsTheRest) {
    protocol::messages::MarketOffer account;
    account.mInfo = "changed";
    account.mPrice = 5;
    account.mUniqueId = 999;
    account.mUserId = 999;
    mIndex.ChangeAccount(At(1), account);
    // Found under id 101, so the 999 in the account replaced neither the id nor, as checked below,
    // the seller.
    const StoredOffer& changed = At(1);
    EXPECT_EQ(changed.offer.mInfo, "") << "the texts stay in the database";
    EXPECT_EQ(changed.offer.mPrice, 5);
    EXPECT_EQ(changed.offer.mUserId, 8);
    EXPECT_EQ(changed.offer.mUpdateTime, 1001);
}

/// Offers of `seller` changed at `since` or later, counted one by one.
std::int32_t CountedOneByOne(const OfferIndex& index, std::int32_t seller, std::int32_t since) {
    std::int32_t count = 0;
    for (const StoredOffer* offer : index.OffersOf(seller)) {
        // An offer changed exactly at `since` counts.
        count += offer->changedAt >= since ? 1 : 0;
    }
    return count;
}

TEST(OfferIndexCountTest, EachSellersCountOfOffersChangedSinceFollowsEveryChangeAndMoment) {
    OfferIndex index;
    std::int32_t stamp = 0;
    const auto add = [&](std::int32_t seller, std::int32_t changedAt) {
        // The stamp doubles as the unique id, so both are new for each offer added.
        ++stamp;
        StoredOffer offer = Offer(index.FreeSlot(), stamp, seller, stamp);
        offer.changedAt = changedAt;
        return &index.Add(offer);
    };
    // The moments asked move forward and back, past every offer and before all of them.
    const std::vector<std::int32_t> moments{0, 15, 25, 12, 40, 26, 5, 100, 20, 0};
    // Asks for all moments in their given order, as the answer to one must not depend on which
    // moment was asked before. Seller 9 has no offers and must get 0 throughout.
    const auto expectCounts = [&](const std::string& after) {
        for (const std::int32_t since : moments) {
            for (const std::int32_t seller : {7, 8, 9}) {
                EXPECT_EQ(index.OffersChangedSince(seller, since),
                          CountedOneByOne(index, seller, since))
                    << "seller " << seller << " since " << since << " after " << after;
            }
        }
    };
    // The steps build on each other: each changes the index the one before left behind, so their
    // order matters.
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"listings",
         [&] {
             for (const std::int32_t at : {10, 10, 20, 30}) {
                 // Seller 7 gets the changes at 10, 10 and 30, seller 8 the one at 20. Two at the
                 // same moment have to enter and leave a count together.
                 add(at == 20 ? 8 : 7, at);
             }
         }},
        {"a listing while few are counted",
         [&] {
             // The result is not needed. The call makes 35 the moment last asked, so the listing
             // after it meets an index in that state; later steps do the same with other moments.
             index.OffersChangedSince(7, 35);
             add(8, 35);
         }},
        {"a bump of the oldest, counted or not",
         [&] {
             index.OffersChangedSince(7, 15);
             // Changed at 10, the oldest is outside the count since 15, and the bump to 40 brings
             // it in.
             index.Renew(*index.Oldest(), ++stamp, 40);
         }},
        {"the removal of the oldest counted",
         [&] {
             index.OffersChangedSince(7, 20);
             const StoredOffer* oldestCounted = index.Newest();
             // Goes back from the newest while the next older offer was still changed at 20 or
             // later, and so stops at the one from 20, right on the edge of the count.
             while (index.Older(*oldestCounted) && index.Older(*oldestCounted)->changedAt >= 20) {
                 oldestCounted = index.Older(*oldestCounted);
             }
             index.Remove(*oldestCounted);
         }},
        {"the removal of one not counted",
         [&] {
             index.OffersChangedSince(7, 20);
             // This one was changed at 10, before the 20 just asked, so its removal must leave the
             // count as it is.
             index.Remove(*index.Oldest());
         }},
        {"a bump of the newest", [&] { index.Renew(*index.Newest(), ++stamp, 41); }},
        {"an offer placed back at its old stamp",
         [&] {
             // A copy, because the offer is added again after its entry in the index has been
             // removed.
             const StoredOffer removed = *index.Oldest();
             index.Remove(removed);
             index.OffersChangedSince(7, 0);
             // Its stamp is lower than those of the offers left, so it belongs at the old end of
             // the order and not at the head.
             index.Add(removed);
         }},
        {"every offer gone",
         [&] {
             // Oldest gives null once the index is empty, which ends the loop; every count must
             // then be 0.
             while (index.Oldest()) {
                 index.Remove(*index.Oldest());
             }
         }},
    };
    for (const auto& step : steps) {
        step.change();
        // Compares 10 moments for 3 sellers after each step, and the step's name in the message
        // tells which change broke the count.
        expectCounts(step.name);
    }
}

} // namespace
