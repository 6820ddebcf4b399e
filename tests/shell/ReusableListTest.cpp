// The pooled lists: positions, reuse without creating, and what each list does with its objects.
#include "shell/ReusableList.h"

#include "shell/ReusableStaticList.h"

#include <gtest/gtest.h>

namespace {

/// Counts its instances and its Clear calls.
class Pooled : public ReusableObjectSecondHand {
public:
    // Instances are counted, so a test can tell a reused object from a newly created one.
    Pooled() { ++sCreated; }
    void Clear() override { ++mClears; }
    static inline int sCreated = 0;
    int mClears = 0;
};

/// The same through the interface.
class Interfaced : public IReusableObject {
public:
    std::int32_t IdInArray() const override { return mId; }
    void SetIdInArray(std::int32_t id) override { mId = id; }
    void Clear() override { ++mClears; }
    std::int32_t mId = -1;
    int mClears = 0;
};

class PooledListTest : public testing::Test {
protected:
    // The counter is static and outlives a test, so it goes back to zero before each one;
    // otherwise the exact counts below would depend on which tests ran earlier.
    PooledListTest() { Pooled::sCreated = 0; }
};

TEST_F(PooledListTest, ACompactListMovesTheLastIntoARemovedPlaceAndReusesTheRemoved) {
    ReusableList<Pooled> list;
    Pooled& a = list.GetFree();
    Pooled& b = list.GetFree();
    Pooled& c = list.GetFree();
    EXPECT_EQ(a.mIdInArray, 0);
    EXPECT_EQ(b.mIdInArray, 1);
    EXPECT_EQ(c.mIdInArray, 2);
    // Position 0 falls free while three objects are in use. The last one, c, moves from 2 to 0, a
    // takes position 2 just behind the two still in use, and both position fields are updated to
    // match.
    list.Remove(a);
    EXPECT_EQ(a.mClears, 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], &c);
    EXPECT_EQ(c.mIdInArray, 0);
    EXPECT_EQ(list[2], &a);
    EXPECT_EQ(a.mIdInArray, 2);
    // The next free object is the one at index Count(), here 2, which is where the removal put a.
    EXPECT_EQ(&list.GetFree(), &a) << "reused";
    EXPECT_EQ(Pooled::sCreated, 3) << "without creating";
    EXPECT_EQ(a.mClears, 1) << "nor clearing again";
}

TEST_F(PooledListTest, RemovingTheLastOfACompactListOnlyLowersTheCount) {
    ReusableList<Pooled> list;
    Pooled& a = list.GetFree();
    Pooled& b = list.GetFree();
    // Here b is already the last in use, so nothing trades places. It stays readable at index 1
    // although the count is now 1: an owning list still answers for positions between Count() and
    // Capacity().
    list.Remove(b);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[1], &b);
    EXPECT_EQ(list.Last(), &a);
}

TEST_F(PooledListTest, ResetKeepsTheObjectsAndClearDropsThem) {
    ReusableList<Pooled> list;
    EXPECT_EQ(list.Last(), nullptr);
    Pooled& a = list.GetFree();
    // The second object only makes the capacity 2, so the checks after Reset can tell kept objects
    // from objects in use.
    list.GetFree();
    list.Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(a.mClears, 1);
    EXPECT_EQ(&list.GetFree(), &a) << "the first kept object";
    // The list lets go of its objects here, so the reference `a` is not used again. The next
    // GetFree has nothing to reuse and creates the third instance.
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
    list.GetFree();
    EXPECT_EQ(Pooled::sCreated, 3) << "a new one after Clear";
}

TEST_F(PooledListTest, AnInterfaceListBehavesTheSame) {
    IReusableList<Interfaced> list;
    Interfaced& a = list.GetFree();
    Interfaced& b = list.GetFree();
    list.Remove(a);
    EXPECT_EQ(b.IdInArray(), 0);
    EXPECT_EQ(a.IdInArray(), 1);
    EXPECT_EQ(a.mClears, 1);
    EXPECT_EQ(list.Last(), &b);
}

