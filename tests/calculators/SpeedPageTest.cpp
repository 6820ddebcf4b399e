// The speed-up and energy calculator as the player uses it: counts of items in a tab and the
// total they are worth, negative counts, resets, totals past 32 bits and the tabs.
#include "CalculatorsAppFixture.h"
#include "CaseName.h"

#include <QLineEdit>

namespace {

using table_cases::PrintTo;

// Rows of the shipped general tab by what an item is worth.
constexpr int kOneMinute = 0;
// These constants are places in the block's element list, not minutes, so a row added to or moved
// within the general tab shifts them.
constexpr int kFiveMinutes = 1;
constexpr int kFifteenMinutes = 3;
constexpr int kOneHour = 5;
constexpr int kOneDay = 9;
constexpr int kSevenDays = 11;
// Rows of the energy tab: 10, 20, 50, 100 and 500 energy.
constexpr int kTenEnergy = 0;
constexpr int kFiftyEnergy = 2;

// The base constructor runs first, so the app is booted and has processed one round of input
// before this page is selected. Tests can then reach the blocks through Speed() without building
// anything themselves.
class SpeedPageTest : public CalculatorsAppTest {
protected:
    SpeedPageTest() { Speed().SelectFromGui(Shown()); }
    // General and energy are found by position, first and last in mCalculators, so a block
    // appended after the energy one would break Energy().
    static SpeedCalculator& General() { return *Speed().mCalculators.front(); }
    static SpeedCalculator& Energy() { return *Speed().mCalculators.back(); }
    // On a row, mTimeSum is the field the player types the count into; on a block, the member of
    // the same name shows the total.
    static QLineEdit& Count(SpeedCalculator& block, int row) {
        return *block.mElements[static_cast<std::size_t>(row)]->mTimeSum;
    }
};

// The typed pairs are a row and the text put into it, in that order. With energy set, the case
// runs on the energy block and the total is a plain number instead of a time.
struct TotalCase {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    const char* total;
    bool energy;
};

// The fixture base already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SpeedTotalTest : public SpeedPageTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(SpeedTotalTest, ShowsWhatTheItemsAreWorth) {
    SpeedCalculator& block = GetParam().energy ? Energy() : General();
    for (const auto& [row, text] : GetParam().typed) {
        Count(block, row).setText(QString::fromUtf8(text));
    }
    EXPECT_EQ(block.mTimeSum->text(), QString::fromUtf8(GetParam().total));
}

// DaysHoursMinutes is 90 * 60 + 30 * 5 = 5550 minutes, which is 3 days, 20 hours and 30 minutes.
// AllOfEveryRow gives 8 * 2147483647 days plus 2147483647 minutes; the minutes make 1491308 days
// and 127 minutes, hence 17181360484 days, 2 hours and 7 minutes.
INSTANTIATE_TEST_SUITE_P(
    Counts, SpeedTotalTest,
    ::testing::Values(
        TotalCase{"ThreeHours", {{kOneHour, "3"}}, "03h 00m 00s", false},
        TotalCase{"ADay", {{kOneDay, "1"}}, "01d 00h 00m", false},
        TotalCase{"FiveMinutes", {{kOneMinute, "5"}}, "05m 00s", false},
        TotalCase{
            "DaysHoursMinutes", {{kOneHour, "90"}, {kFiveMinutes, "30"}}, "03d 20h 30m", false},
        TotalCase{"NothingIsEmpty", {{kOneHour, "0"}}, "", false},
        TotalCase{"AnUnreadableCountIsNothing",
                  {{kOneHour, "lots"}, {kOneMinute, "2"}},
                  "02m 00s",
                  false},
        TotalCase{"FarBeyond32Bits", {{kSevenDays, "2147483647"}}, "15032385529d 00h 00m", false},
        TotalCase{"AllOfEveryRow",
                  {{kSevenDays, "2147483647"}, {kOneDay, "2147483647"}, {kOneMinute, "2147483647"}},
                  "17181360484d 02h 07m",
                  false},
        TotalCase{"Energy", {{kTenEnergy, "2"}, {kFiftyEnergy, "1"}}, "70", true},
        TotalCase{"NoEnergy", {{kTenEnergy, "0"}}, "", true}),
    CaseName());

// The field itself is rewritten without the sign, and the total follows the rewritten count: 3 *
// 15 = 45 minutes.
TEST_F(SpeedPageTest, ANegativeCountIsMadePositiveAndCounted) {
    Count(General(), kFifteenMinutes).setText(QStringLiteral("-3"));
    EXPECT_EQ(Count(General(), kFifteenMinutes).text(), QStringLiteral("3"));
    EXPECT_EQ(General().mTimeSum->text(), QStringLiteral("45m 00s"));
}

// The typed text is kept so the player can correct it, while the row adds nothing, which leaves
// the total empty just as a zero count does.
TEST_F(SpeedPageTest, AnUnreadableCountStaysInItsField) {
    Count(General(), kOneHour).setText(QStringLiteral("3x"));
    EXPECT_EQ(Count(General(), kOneHour).text(), QStringLiteral("3x"));
    EXPECT_EQ(General().mTimeSum->text(), QString());
}

// A reset writes 0 into the count instead of clearing the field. The energy total of 3 * 10 shows
// that the other block was not touched.
TEST_F(SpeedPageTest, AResetEmptiesItsBlockOnly) {
    Count(General(), kOneHour).setText(QStringLiteral("3"));
    Count(Energy(), kTenEnergy).setText(QStringLiteral("3"));
    General().OnReset();
    EXPECT_EQ(Count(General(), kOneHour).text(), QStringLiteral("0"));
    EXPECT_EQ(General().mTimeSum->text(), QString());
    EXPECT_EQ(Energy().mTimeSum->text(), QStringLiteral("30"));
}

TEST_F(SpeedPageTest, ATabShowsItsOwnBlockAlone) {
    auto shown = [](const GuiCalcTabHelper& tab) {
        return engine::IsShownInScene(tab.mTabContent);
    };
    // With a single tab, front and back would be the same one and the loop below would check
    // nothing.
    ASSERT_GE(Speed().mTabs.size(), 2u);
    EXPECT_TRUE(shown(*Speed().mTabs.front()));
    Speed().mTabs.back()->mToggle->click();
    // The bound is written k + 1 < size to leave out the last tab, the one just clicked, without
    // subtracting from an unsigned size.
    for (std::size_t k = 0; k + 1 < Speed().mTabs.size(); ++k) {
        EXPECT_FALSE(shown(*Speed().mTabs[k])) << k;
    }
    EXPECT_TRUE(shown(*Speed().mTabs.back()));
}

} // namespace
