/*
 * Checks how numbers are written for the player in a given locale and how typed or stored texts
 * are read back. The writing tests pass the locale explicitly, so their results do not hang on the
 * machine's default, and cover significant digits, fixed decimals, percent signs and the grouping
 * of digits around a cursor. The reading tests expect an invariant form whatever the language, and
 * an empty optional for a text that is not wholly a number or does not fit its type. UngroupDigits
 * links the two sides by turning a grouped text back into one the parsers can take.
 */
#include "engine/NumberFormat.h"

#include "CaseName.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using engine::FormatGeneral;
using engine::FormatGrouped;
using engine::FormatTwoDigits;
using engine::ParseHex;
using engine::ParseInt;
using engine::ParseInt64;
using engine::ParseInvariantDouble;

// The three differ in both separators: English has a comma for groups and a point for decimals,
// German the reverse, and Russian a no-break space and a comma.
const QLocale kEnglishUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

struct GeneralCase {
    const char* name;
    double value;
    const char* english;
};

class FormatGeneralTest : public ::testing::TestWithParam<GeneralCase> {};

// Trailing zeros are dropped, so seven digits is a limit and not a width: 12.5 stays 12.5.
TEST_P(FormatGeneralTest, WritesAtMostSevenSignificantDigits) {
    EXPECT_EQ(FormatGeneral(GetParam().value, kEnglishUs), QString::fromUtf8(GetParam().english));
}

// Fixed notation holds down to 0.0001 and up to seven integer digits; 0.00001 and 12345678 go
// scientific, with a signed exponent of at least two digits. 12345678 is 1.2345678E+07 rounded to
// seven digits, 1.234568E+07. The float 0.1 widened to double is about 0.1000000015, and the
// rounding to seven digits hides that tail.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    ::testing::Values(GeneralCase{"Fraction", 12.5, "12.5"}, GeneralCase{"Tenth", 0.1, "0.1"},
                      GeneralCase{"SevenDigitInteger", 1234567, "1234567"},
                      GeneralCase{"EightDigitsGoScientific", 12345678, "1.234568E+07"},
                      GeneralCase{"SmallGoesScientific", 0.00001, "1E-05"},
                      GeneralCase{"TenThousandthStaysFixed", 0.0001, "0.0001"},
                      GeneralCase{"RoundsToSevenDigits", 3.14159265, "3.141593"},
                      GeneralCase{"Negative", -12.5, "-12.5"},
                      GeneralCase{"NegativeScientific", -12345678, "-1.234568E+07"},
                      GeneralCase{"Zero", 0.0, "0"},
                      // Property values are 32-bit floats widened to double.
                      GeneralCase{"WidenedFloat", static_cast<double>(0.1F), "0.1"},
                      GeneralCase{"WidenedFloatFraction", static_cast<double>(1234.567F),
                                  "1234.567"},
                      GeneralCase{"Integer", 60, "60"}),
    [](const auto& c) { return std::string(c.param.name); });

// The digit count also moves the point where scientific notation starts: 1234567 is written in
// full with seven digits, but becomes 1.23457E+06 with six.
TEST(FormatGeneral, TakesAsManySignificantDigitsAsAsked) {
    // 4.5f + 4.8f summed in double: 9.300000190734863.
    const double sum = static_cast<double>(4.5F) + static_cast<double>(4.8F);
    EXPECT_EQ(FormatGeneral(sum, 6, kEnglishUs), "9.3");
    EXPECT_EQ(FormatGeneral(sum, kEnglishUs), "9.3");
    EXPECT_EQ(FormatGeneral(1234567, 6, kEnglishUs), "1.23457E+06");
    EXPECT_EQ(FormatGeneral(3.14159265, 3, kGerman), "3,14");
}

