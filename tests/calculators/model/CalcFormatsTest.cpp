// The calculators' time and number forms, what typed counts and boosts read as, and troop sums
// that reach the 64-bit limit.
#include "calculators/model/CalcFormats.h"

#include "CaseName.h"
#include "calculators/model/TroopValues.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using table_cases::PrintTo;
using namespace CalcFormats;

// 9223372036854775807, the value at which one more step would overflow a qint64.
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

// One row shape for the forms that turn a number into text; the aliases below name what the number
// means in each table, seconds, a plain value or minutes.
template <class Input> struct FormCase {
    const char* name;
    Input input;
    const char* text;
};

using TimeCase = FormCase<qint64>;
class TrainingTimeTest : public ::testing::TestWithParam<TimeCase> {};

// Up to 2147483647 seconds the time is exact. Beyond that only a day count is shown, with > in
// front to say that the real time is longer.
TEST_P(TrainingTimeTest, ShowsClockDaysOrMoreThanSoManyDays) {
    EXPECT_EQ(TrainingTime(GetParam().input), QString::fromUtf8(GetParam().text));
}

// 3661 seconds are 1 hour, 1 minute and 1 second; after 100 days only hours and minutes still fit
// in the three units, so the second is dropped. 2147483647 seconds are 24855 days and 11647
// seconds, shown as 03h 14m, and one second more switches to the form with >.
INSTANTIATE_TEST_SUITE_P(
    Seconds, TrainingTimeTest,
    ::testing::Values(TimeCase{"Zero", 0, "00s"}, TimeCase{"UnderAMinute", 59, "59s"},
                      TimeCase{"JustUnderADay", 86399, "23h 59m 59s"},
                      TimeCase{"ADay", 86400, "01d 00h 00m"},
                      TimeCase{"HundredsOfDays", 100 * 86400 + 3661, "100d 01h 01m"},
                      TimeCase{"TheLongestExact", 2147483647, "24855d 03h 14m"},
                      TimeCase{"OneSecondMore", 2147483648LL, ">24855d"},
                      TimeCase{"ThreeBillion", 3000000000LL, ">34722d"},
                      TimeCase{"TheLargest", kLargest, ">106751412191790d"}),
    CaseName());

using ValueCase = FormCase<qint64>;
class CompactValueTest : public ::testing::TestWithParam<ValueCase> {};

// Zero and negative values give an empty text, so a sum of nothing leaves its label blank. The
// locale is passed in, which keeps the result independent of the default locale of the machine.
TEST_P(CompactValueTest, ShowsNothingForZeroElseTheShortCount) {
    EXPECT_EQ(CompactValue(GetParam().input, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8(GetParam().text));
}

// Billions are the largest unit, so the largest value keeps ten digits before its B. It is about
// 9223372036.85 billions and shows 9223372036, so the fraction is cut there, not rounded up.
INSTANTIATE_TEST_SUITE_P(Values, CompactValueTest,
                         ::testing::Values(ValueCase{"Negative", -5, ""}, ValueCase{"Zero", 0, ""},
                                           ValueCase{"One", 1, "1"},
                                           ValueCase{"UnderAThousand", 999, "999"},
                                           ValueCase{"AThousand", 1000, "1k"},
                                           ValueCase{"ThousandsAndAHalf", 1500, "1.5k"},
                                           ValueCase{"AMillion", 1000000, "1M"},
                                           ValueCase{"Millions", 2500000, "2.5M"},
                                           ValueCase{"Billions", 1500000000, "1.5B"},
                                           ValueCase{"TheLargest", kLargest, "9223372036B"}),
                         CaseName());

// Only the decimal separator follows the locale; the k suffix stays the same.
TEST(CompactValue, UsesTheSeparatorsOfTheCulture) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(CompactValue(1500, german), QStringLiteral("1,5k"));
}

using MinutesCase = FormCase<qint64>;
class SpeedUpTimeTest : public ::testing::TestWithParam<MinutesCase> {};

// The input is in minutes, not seconds as for TrainingTime, so a seconds part can only read 00s.
TEST_P(SpeedUpTimeTest, ShowsTheLargestUnitAndTheTwoBelowIt) {
    EXPECT_EQ(SpeedUpTime(GetParam().input), QString::fromUtf8(GetParam().text));
}

// 5550 minutes are 3 days (4320), 20 hours (1200) and 30 minutes. The last case is 2147483647
// items of 10080 minutes each, a product that needs 64 bits.
INSTANTIATE_TEST_SUITE_P(Minutes, SpeedUpTimeTest,
                         ::testing::Values(MinutesCase{"FiveMinutes", 5, "05m 00s"},
                                           MinutesCase{"ThreeHours", 180, "03h 00m 00s"},
                                           MinutesCase{"ADay", 1440, "01d 00h 00m"},
                                           MinutesCase{"DaysHoursMinutes", 5550, "03d 20h 30m"},
                                           MinutesCase{"FarBeyond32Bits", 21646635161760LL,
                                                       "15032385529d 00h 00m"}),
                         CaseName());

// The boost is a percentage of added speed: the time is divided by 1 + boost / 100, not reduced by
// that percentage.
struct BoostCase {
    const char* name;
    qint64 seconds;
    float boost;
    qint64 boosted;
};

class BoostedSecondsTest : public ::testing::TestWithParam<BoostCase> {};

TEST_P(BoostedSecondsTest, ShortensByTheBoostAndCutsTheFraction) {
    EXPECT_EQ(BoostedSeconds(GetParam().seconds, GetParam().boost), GetParam().boosted);
}

