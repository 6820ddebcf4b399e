// korvana-build --compare: the difference it prints is the difference of the two builds' totals
// as the tool reports each build on its own.
#include "BuildTool.h"
#include "CaseName.h"
#include "saves/model/BundleText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

namespace {

using table_cases::PrintTo;

// Runs the tool in process, through the same parser as the command line, with --json added so that
// the output reads as one object. The checks are EXPECTs because a helper that returns a value
// cannot use ASSERT; after a failure it still returns, with an empty object if the output is not
// JSON.
QJsonObject RunJson(const QStringList& arguments) {
    const auto parsed = ParseBuildCommandLine(QStringList{QStringLiteral("korvana-build")} +
                                              arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(parsed.mAction, engine::CommandLineAction::Run) << parsed.mText.toStdString();
    QString output;
    QString error;
    EXPECT_EQ(RunBuild(parsed.mOptions, output, error), BuildOk) << error.toStdString();
    return QJsonDocument::fromJson(output.toUtf8()).object();
}

/// The totals of a report, by property.
std::map<int, double> TotalsOf(const QJsonObject& report) {
    std::map<int, double> totals;
    for (const QJsonValue& row : report[QStringLiteral("totals")].toArray()) {
        totals[row[QStringLiteral("property")].toInt()] = row[QStringLiteral("value")].toDouble();
    }
    return totals;
}

// One pair of builds, both given as command line arguments. Leave out --json and --compare here:
// RunJson and the test add them.
struct CompareCase {
    const char* name;
    QStringList build;
    QStringList compared;
};

const CompareCase kCases[] = {
    {"HeroesAgainstFewerHeroes", {"--heroes", "0C@4@0:03@3@1"}, {"--heroes", "0C@4@0"}},
    {"ADressedWardrobeAgainstFamiliars",
     {"--wardrobe", "0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF"},
     {"--familiars", "05@0:1A@1", "--heroes", "03@3@0"}},
    {"AFilteredBuildAgainstAnEmptyOne", {"--filter", "27:1.0,12:0.9"}, {"--heroes", ""}},
};

class BuildCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(BuildCompare, PrintsTheDifferenceOfTheTwoBuildsTotals) {
    const QJsonObject build = RunJson(GetParam().build);
    const QJsonObject compared = RunJson(GetParam().compared);
    const std::map<int, double> ours = TotalsOf(build);
    const std::map<int, double> theirs = TotalsOf(compared);
    // The second build is handed over as the bundle text of its own report, so the comparison
    // holds only if that text carries whatever its totals depend on.
    const QJsonObject comparison =
        RunJson(GetParam().build + QStringList{QStringLiteral("--compare"),
                                               compared[QStringLiteral("bundle")].toString()});

    std::map<int, double> differences;
    for (const QJsonValue& row : comparison[QStringLiteral("comparison")].toArray()) {
        const int property = row[QStringLiteral("property")].toInt();
        // A property that one build lacks counts as 0 there: with 2.9 here and no row in the
        // other, the expected row is 2.9, 0 and a difference of 2.9.
        const double value = ours.contains(property) ? ours.at(property) : 0.0;
        const double other = theirs.contains(property) ? theirs.at(property) : 0.0;
        EXPECT_DOUBLE_EQ(row[QStringLiteral("value")].toDouble(), value) << property;
        EXPECT_DOUBLE_EQ(row[QStringLiteral("compared")].toDouble(), other) << property;
        // The subtraction may round differently from the tool's, hence a tolerance wider than that
        // of the two values above.
        EXPECT_NEAR(row[QStringLiteral("difference")].toDouble(), value - other, 1e-9) << property;
        differences[property] = value - other;
    }
    // Every total of either build is listed.
    for (const auto* side : {&ours, &theirs}) {
        // The loop over the rows cannot notice a row that is missing, so the properties are
        // checked from the builds' side too.
        for (const auto& [property, value] : *side) {
            EXPECT_TRUE(differences.contains(property)) << property;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildCompare, testing::ValuesIn(kCases), CaseName());

TEST(BuildCompare, RefusesATextWithoutABuild) {
    const auto parsed = ParseBuildCommandLine(
        {QStringLiteral("korvana-build"), QStringLiteral("--compare"), QStringLiteral("FF:FF")});
    EXPECT_EQ(parsed.mAction, engine::CommandLineAction::Fail);
    EXPECT_TRUE(parsed.mText.contains(QStringLiteral("--compare")));
}

TEST(BuildCompare, TextListsEachTotalWithItsDifference) {
    BuildCodes compared;
    CodeOf(compared, SavedPlanner::Heroes) = QStringLiteral("0C@4@0");
    const auto parsed =
        ParseBuildCommandLine({QStringLiteral("korvana-build"), QStringLiteral("--heroes"),
                               QStringLiteral("0C@4@0:03@3@1"), QStringLiteral("--compare"),
                               BundleText::Write(compared)});
    QString output;
    QString error;
    ASSERT_EQ(RunBuild(parsed.mOptions, output, error), BuildOk);
    EXPECT_TRUE(output.startsWith(QStringLiteral("Comparison")));
    // The build has the hero 03 on top of the shared 0C. Army Attack is missing from the compared
    // build, which shows as a dash with the whole 2.9% as the difference. Army Defense is equal on
    // both sides, and the line break in the expected text makes sure that no difference follows
    // it.
    EXPECT_TRUE(output.contains(QStringLiteral("Army Attack: 2.9% / - (+2.9%)")));
    EXPECT_TRUE(output.contains(QStringLiteral("Army Defense: 2.5% / 2.5%\n")));
}

} // namespace
