// The shared build text: what it writes, and what it reads back of texts that went through posts
// and chats.
#include "saves/model/BundleText.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// The code holds colons of its own, and a colon also ends a label, so a reader that split a line
// at any colon but the first would cut this code short.
const QString kWardrobe = QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF");

// A planner that is not listed stays without a code, which is not the same as an empty code: the
// writer gives an empty code a line and a missing one none. If a planner is listed twice, the last
// code stays.
BuildCodes Codes(std::initializer_list<std::pair<SavedPlanner, QString>> codes) {
    BuildCodes result;
    for (const auto& [planner, code] : codes) {
        CodeOf(result, planner) = code;
    }
    return result;
}

TEST(BundleTextWrite, AHeaderAndALinePerPlannerWithACodeInLoadAllOrder) {
    // The planners are given out of order, so the order of the written lines comes from the
    // writer. Heroes has an empty code and still gets its label, while talents and academy, which
    // are not set, get no line.
    const BuildCodes codes = Codes({{SavedPlanner::Familiars, QStringLiteral("f1")},
                                    {SavedPlanner::Wardrobe, kWardrobe},
                                    {SavedPlanner::Heroes, QString()}});
    EXPECT_EQ(BundleText::Write(codes), QStringLiteral("Korvana build\nwardrobe: ") + kWardrobe +
                                            QStringLiteral("\nheroes: \nfamiliars: f1\n"));
}

TEST(BundleTextWrite, EveryBuildReadsBackAsItWasWritten) {
    // All five planners are set, one of them to an empty code, so a code that was lost, swapped or
    // turned from empty into missing breaks the equality.
    const BuildCodes codes = Codes({{SavedPlanner::Wardrobe, kWardrobe},
                                    {SavedPlanner::Talents, QStringLiteral("t:1:2")},
                                    {SavedPlanner::Heroes, QStringLiteral("h")},
                                    {SavedPlanner::Academy, QString()},
                                    {SavedPlanner::Familiars, QStringLiteral("f")}});
    EXPECT_EQ(BundleText::Read(BundleText::Write(codes)), codes);
}

// `codes` is nullopt when the text holds no build at all. Otherwise it names every code the reader
// should find, and planners left out of it must come back without one.
struct ReadCase {
    const char* name;
    QString text;
    std::optional<BuildCodes> codes;
};

class BundleTextReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BundleTextReadTest, ReadsTheFirstBuildOfAText) {
    EXPECT_EQ(BundleText::Read(GetParam().text), GetParam().codes);
}

const BuildCodes kWardrobeOnly = Codes({{SavedPlanner::Wardrobe, kWardrobe}});

// A build needs the header and at least one line with a known label. Lines that match no label are
// skipped without ending the build: after "my wardrobe: x" the line "heroes: h" is still read.
// Quote marks of any depth shown here and the spaces around label and code are dropped, so "> >
// wardrobe:  " gives the plain code. The first line of a planner counts, and a second header stops
// the reading before "heroes: h2".
INSTANTIATE_TEST_SUITE_P(
    Texts, BundleTextReadTest,
    ::testing::Values(
        ReadCase{"Empty", QString(), std::nullopt}, ReadCase{"ABareCode", kWardrobe, std::nullopt},
        ReadCase{"NoHeader", QStringLiteral("wardrobe: ") + kWardrobe, std::nullopt},
        ReadCase{"AHeaderAlone", QStringLiteral("Korvana build\n"), std::nullopt},
        ReadCase{"OnlyUnknownLabels", QStringLiteral("Korvana build\narmy: 5\n"), std::nullopt},
        ReadCase{"TextAroundIt",
                 QStringLiteral("My siege setup, enjoy!\n\nKorvana build\nwardrobe: ") + kWardrobe +
                     QStringLiteral("\nthanks to the guild\n"),
                 kWardrobeOnly},
        ReadCase{"WindowsLineEnds", QStringLiteral("Korvana build\r\nwardrobe: ") + kWardrobe,
                 kWardrobeOnly},
        ReadCase{"QuotedInAReply",
                 QStringLiteral("> Korvana build\n> > wardrobe:  ") + kWardrobe + "  ",
                 kWardrobeOnly},
        ReadCase{"AnyCase", QStringLiteral("KORVANA BUILD\nWardrobe: ") + kWardrobe, kWardrobeOnly},
        ReadCase{"IndentedWithSpacesAroundTheLabel",
                 QStringLiteral("   Korvana build\n\t wardrobe   :") + kWardrobe, kWardrobeOnly},
        ReadCase{"TheFirstOfTwoLinesWins",
                 QStringLiteral("Korvana build\nwardrobe: ") + kWardrobe +
                     QStringLiteral("\nwardrobe: FF:FF:FF:FF:FF:FF"),
                 kWardrobeOnly},
        ReadCase{"ASecondHeaderEndsTheFirstBuild",
                 QStringLiteral("Korvana build\nwardrobe: ") + kWardrobe +
                     QStringLiteral("\nKorvana build\nheroes: h2"),
                 kWardrobeOnly},
        ReadCase{"AnEmptyCodeIsACode", QStringLiteral("Korvana build\nheroes:"),
                 Codes({{SavedPlanner::Heroes, QString()}})},
        ReadCase{"ALabelInsideAnotherWordIsNoLine",
                 QStringLiteral("Korvana build\nmy wardrobe: x\nheroes: h"),
                 Codes({{SavedPlanner::Heroes, QStringLiteral("h")}})}),
    CaseName());

} // namespace