// The decimal separator is replaced in scientific notation too, and no group separators are added
// in this form.
TEST(FormatGeneral, UsesTheLocaleDecimalSeparator) {
    EXPECT_EQ(FormatGeneral(12.5, kGerman), "12,5");
    EXPECT_EQ(FormatGeneral(-0.25, kRussian), "-0,25");
    EXPECT_EQ(FormatGeneral(12345678, kGerman), "1,234568E+07");
}

// The decimals are a fixed count, padded with zeros where needed, unlike the significant digits of
// FormatGeneral.
struct GroupedCase {
    const char* name;
    double value;
    int decimals;
    QLocale locale;
    const char* text;
};

class FormatGroupedTest : public ::testing::TestWithParam<GroupedCase> {};

TEST_P(FormatGroupedTest, WritesFixedDecimalsWithGroupSeparators) {
    const GroupedCase& c = GetParam();
    EXPECT_EQ(FormatGrouped(c.value, c.decimals, c.locale), QString::fromUtf8(c.text));
}

// Rounding goes by the exact binary value. 0.125 and -0.25 are stored exactly, so they are true
// midpoints and round away from zero, to 0.13 and -0.3. 0.35 is stored slightly below 0.35, so
// with one decimal it gives 0.3, not 0.4. In 0.96 the rounding carries into the integer part and
// the padded zero stays: 1.0.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGroupedTest,
    ::testing::Values(
        GroupedCase{"EnglishN1", 12345.6, 1, kEnglishUs, "12,345.6"},
        GroupedCase{"EnglishN2PadsDecimals", 1234567.5, 2, kEnglishUs, "1,234,567.50"},
        GroupedCase{"EnglishN1RoundsUp", 0.96, 1, kEnglishUs, "1.0"},
        GroupedCase{"EnglishSmallHasNoGroup", 999.25, 2, kEnglishUs, "999.25"},
        GroupedCase{"EnglishNegative", -12345.6, 1, kEnglishUs, "-12,345.6"},
        GroupedCase{"MidpointRoundsAwayFromZero", 0.125, 2, kEnglishUs, "0.13"},
        GroupedCase{"NegativeMidpointRoundsAwayFromZero", -0.25, 1, kEnglishUs, "-0.3"},
        GroupedCase{"BelowMidpointRoundsDown", 0.35, 1, kEnglishUs, "0.3"},
        GroupedCase{"GermanN1", 12345.6, 1, kGerman, "12.345,6"},
        GroupedCase{"GermanN2", 1234567.5, 2, kGerman, "1.234.567,50"},
        // Russian groups with a no-break space.
        GroupedCase{"RussianN2", 1234567.5, 2, kRussian, "1\u00a0234\u00a0567,50"}),
    [](const auto& c) { return std::string(c.param.name); });

// The option is set on a copy, as the shared locale is const. The call asks for grouping, so it
// wins over a locale told to leave the separators out.
TEST(FormatGrouped, GroupsEvenWhenTheLocaleOmitsSeparators) {
    QLocale plain = kEnglishUs;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(FormatGrouped(12345.6, 1, plain), "12,345.6");
}

// The languages' own conventions (CLDR): some put a no-break space before the sign, Turkish puts
// the sign first, and a locale ICU has no pattern for gets the bare sign after the number.
TEST(WithPercentSign, FollowsEachLanguagesPercentPattern) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {"English", kEnglishUs, "87.4%"},
        {"German", kGerman, "87.4\u00a0%"},
        {"Russian", kRussian, "87.4\u00a0%"},
        {"French", QLocale(QLocale::French, QLocale::France), "87.4\u00a0%"},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "87.4\u00a0%"},
        {"Italian", QLocale(QLocale::Italian, QLocale::Italy), "87.4%"},
        {"Polish", QLocale(QLocale::Polish, QLocale::Poland), "87.4%"},
        {"Simplified Chinese",
         QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "87.4%"},
        {"Turkish", QLocale(QLocale::Turkish, QLocale::Turkey), "%87.4"},
        {"C", QLocale::c(), "87.4%"},
    };
    for (const Case& c : cases) {
        // The number is given as written: only the sign and its space come from the locale.
        EXPECT_EQ(engine::WithPercentSign(QStringLiteral("87.4"), c.locale),
                  QString::fromUtf8(c.text))
            << c.name;
    }
}