INSTANTIATE_TEST_SUITE_P(Boosts, BoostedSecondsTest,
                         ::testing::Values(BoostCase{"None", 3661, 0.0f, 3661},
                                           BoostCase{"HundredHalves", 3600, 100.0f, 1800},
                                           BoostCase{"TwentyFiveIsFourFifths", 100, 25.0f, 80},
                                           BoostCase{"TheFractionIsCut", 100, 50.0f, 66},
                                           BoostCase{"TheHighest", 100, 5000.0f, 1},
                                           BoostCase{"TheLargestStaysTheLargest", kLargest, 0.0f,
                                                     kLargest}),
                         CaseName());

// An empty optional means the text was refused, which keeps an unreadable text apart from a typed
// 0.
template <class Value> struct ReadCase {
    const char* name;
    const char* text;
    std::optional<Value> value;
};

using BoostText = ReadCase<float>;
class ReadBoostTest : public ::testing::TestWithParam<BoostText> {};

// Both ends of the range are accepted. The expected values are exactly representable as floats, so
// comparing them with == is sound.
TEST_P(ReadBoostTest, ReadsAnInvariantDecimalFromZeroTo5000) {
    EXPECT_EQ(ReadBoost(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The decimal sign is a point whatever the display language, so 12,5 is refused instead of being
// read as 125 or 12.5. The nan case matters because a NaN fails every range comparison, so a check
// that only looks for values outside the range would let it through.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBoostTest,
    ::testing::Values(BoostText{"Whole", "25", 25.0f}, BoostText{"Decimal", " 12.5 ", 12.5f},
                      BoostText{"Exponent", "1e2", 100.0f}, BoostText{"Zero", "0", 0.0f},
                      BoostText{"TheHighest", "5000", 5000.0f},
                      BoostText{"AboveTheHighest", "5000.5", std::nullopt},
                      BoostText{"Negative", "-1", std::nullopt},
                      BoostText{"DecimalComma", "12,5", std::nullopt},
                      BoostText{"Empty", "", std::nullopt}, BoostText{"Word", "fast", std::nullopt},
                      BoostText{"NotANumber", "nan", std::nullopt}),
    CaseName());

using CountText = ReadCase<qint64>;
class ReadTroopCountTest : public ::testing::TestWithParam<CountText> {};

// Only whole numbers in plain digits pass: 1e3 is refused here although ReadBoost takes 1e2.
// Spaces around the number and a leading plus are allowed.
TEST_P(ReadTroopCountTest, ReadsAWhole64BitNumberNotBelowZero) {
    EXPECT_EQ(ReadTroopCount(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadTroopCountTest,
                         ::testing::Values(CountText{"Plain", "1500", 1500},
                                           CountText{"SpacesAndSign", " +12 ", 12},
                                           CountText{"Beyond32Bits", "5000000000", 5000000000LL},
                                           CountText{"TheLargest", "9223372036854775807", kLargest},
                                           CountText{"Negative", "-5", std::nullopt},
                                           CountText{"Empty", "", std::nullopt},
                                           CountText{"Decimal", "1.5", std::nullopt},
                                           CountText{"Exponent", "1e3", std::nullopt}),
                         CaseName());

class ReadItemCountTest : public ::testing::TestWithParam<CountText> {};

// Unlike a troop count, a negative item count is not refused but loses its sign.
TEST_P(ReadItemCountTest, ReadsAWhole32BitCountAndTakesTheSizeOfANegativeOne) {
    EXPECT_EQ(ReadItemCount(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The limit applies to the size after the sign is dropped, so -2147483648 is refused even though
// it fits in 32 bits: its size, 2147483648, does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadItemCountTest,
    ::testing::Values(CountText{"Plain", "90", 90}, CountText{"Negative", " -3 ", 3},
                      CountText{"TheLargest", "2147483647", 2147483647},
                      CountText{"TheLargestNegative", "-2147483647", 2147483647},
                      CountText{"TooLarge", "2147483648", std::nullopt},
                      CountText{"TooLargeNegative", "-2147483648", std::nullopt},
                      CountText{"Word", "many", std::nullopt},
                      CountText{"Empty", "", std::nullopt}),
    CaseName());

// Saturation is checked at three places: the product of count and value, the running sum, and the
// adding of one set of sums to another.
TEST(TroopValues, SumsStopAtTheLargestValueInsteadOfWrapping) {
    TroopValues perTroop{};
    ValueOf(perTroop, TroopValue::Food) = 1000;
    ValueOf(perTroop, TroopValue::Gold) = 1;
    TroopValues sums{};
    // kLargest / 2 is 4611686018427387903. Times 1000 for food it passes the limit and is held
    // there, while times 1 for gold it is kept exactly.
    AddTroops(sums, kLargest / 2, perTroop);
    EXPECT_EQ(ValueOf(sums, TroopValue::Food), kLargest) << "the product is too large";
    EXPECT_EQ(ValueOf(sums, TroopValue::Gold), kLargest / 2);
    // kLargest is odd, so twice its half is kLargest - 1; the extra 2 takes the gold sum exactly
    // one past the limit. The product alone still fits, so this reaches the check on the sum.
    AddTroops(sums, kLargest / 2 + 2, perTroop);
    EXPECT_EQ(ValueOf(sums, TroopValue::Gold), kLargest) << "the sum is too large";
    EXPECT_EQ(ValueOf(sums, TroopValue::Ore), 0);

    // Ore goes from 0 to 7 as usual, while food already stands at the limit and must stay there
    // when 7 is added.
    TroopValues more{};
    ValueOf(more, TroopValue::Ore) = 7;
    ValueOf(more, TroopValue::Food) = 7;
    AddSums(sums, more);
    EXPECT_EQ(ValueOf(sums, TroopValue::Ore), 7);
    EXPECT_EQ(ValueOf(sums, TroopValue::Food), kLargest);
}

} // namespace
