// The rules every planner shares, without a widget: the filter list as the panel builds it, and
// the totals table with the order its rows are shown in.
#include "planner/model/Filter.h"
#include "planner/model/PropertyText.h"
#include "planner/model/Totals.h"

#include <gtest/gtest.h>

namespace {

std::vector<float> Weights(const Filter& filter) {
    std::vector<float> weights;
    for (const FilterEntry& entry : filter.mEntries) {
        weights.push_back(entry.mImportance);
    }
    return weights;
}

TEST(Filter, EntriesStartAtFullWeightAndStepDownATenthToTheLast) {
    Filter filter;
    for (int property = 0; property < 12; ++property) {
        EXPECT_TRUE(filter.Add(property));
    }
    const std::vector<float> weights = Weights(filter);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The step reaches 0.1 at the tenth entry (i = 9). Without the floor, i = 10 would give
        // 0.0 and i = 11 would give -0.1, so both stay at 0.1.
        EXPECT_FLOAT_EQ(weights[i], std::max(1.0f - 0.1f * static_cast<float>(i), 0.1f)) << i;
    }
}

TEST(Filter, NoneOutOfRangeAndRepeatedPropertiesAreRefused) {
    Filter filter;
    ASSERT_TRUE(filter.Add(12));
    // 12 is refused only because it is already listed, 97 because it stands for none, and -1 and
    // 106 because they lie outside the range. The size check below shows that a refused call
    // leaves no entry behind.
    for (int property : {97, -1, 106, 12}) {
        EXPECT_FALSE(filter.Add(property)) << property;
    }
    EXPECT_EQ(filter.mEntries.size(), 1u);
}

TEST(Filter, SortingByWeightIsTheRankingsExchangeSort) {
    Filter filter;
    filter.mEntries = {{1, 0.2f}, {2, 0.5f}, {3, 0.5f}};
    filter.SortByWeight();
    // 2,5,5 ranks as b,c,a: equal weights need not keep their order.
    EXPECT_EQ(filter.mEntries[0].mType, 2);
    EXPECT_EQ(filter.mEntries[1].mType, 3);
    EXPECT_EQ(filter.mEntries[2].mType, 1);
}

TEST(Filter, ABonusCountsForItsOwnEntryOrTheEntriesItIsArmyWideFor) {
    Filter filter;
    filter.mEntries = {{13, 0.8f}, {27, 1.0f}};
    // EntryFor returns the first entry in list order that the bonus serves, not the closest match:
    // with the army switch on, 27 serves the entry for 13, which comes before its own.
    EXPECT_FLOAT_EQ(filter.EntryFor(27)->mImportance, 0.8f) << "army attack serves ranged first";
    EXPECT_EQ(filter.EntryFor(14), nullptr);
    filter.mSwitches.mArmyProperties = false;
    EXPECT_FLOAT_EQ(filter.EntryFor(27)->mImportance, 1.0f);
    EXPECT_FLOAT_EQ(filter.Score([](int p) { return p == 27 ? 10.0f : 0.0f; }), 10.0f);
    filter.mSwitches.mArmyProperties = true;
    // Unlike EntryFor, Score adds up over the entries: 27 now counts for both, 10 * 0.8 + 10 * 1.0
    // = 18. With the switch off, the entry for 13 got 0 and the sum was 10.
    EXPECT_FLOAT_EQ(filter.Score([](int p) { return p == 27 ? 10.0f : 0.0f; }), 18.0f);
}

TEST(Totals, RowsAboveZeroShowLargestFirstAndNoneNever) {
    Totals totals;
    totals.Add({{1, 5}, {2, 3}, {3, 5}, {4, -2}, {97, 50}, {106, 9}, {-1, 9}});
    EXPECT_EQ(totals.ShownOrder(), (std::vector<int>{1, 3, 2}))
        << "the first of equal maxima stands first";
    // Reading a property that is out of range gives 0, just as adding to it is ignored.
    EXPECT_FLOAT_EQ(totals.Value(106), 0);
    totals.Clear();
    EXPECT_TRUE(totals.ShownOrder().empty());
}

TEST(PropertyText, FlatPropertiesHaveNoUnit) {
    EXPECT_EQ(FormatPropertyValue(12, 12.5f), QStringLiteral("12.5%"));
    EXPECT_EQ(FormatPropertyValue(77, 3740.0f), QStringLiteral("3740"));
    EXPECT_EQ(PropertyUnit(106), QString());
}

} // namespace
