// A minimum as the player types it, and the minimums as they are kept: what reads, what counts
// as none, and a kept text with bad entries among good ones.
#include "planner/optimizer/GoalMinimumText.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// A text and the number it should read as; std::nullopt means the text sets no minimum.
struct TypedCase {
    const char* name;
    const char* mText;
    std::optional<double> mMinimum;
};

// A minimum has to be finite and above zero: "1e999" is too large for a double, and "0" counts as
// none. One percent sign may stand at either end, but not at both.
const TypedCase kTypedCases[] = {
    {"AWholeNumber", "50", 50.0},
    {"WithItsUnitAndSpaces", "  12.5 % ", 12.5},
    {"ADecimalComma", "7,25", 7.25},
    {"AnExponent", "1e3", 1000.0},
    {"Empty", "", std::nullopt},
    {"OnlyTheUnit", "%", std::nullopt},
    {"Zero", "0", std::nullopt},
    {"Negative", "-5", std::nullopt},
    {"NotANumber", "lots", std::nullopt},
    {"Infinite", "1e999", std::nullopt},
    {"TwoNumbers", "5 6", std::nullopt},
    {"TheUnitFirst", "%12,5", 12.5},
    {"WithANoBreakSpace", "12,5\u00a0%", 12.5},
    {"TwoUnits", "%5%", std::nullopt},
};

class TypedMinimum : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedMinimum, ReadsAsTheFieldSays) {
    const std::optional<double> read = ReadTypedMinimum(QString::fromUtf8(GetParam().mText));
    // Has to be an ASSERT: going on after a mismatch could dereference an empty optional below.
    ASSERT_EQ(read.has_value(), GetParam().mMinimum.has_value());
    if (read) {
        EXPECT_DOUBLE_EQ(*read, *GetParam().mMinimum);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedMinimum, testing::ValuesIn(kTypedCases), CaseName());

TEST(KeptMinimums, ComeBackAsTheyWereAndABadEntryIsLeftOut) {
    // Values are compared exactly further down, so the kept text must carry enough digits to give
    // back 0.1 and 123456.789 as the same doubles.
    const std::vector<GoalMinimum> minimums{{27, 12.5}, {9, 0.1}, {1, 123456.789}};
    const std::vector<GoalMinimum> back = ReadKeptMinimums(KeptMinimumsText(minimums));
    ASSERT_EQ(back.size(), minimums.size());
    for (std::size_t k = 0; k < minimums.size(); ++k) {
        EXPECT_EQ(back[k].mProperty, minimums[k].mProperty);
        EXPECT_EQ(back[k].mValue, minimums[k].mValue);
    }
    EXPECT_TRUE(KeptMinimumsText({}).isEmpty());

    // Entries are split by semicolons and each must be property:value. Dropped in turn are a
    // property that is no number, a value that is no number, a negative value, a missing value, an
    // empty entry and one with three fields, which leaves 28:40.
    const std::vector<GoalMinimum> read =
        ReadKeptMinimums(QStringLiteral("x:1;27:abc;12:-3;9;;17:2:3;28:40"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].mProperty, 28);
    EXPECT_EQ(read[0].mValue, 40.0);
}

} // namespace
