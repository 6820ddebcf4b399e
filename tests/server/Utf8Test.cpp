/*
 * Checks which texts the server takes as a single line and which as free text. Each case is put
 * through the same refusal function once per layout, with lengths from 1 to 16 allowed, and an
 * empty refusal means that the text is accepted. The table pairs each text with both expected
 * verdicts, so a rule that differs between the layouts shows as two different flags.
 */
#include "server/Utf8.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using server::TextLayout;
using table_cases::PrintTo;

struct RuleCase {
    const char* name;
    // A std::string and not a C string, as one case holds a NUL byte in its middle and needs its
    // length of 3 given.
    std::string text;
    /// Whether a one-line text and a free text take it.
    bool line;
    bool paragraphs;
};

class TextRule : public testing::TestWithParam<RuleCase> {};

TEST_P(TextRule, TakesOnlyTextsWithoutControlsButTheBreaksOfAFreeText) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(server::TextRefusal(c.text, 1, 16, TextLayout::Line).empty(), c.line);
    EXPECT_EQ(server::TextRefusal(c.text, 1, 16, TextLayout::Paragraphs).empty(), c.paragraphs);
}

// Line feed and tab are the cases where the layouts differ. Length is tried on both sides of the
// limit, with 16 and 17 letters. The C2 80 to C2 9F range encodes control characters in two bytes,
// so a check of single ASCII bytes would miss them. Direction overrides, embeddings and isolates
// are refused, but the plain right-to-left mark passes. Literals are split after an escape because
// a hex escape takes in every hex digit that follows: "\x85b" would be one escape.
INSTANTIATE_TEST_SUITE_P(
    Utf8, TextRule,
    testing::Values(RuleCase{"Plain", "Castle", true, true},
                    RuleCase{"Cyrillic", "\xD0\x97\xD0\xB0\xD0\xBC\xD0\xBE\xD0\xBA", true, true},
                    RuleCase{"Arabic", "\xD9\x82\xD9\x84\xD8\xB9\xD8\xA9", true, true},
                    RuleCase{"OfTheLimit", std::string(16, 'x'), true, true},
                    RuleCase{"OverTheLimit", std::string(17, 'x'), false, false},
                    RuleCase{"Empty", "", false, false}, RuleCase{"LineFeed", "a\nb", false, true},
                    RuleCase{"Tab", "a\tb", false, true},
                    RuleCase{"CarriageReturn", "a\rb", false, false},
                    RuleCase{"Nul", std::string("a\0b", 3), false, false},
                    RuleCase{"Escape", "\x1B[2J", false, false},
                    RuleCase{"Delete", "a\x7F", false, false},
                    RuleCase{"NextLine",
                             "a\xC2\x85"
                             "b",
                             false, false},
                    RuleCase{"Csi",
                             "\xC2\x9B"
                             "31m",
                             false, false},
                    RuleCase{"Osc",
                             "\xC2\x9D"
                             "0;x\xC2\x9C",
                             false, false},
                    RuleCase{"LineSeparator",
                             "a\xE2\x80\xA8"
                             "b",
                             false, false},
                    RuleCase{"ParagraphSeparator",
                             "a\xE2\x80\xA9"
                             "b",
                             false, false},
                    RuleCase{"RightToLeftOverride",
                             "\xE2\x80\xAE"
                             "abc",
                             false, false},
                    RuleCase{"LeftToRightEmbedding",
                             "\xE2\x80\xAA"
                             "abc",
                             false, false},
                    RuleCase{"FirstStrongIsolate",
                             "\xE2\x81\xA8"
                             "abc",
                             false, false},
                    RuleCase{"PopDirectionalIsolate", "abc\xE2\x81\xA9", false, false},
                    RuleCase{"RightToLeftMark",
                             "\xE2\x80\x8F"
                             "abc",
                             true, true},
                    RuleCase{"NotUtf8", "caf\xE9", false, false}),
    CaseName());

} // namespace
