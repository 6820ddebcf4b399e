#include "server/exchange/OfferIndex.h"

#include <gtest/gtest.h>

namespace {

using server::OfferIndex;
using server::StoredOffer;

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
        back.insert(back.begin(), o->offer.mUniqueId);
    }
    EXPECT_EQ(ids, back) << "both directions agree";
    return ids;
}

class OfferIndexTest : public testing::Test {
protected:
    OfferIndexTest() {
        for (std::int32_t k = 0; k < 3; ++k) {
            mIndex.Add(Offer(mIndex.FreeSlot(), 100 + k, k == 1 ? 8 : 7, 1000 + k));
        }
    }
    const StoredOffer& At(std::int32_t slot) { return *mIndex.Find(slot, 100 + slot); }

    OfferIndex mIndex;
};

TEST_F(OfferIndexTest, FindsAnOfferOnlyByItsSlotAndUniqueId) {
    EXPECT_EQ(mIndex.Find(1, 101)->offer.mUpdateTime, 1001);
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
    EXPECT_EQ(mIndex.FreeSlot(), 1);
    mIndex.Remove(At(2));
    EXPECT_EQ(mIndex.FreeSlot(), 1) << "the table ends at its last offer";
    EXPECT_EQ(NewestFirst(mIndex), (std::vector{200}));
    EXPECT_EQ(mIndex.Size(), 1U);
}

TEST_F(OfferIndexTest, AnOfferLoadedAtAHigherSlotLeavesTheSlotsBelowFree) {
    OfferIndex loaded;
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
    const StoredOffer& changed = At(1);
    EXPECT_EQ(changed.offer.mInfo, "") << "the texts stay in the database";
    EXPECT_EQ(changed.offer.mPrice, 5);
    EXPECT_EQ(changed.offer.mUserId, 8);
    EXPECT_EQ(changed.offer.mUpdateTime, 1001);
}

} // namespace