// `|` marks the cursor, before and after.
TEST(GroupDigits, GroupsInTheLocalesStyleAndKeepsTheCursorAfterTheSameDigit) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* typed;
        const char* shown;
    };
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    // In 1,2505|,000 five digits precede the cursor; the number regroups as 12,505,000 and the
    // cursor goes after the fifth digit, before the second comma. A point is taken as a group
    // separator in any locale, so 1.5 becomes 15. Spanish starts grouping at five digits, which
    // leaves 1250 alone. A text that is no number comes back unchanged, cursor included.
    const Case cases[] = {
        {"English", kEnglishUs, "1250000|", "1,250,000|"},
        {"German", kGerman, "1250000|", "1.250.000|"},
        {"French, a narrow no-break space", french, "1250000|", "1\u202f250\u202f000|"},
        {"Russian, a no-break space", kRussian, "1250000|", "1\u00a0250\u00a0000|"},
        {"Spanish leaves four digits alone", spanish, "1250|", "1250|"},
        {"Spanish groups five", spanish, "12500|", "12.500|"},
        {"English groups four", kEnglishUs, "1250|", "1,250|"},
        {"another style regrouped", kGerman, "1,250,000|", "1.250.000|"},
        {"pasted with spaces", kEnglishUs, "1 250 000|", "1,250,000|"},
        {"a digit typed into a group", kEnglishUs, "1,2505|,000", "12,505|,000"},
        {"the cursor after a separator goes to its digit", kEnglishUs, "12,|345", "12|,345"},
        {"the cursor at the start", kEnglishUs, "|1234", "|1,234"},
        {"a sign stays in front", kEnglishUs, "-|1234567", "-|1,234,567"},
        {"a point in a count groups", kEnglishUs, "1.5|", "15|"},
        {"not a number stays as it is", kEnglishUs, "12a|34", "12a|34"},
        {"a sign after a digit is no number", kEnglishUs, "12-3|", "12-3|"},
        {"empty", kEnglishUs, "|", "|"},
    };
    for (const Case& c : cases) {
        QString typed = QString::fromUtf8(c.typed);
        // The marker's place is read before it is removed, so it equals the cursor position in the
        // text without it. A case with no marker would give -1.
        const int cursor = static_cast<int>(typed.indexOf(u'|'));
        typed.remove(cursor, 1);
        const engine::GroupedDigits grouped = engine::GroupDigits(typed, cursor, c.locale);
        QString shown = grouped.mText;
        // Putting the marker back lets one comparison check both the text and the cursor.
        shown.insert(grouped.mCursor, u'|');
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.name;
    }
}

// Separators of several styles are removed, the no-break spaces and the apostrophe included, and a
// leading sign is kept. A text with letters is returned whole, so that a parser refuses it instead
// of reading the 12 out of 12 apples.
TEST(UngroupDigits, GivesTheInvariantNumberOfAnyGroupingAndLeavesOtherTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,250,000", "1250000"}, {"1.250.000", "1250000"},
        {"1 250 000", "1250000"}, {"1\u202f250\u00a0000", "1250000"},
        {"1'250'000", "1250000"}, {" -1,250 ", "-1250"},
        {"125000", "125000"},     {"", ""},
        {"abc", "abc"},           {"12 apples", "12 apples"},
    };
    for (const auto& [text, invariant] : cases) {
        EXPECT_EQ(engine::UngroupDigits(QString::fromUtf8(text)), QString::fromUtf8(invariant))
            << text;
    }
}