TEST_F(PooledListTest, ASecondHandListRefersToObjectsItNeverClears) {
    // The owner is declared before the second-hand list and so is destroyed after it, which keeps
    // the objects alive as long as the list refers to them. The second list keeps positions in
    // mIdInSecondArray, a field of its own, so one object can stand in both lists.
    ReusableList<Pooled> owner;
    Pooled& a = owner.GetFree();
    Pooled& b = owner.GetFree();
    Pooled& c = owner.GetFree();
    ReusableListSecondHand<Pooled> list;
    list.Add(a);
    list.Add(b);
    list.Add(c);
    list.Remove(a);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], &c);
    EXPECT_EQ(c.mIdInSecondArray, 0);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[7], nullptr) << "past the end";
    EXPECT_EQ(a.mIdInSecondArray, 0) << "the removed object's field stays";
    // The stale field of a still says 0. The removal has to compare the object found at that
    // position with a, or it would throw out c.
    list.Remove(a);
    EXPECT_EQ(list.Count(), 2) << "a's old place now holds c: nothing to remove";

    // Position 1 held b, which a now replaces while the count stays 2. Position 2 equals the count
    // and is therefore refused.
    list.Set(a, 1);
    EXPECT_EQ(list[1], &a);
    list.Set(b, 2);
    EXPECT_EQ(list[2], nullptr) << "only positions in use are set";

    std::vector<const Pooled*> seen;
    // The callback receives the objects in position order, c at 0 and then a at 1, before the list
    // forgets them.
    list.Reset([&](Pooled& object) { seen.push_back(&object); });
    EXPECT_EQ(seen, (std::vector<const Pooled*>{&c, &a}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(a.mClears + b.mClears + c.mClears, 0);
    list.Add(b);
    EXPECT_EQ(b.mIdInSecondArray, 0);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST_F(PooledListTest, AStaticListKeepsPositionsAndHandsOutRemovedOnesFirst) {
    ReusableStaticList<Pooled> list;
    Pooled& a = list.GetFree();
    Pooled& b = list.GetFree();
    Pooled& c = list.GetFree();
    EXPECT_TRUE(b.mIsUsed);
    list.Remove(b);
    EXPECT_FALSE(b.mIsUsed);
    EXPECT_EQ(b.mClears, 1);
    EXPECT_EQ(list[1], &b) << "it keeps its place";
    EXPECT_EQ(&list.GetFree(), &b);
    EXPECT_EQ(b.mIdInArray, 1);
    EXPECT_EQ(Pooled::sCreated, 3);
    EXPECT_EQ(list[3], nullptr);

    // With c removed beforehand, Reset meets both kinds: a is in use and gets its first Clear,
    // while c keeps the one from its removal.
    list.Remove(c);
    list.Reset();
    EXPECT_EQ(a.mClears, 1) << "only the objects in use are cleared";
    EXPECT_EQ(c.mClears, 1);
    EXPECT_EQ(&list.GetFree(), &a) << "after Reset every object is free, the first on top";
    EXPECT_EQ(&list.GetFree(), &b);
    EXPECT_EQ(&list.GetFree(), &c);
    EXPECT_EQ(Pooled::sCreated, 3);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
}

TEST_F(PooledListTest, AStaticSecondHandListFillsAnEmptiedPositionFirst) {
    Pooled a, b, c, d;
    ReusableStaticListSecondHand<Pooled> list;
    list.Add(a);
    list.Add(b);
    list.Add(c);
    list.Remove(b);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[5], nullptr);
    // The position b left, 1, is filled before the list grows to position 3.
    list.Add(d);
    EXPECT_EQ(list[1], &d);
    EXPECT_EQ(d.mIdInSecondArray, 1);
    // The field of b still says 1, but d stands there now. If this removal freed position 1 again,
    // the next Add would put b there and push d out; instead b is appended at 3.
    list.Remove(b);
    list.Add(b);
    EXPECT_EQ(b.mIdInSecondArray, 3) << "b was no longer there: no position was freed twice";

    std::vector<const Pooled*> seen;
    // The order is by position, not by time of adding: d comes second because it took over
    // position 1.
    list.Clear([&](Pooled& object) { seen.push_back(&object); });
    EXPECT_EQ(seen, (std::vector<const Pooled*>{&a, &d, &c, &b}));
    EXPECT_EQ(list.Capacity(), 0);
}

} // namespace
