/*
 * Checks the short form of a count, with one decimal at most and the letter k, M or B. A table
 * gives each count with its text in the C locale and in German, where the decimal sign is a comma.
 * One parameterised test formats each row in both locales, and again through the 32-bit form where
 * the count fits.
 */
#include "engine/ShortCount.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using engine::GetCount;

struct CountCase {
    std::string name;
    qint64 count;
    const char* invariant;
    const char* german;
};
using table_cases::PrintTo;

class ShortCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ShortCountTest, WritesTheCountWithItsUnitLetter) {
    const CountCase& c = GetParam();
    EXPECT_EQ(GetCount(c.count, QLocale::c()), QString::fromUtf8(c.invariant));
    EXPECT_EQ(GetCount(c.count, QLocale(QLocale::German, QLocale::Germany)),
              QString::fromUtf8(c.german));
    // Larger counts are left out because the cast would change them: 100000000000 does not fit in
    // 32 bits.
    if (c.count <= std::numeric_limits<qint32>::max()) {
        EXPECT_EQ(GetCount(static_cast<qint32>(c.count), QLocale::c()),
                  QString::fromUtf8(c.invariant))
            << "the 32-bit form";
    }
}

// The decimal goes when the remainder is under a tenth of the unit: 2050 leaves 50 and gives 2k,
// while 1250 gives 1.3k. From a hundred units on, the count is cut and not rounded, so 999999
// gives 999k, but 99999 is still below that limit and rounds to 100.0k. Zero and negative counts
// give a dash.
INSTANTIATE_TEST_SUITE_P(
    Counts, ShortCountTest,
    ::testing::Values(CountCase{"Zero", 0, "-", "-"}, CountCase{"Negative", -5, "-", "-"},
                      CountCase{"One", 1, "1", "1"}, CountCase{"BelowAThousand", 999, "999", "999"},
                      CountCase{"AThousand", 1000, "1k", "1k"},
                      CountCase{"OneAndAHalfThousand", 1500, "1.5k", "1,5k"},
                      CountCase{"RemainderBelowAHundredDropsTheDecimal", 2050, "2k", "2k"},
                      CountCase{"DecimalRoundedFromTheFloat", 12345, "12.3k", "12,3k"},
                      CountCase{"HalfATenthRoundsAway", 1250, "1.3k", "1,3k"},
                      CountCase{"JustBelowAHundredThousand", 99999, "100.0k", "100,0k"},
                      CountCase{"WholeThousands", 150000, "150k", "150k"},
                      CountCase{"ThousandsRoundDown", 999999, "999k", "999k"},
                      CountCase{"AMillion", 1000000, "1M", "1M"},
                      CountCase{"MillionsWithADecimal", 1234567, "1.2M", "1,2M"},
                      CountCase{"MillionsWithoutADecimal", 12000000, "12M", "12M"},
                      CountCase{"WholeMillions", 150000000, "150M", "150M"},
                      CountCase{"BillionsWithADecimal", 1500000000, "1.5B", "1,5B"},
                      CountCase{"Largest32BitCount", 2147483647, "2.1B", "2,1B"},
                      CountCase{"HundredBillion", 100000000000, "100B", "100B"},
                      CountCase{"NoUnitAboveBillions", 2500000000000, "2500B", "2500B"}),
    CaseName());

} // namespace