// Two digits is a minimum, so 123 is not cut. The sign is not counted as one of them: -5 gives
// -05.
TEST(FormatTwoDigits, PadsToTwoDigits) {
    EXPECT_EQ(FormatTwoDigits(0), "00");
    EXPECT_EQ(FormatTwoDigits(5), "05");
    EXPECT_EQ(FormatTwoDigits(59), "59");
    EXPECT_EQ(FormatTwoDigits(123), "123");
    EXPECT_EQ(FormatTwoDigits(-5), "-05");
}

// The expected value is an optional, so that a refused text and a text that reads as 0 are
// different results.
template <class T> struct ParseCase {
    const char* name;
    const char* text;
    std::optional<T> value;
};

using table_cases::PrintTo;

using IntCase = ParseCase<int>;
class ParseIntTest : public ::testing::TestWithParam<IntCase> {};

// The whole text has to be a number; there is no reading of a valid beginning, so 12a gives
// nothing instead of 12.
TEST_P(ParseIntTest, ReadsA32BitIntegerOrNothing) {
    EXPECT_EQ(ParseInt(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Values outside 32 bits are refused, neither wrapped nor clamped, and both limits themselves are
// accepted. Leading zeros do not count towards the size: thirteen characters still read as 12.
// Spaces are allowed around the number but not inside it or after the sign. Only the digits 0 to 9
// are taken, so the Arabic-Indic digit is refused although Unicode classes it as a digit.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseIntTest,
    ::testing::Values(
        IntCase{"Plain", "42", 42}, IntCase{"SpacesAround", "  42 \t", 42},
        IntCase{"PlusSign", "+7", 7}, IntCase{"MinusSign", "-7", -7},
        IntCase{"LeadingZeros", "0000000000012", 12},
        IntCase{"Largest", "2147483647", std::numeric_limits<int>::max()},
        IntCase{"Smallest", "-2147483648", std::numeric_limits<int>::min()},
        IntCase{"OverflowByOne", "2147483648", std::nullopt},
        IntCase{"UnderflowByOne", "-2147483649", std::nullopt},
        IntCase{"FarOverflow", "99999999999999999999999", std::nullopt},
        IntCase{"Empty", "", std::nullopt}, IntCase{"OnlySpaces", "   ", std::nullopt},
        IntCase{"OnlySign", "-", std::nullopt}, IntCase{"TwoSigns", "+-1", std::nullopt},
        IntCase{"SpaceAfterSign", "- 1", std::nullopt}, IntCase{"SpaceInside", "1 2", std::nullopt},
        IntCase{"TrailingJunk", "12a", std::nullopt}, IntCase{"Decimal", "1.0", std::nullopt},
        IntCase{"HexPrefix", "0x10", std::nullopt},
        IntCase{"ArabicIndicDigit", "\u0663", std::nullopt}),
    CaseName());

using Int64Case = ParseCase<qint64>;
// Follows the same rules as ParseInt with wider limits, so the table concentrates on the edges of
// 64 bits.
class ParseInt64Test : public ::testing::TestWithParam<Int64Case> {};

TEST_P(ParseInt64Test, ReadsA64BitIntegerOrNothing) {
    EXPECT_EQ(ParseInt64(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The smallest value has a size one larger than the largest, so a parser that first builds the
// positive number and then negates it would overflow there. It is expected through numeric_limits
// because C++ has no literal for it: the minus is applied to a number that is already too large.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseInt64Test,
    ::testing::Values(
        Int64Case{"Beyond32Bits", " 2147483648 ", 2147483648LL},
        Int64Case{"Largest", "9223372036854775807", std::numeric_limits<qint64>::max()},
        Int64Case{"Smallest", "-9223372036854775808", std::numeric_limits<qint64>::min()},
        Int64Case{"MinusZero", "-0", 0},
        Int64Case{"OverflowByOne", "9223372036854775808", std::nullopt},
        Int64Case{"UnderflowByOne", "-9223372036854775809", std::nullopt},
        Int64Case{"OnlySign", "+", std::nullopt}, Int64Case{"Decimal", "1.5", std::nullopt}),
    CaseName());

// Shares IntCase with ParseInt, since the result is a signed 32-bit number here as well.
class ParseHexTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseHexTest, ReadsEightHexDigitsAsTwosComplement) {
    EXPECT_EQ(ParseHex(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The digits are the raw 32 bits: 7FFFFFFF is the largest int, 80000000 sets only the top bit and
// is the smallest, and FFFFFFFF is -1. The sign is thus part of the digits, and a written plus or
// minus is refused. The limit of eight counts significant digits, so ten characters starting with
// zeros still read as 1, while 100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseHexTest,
    ::testing::Values(IntCase{"AllOnesIsMinusOne", "FFFFFFFF", -1}, IntCase{"LowerCase", "ff", 255},
                      IntCase{"MixedCase", "aBcD", 0xABCD}, IntCase{"SpacesAround", " 1A ", 26},
                      IntCase{"LargestPositive", "7FFFFFFF", std::numeric_limits<int>::max()},
                      IntCase{"SignBitOnly", "80000000", std::numeric_limits<int>::min()},
                      IntCase{"LeadingZerosBeyondEight", "0000000001", 1},
                      IntCase{"NineSignificantDigits", "100000000", std::nullopt},
                      IntCase{"Empty", "", std::nullopt}, IntCase{"MinusSign", "-1", std::nullopt},
                      IntCase{"PlusSign", "+1", std::nullopt},
                      IntCase{"Prefix", "0x1F", std::nullopt},
                      IntCase{"NotAHexDigit", "1G", std::nullopt},
                      IntCase{"SpaceInside", "F F", std::nullopt}),
    CaseName());

using DoubleCase = ParseCase<double>;
class ParseInvariantDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

// Comparing with == works because the parser and the compiler both have to give the double nearest
// to the same decimal text.
TEST_P(ParseInvariantDoubleTest, ReadsAnInvariantDecimalOrNothing) {
    EXPECT_EQ(ParseInvariantDouble(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// A digit may be missing on one side of the point but not on both, so .5 and 5. are read and a
// lone point is not. An exponent needs digits before and after the e. 1e400 is beyond the largest
// double, about 1.8e308, and is refused instead of becoming infinity; the word NaN is refused too,
// so callers get a finite number or nothing.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseInvariantDoubleTest,
    ::testing::Values(
        DoubleCase{"Decimal", "1.5", 1.5}, DoubleCase{"Integer", "-2", -2.0},
        DoubleCase{"NoLeadingDigit", ".5", 0.5}, DoubleCase{"NegativeNoLeadingDigit", "-.5", -0.5},
        DoubleCase{"NoTrailingDigit", "5.", 5.0}, DoubleCase{"PlusSign", "+2.25", 2.25},
        DoubleCase{"Exponent", "3e2", 300.0}, DoubleCase{"SignedExponent", "1.5E-3", 0.0015},
        DoubleCase{"PlusExponent", "2e+1", 20.0}, DoubleCase{"SpacesAround", "  7.25 ", 7.25},
        DoubleCase{"Empty", "", std::nullopt}, DoubleCase{"OnlyPoint", ".", std::nullopt},
        DoubleCase{"OnlySign", "-", std::nullopt},
        DoubleCase{"ExponentWithoutDigits", "1e", std::nullopt},
        DoubleCase{"ExponentWithoutMantissa", "e5", std::nullopt},
        DoubleCase{"TwoPoints", "1.2.3", std::nullopt},
        DoubleCase{"CommaDecimal", "1,5", std::nullopt},
        DoubleCase{"TrailingJunk", "1.5x", std::nullopt}, DoubleCase{"Words", "NaN", std::nullopt},
        DoubleCase{"TooLarge", "1e400", std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
