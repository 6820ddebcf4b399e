// The one form of a duration: the largest unit and the two below it, each of two digits at least,
// in the loaded language's units and, for a right-to-left language, set from the right.
#include "engine/Duration.h"

#include "CaseName.h"
#include "engine/ArabicShaper.h"

#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

struct DurationCase {
    const char* name;
    qint64 seconds;
    const char* text;
};

class DurationTest : public ::testing::TestWithParam<DurationCase> {
protected:
    ~DurationTest() override { engine::SetDurationUnits({}); }
};

TEST_P(DurationTest, ShowsTheLargestUnitAndTheTwoBelowIt) {
    EXPECT_EQ(engine::FormatDuration(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, DurationTest,
    ::testing::Values(DurationCase{"Nothing", 0, "00s"}, DurationCase{"BelowZero", -5, "00s"},
                      DurationCase{"Seconds", 9, "09s"}, DurationCase{"Minutes", 125, "02m 05s"},
                      DurationCase{"Hours", 19124, "05h 18m 44s"},
                      DurationCase{"Days", 85 * 86400 + 3600, "85d 01h 00m"},
                      DurationCase{"ManyDays", 12345LL * 86400, "12345d 00h 00m"}),
    CaseName());

TEST_F(DurationTest, ALanguagesUnitsAreUsedAndRightToLeftIsSetFromTheRight) {
    engine::SetDurationUnits({QStringLiteral("{0} T"), QStringLiteral("{0} Std"),
                              QStringLiteral("{0} Min"), QStringLiteral("{0} s"), false});
    EXPECT_EQ(engine::FormatDuration(89 * 86400 + 60), QStringLiteral("89 T 00 Std 01 Min"));
    // Shaped units as a right-to-left language's table holds them: the days are read first, so
    // drawn rightmost.
    engine::SetDurationUnits({QStringLiteral("D{0}"), QStringLiteral("H{0}"),
                              QStringLiteral("M{0}"), QStringLiteral("S{0}"), true});
    const QString shown = engine::FormatDuration(89 * 86400 + 60);
    EXPECT_EQ(engine::WithoutDirectionMarks(shown), QStringLiteral("M01 H00 D89"));
    EXPECT_EQ(engine::WithoutDirectionMarks(engine::FormatDays(89)), QStringLiteral("D89"));
}

} // namespace
