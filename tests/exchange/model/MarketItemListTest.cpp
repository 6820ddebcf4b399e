#include "exchange/model/MarketItemList.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Record = MarketItemList::Record;

Record NewRecord(qint32 uniqueId) {
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = uniqueId;
    return record;
}

/// The unique ids head to tail, checked against the tail-to-head links on the way.
std::vector<qint32> Order(const MarketItemList& list) {
    std::vector<qint32> forward;
    for (const MarketItem* record = list.First(); record; record = record->mNext) {
        forward.push_back(record->mUniqueId);
    }
    std::vector<qint32> backward;
    for (const MarketItem* record = list.Last(); record; record = record->mPrev) {
        // Inserting at the front turns the tail-to-head walk round, so both vectors compare in
        // head-to-tail order.
        backward.insert(backward.begin(), record->mUniqueId);
    }
    EXPECT_EQ(forward, backward) << "both link directions agree";
    EXPECT_EQ(forward.size(), list.Size());
    return forward;
}

/// Records 1, 2, 3 from the head.
void FillOneTwoThree(MarketItemList& list) {
    // Each push becomes the new head, so the ids go in backwards: 3, then 2 3, then 1 2 3.
    for (qint32 id : {3, 2, 1}) {
        list.PushFront(NewRecord(id));
    }
}

// Gives null for an id the list lacks. The shared pointer from Find ends here, so the result is
// good only while the list or another owner holds the record.
MarketItem* At(const MarketItemList& list, qint32 uniqueId) {
    return list.Find(uniqueId).get();
}

TEST(MarketItemList, FindsByUniqueIdFromTheHeadAndNeverForMinusOne) {
    MarketItemList list;
    FillOneTwoThree(list);
    EXPECT_EQ(Order(list), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(list.Find(2)->mUniqueId, 2);
    EXPECT_EQ(list.Find(9), nullptr);
    list.Find(2)->mUniqueId = -1;
    EXPECT_EQ(list.Find(-1), nullptr);
    EXPECT_EQ(list.Find(2), nullptr) << "not by the id it had";
}

TEST(MarketItemList, TellsWhichOfTwoRecordsStandsFirst) {
    MarketItemList list;
    FillOneTwoThree(list);
    EXPECT_TRUE(list.IsBefore(At(list, 1), At(list, 3)));
    EXPECT_FALSE(list.IsBefore(At(list, 3), At(list, 1)));
    EXPECT_FALSE(list.IsBefore(At(list, 2), At(list, 2)));
    EXPECT_FALSE(list.IsBefore(NewRecord(4).get(), At(list, 1)));
}

TEST(MarketItemList, MovesARecordItHoldsInsteadOfHoldingItTwice) {
    struct Case {
        const char* name;
        std::function<void(MarketItemList&)> change;
        std::vector<qint32> order;
    };
    const Case cases[] = {
        {"the tail to the head", [](MarketItemList& l) { l.PushFront(l.Find(3)); }, {3, 1, 2}},
        {"the head after the tail",
         [](MarketItemList& l) { l.InsertAfter(At(l, 3), l.Find(1)); },
         {2, 3, 1}},
        {"a record after itself",
         [](MarketItemList& l) { l.InsertAfter(At(l, 2), l.Find(2)); },
         {1, 2, 3}},
        {"a new record in the middle",
         [](MarketItemList& l) { l.InsertAfter(At(l, 1), NewRecord(7)); },
         {1, 7, 2, 3}},
        {"after a record it does not hold",
         [](MarketItemList& l) { l.InsertAfter(NewRecord(8).get(), NewRecord(7)); },
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketItemList list;
        FillOneTwoThree(list);
        c.change(list);
        EXPECT_EQ(Order(list), c.order);
    }
}

TEST(MarketItemList, TakingRecordsOutDestroysTheirTilesAndForgetsTheirIds) {
    MarketItemList list;
    FillOneTwoThree(list);
    QPointer<QObject> tile = new QObject();
    At(list, 2)->mGui = tile;
    const Record middle = list.Find(2);
    std::vector<qint32> told;
    list.mOnRemove = [&told](MarketItem& record) {
        EXPECT_TRUE(record.mGui) << "told before its tile goes";
        told.push_back(record.mUniqueId);
    };
    list.Remove(middle.get());
    EXPECT_EQ(told, std::vector<qint32>{2});
    list.mOnRemove = nullptr;
    EXPECT_TRUE(tile.isNull());
    EXPECT_EQ(middle->mUniqueId, -1);
    EXPECT_EQ(middle->mNext, nullptr);
    EXPECT_EQ(Order(list), (std::vector<qint32>{1, 3}));

    list.CutAfter(At(list, 1));
    EXPECT_EQ(Order(list), (std::vector<qint32>{1}));
    EXPECT_EQ(list.Last(), list.First());
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Last(), nullptr);
}

} // namespace
