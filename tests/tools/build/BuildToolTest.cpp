// korvana-build: its command line, and its report checked against what the app itself shows for
// the same codes.
#include "BuildTool.h"

#include "HeadlessApp.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/talents/GuiPageTalents.h"
#include "controller/Korvana.h"
#include "engine/Widgets.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/model/FilterText.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "saves/PlannerCodes.h"
#include "saves/model/BundleText.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

std::optional<BuildOptions> Parse(const QStringList& arguments, QString& error) {
    // The program's name goes first, as in argv. The parser's message is handed out whatever the
    // outcome, and an action other than Run, so help and version too, gives no options.
    const auto parsed =
        ParseBuildCommandLine(QStringList{QStringLiteral("korvana-build")} + arguments);
    error = parsed.mText;
    if (parsed.mAction != engine::CommandLineAction::Run) {
        return std::nullopt;
    }
    return parsed.mOptions;
}

TEST(BuildToolOptions, BadInputIsRefusedWithAReason) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* reason; // a part of the message
    };
    // Many rows stand just outside what is accepted: levels 0 and 61, property 97, which is NONE,
    // and 106, one past the last property. Weights go in whole tenths above 0 and up to 1, so
    // 0.05, 0 and 1.5 are refused. A new row needs a reason that names the culprit, since the test
    // looks for that part in the message.
    const Case cases[] = {
        {"level 0", {"--level", "0"}, "--level"},
        {"level 61", {"--level", "61"}, "--level"},
        {"level not a number", {"--level", "high"}, "--level"},
        {"entry without weight", {"--filter", "12"}, "PROPERTY:WEIGHT"},
        {"property NONE", {"--filter", "97:1"}, "property 97"},
        {"property out of range", {"--filter", "106:1"}, "property 106"},
        {"weight between tenths", {"--filter", "12:0.05"}, "weight 0.05"},
        {"weight above one", {"--filter", "12:1.5"}, "weight 1.5"},
        {"weight zero", {"--filter", "12:0"}, "weight 0"},
        {"property twice", {"--filter", "12:1,13:0.9,12:0.5"}, "twice"},
        {"unknown option", {"--armour", "FF"}, "armour"},
        {"stray argument", {"FF:FF:FF:FF:FF:FF"}, "unexpected"},
        {"bundle without a build", {"--bundle", "wardrobe: FF:FF:FF:FF:FF:FF"}, "--bundle"},
        {"minimums without --optimize", {"--filter", "9:1", "--at-least", "27:50"}, "--optimize"},
        {"planners without --optimize", {"--planners", "heroes"}, "--optimize"},
        {"optimize without a goal", {"--optimize"}, "--filter"},
        {"minimum without a value", {"--optimize", "--at-least", "27"}, "NAME:VALUE"},
        {"minimum of NONE", {"--optimize", "--at-least", "97:5"}, "property 97"},
        {"minimum of zero", {"--optimize", "--at-least", "27:0"}, "above 0"},
        {"minimum twice", {"--optimize", "--at-least", "27:5,27:6"}, "twice"},
        {"unknown planner", {"--optimize", "--filter", "9:1", "--planners", "castle"}, "castle"},
        {"unknown research cost",
         {"--optimize", "--filter", "9:1", "--research-budget", "mana:5"},
         "mana"},
        {"negative research budget",
         {"--optimize", "--filter", "9:1", "--research-budget", "food:-1"},
         "food"},
        {"time limit out of range",
         {"--optimize", "--filter", "9:1", "--time-limit", "0"},
         "--time-limit"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << error.toStdString();
    }
}

TEST(BuildToolOptions, MessagesQuoteAShortEscapedPrefixOfTheInput) {
    QString error;
    EXPECT_FALSE(Parse({"--filter", QStringLiteral("\x1b[2J") + QString(500, u'x')}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("\\u001b[2J"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QChar(0x1b)));
    EXPECT_LT(error.size(), 120) << "a pasted page is not repeated";

    BuildOptions options;
    // The code is put into the options directly, past the command line parser, so here RunBuild
    // itself has to escape the line break and shorten the 1005 characters.
    options.mWardrobe = QStringLiteral("FF\nFF") + QString(1000, u':');
    QString output;
    EXPECT_EQ(RunBuild(options, output, error), BuildBadInput);
    EXPECT_TRUE(error.contains(QStringLiteral("\\u000a"))) << error.toStdString();
    EXPECT_LT(error.size(), 150);
}

TEST(BuildToolOptions, HelpAndVersionAreAnswersNotRuns) {
    const auto help =
        ParseBuildCommandLine({QStringLiteral("korvana-build"), QStringLiteral("--help")});
    EXPECT_EQ(help.mAction, engine::CommandLineAction::ShowHelp);
    EXPECT_TRUE(help.mText.contains(QStringLiteral("--wardrobe")));
    // The program is started by its full path here, yet the version text has to name it without
    // the folder.
    const auto version = ParseBuildCommandLine(
        {QStringLiteral("/usr/bin/korvana-build"), QStringLiteral("--version")});
    EXPECT_EQ(version.mAction, engine::CommandLineAction::ShowVersion);
    EXPECT_EQ(version.mText, QStringLiteral("korvana-build 3189"));
}

TEST(BuildToolOptions, ReadsCodesLevelAndFilterInTheirOrder) {
    QString error;
    // The space after the first comma of the filter is deliberate: lists are accepted with or
    // without one.
    const auto options =
        Parse({"--wardrobe", "FF:FF:FF:FF:FF:FF", "--heroes", "0C@4@0", "--familiars", "",
               "--level", "30", "--filter", "12:1, 27:0.9,9:0.3", "--json"},
              error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->mWardrobe, QStringLiteral("FF:FF:FF:FF:FF:FF"));
    EXPECT_EQ(options->mHeroes, QStringLiteral("0C@4@0"));
    // The field is an optional, and one without a value does not equal an empty string, so this
    // tells an empty code that was given from a code that was not.
    EXPECT_EQ(options->mFamiliars, QString()) << "an empty code is a code";
    EXPECT_EQ(options->mLevel, 30);
    // Weights are kept as whole tenths, so 1 becomes 10, 0.9 becomes 9 and 0.3 becomes 3. The
    // entries stay in the order typed and are not sorted by property.
    EXPECT_EQ(options->mFilter, (std::vector<std::pair<int, int>>{{12, 10}, {27, 9}, {9, 3}}));
    EXPECT_TRUE(options->mJson);
}

TEST(BuildToolOptions, ReadsTheOptimisersGoals) {
    QString error;
    const auto options = Parse({"--optimize", "--filter", "9:1", "--at-least", "27:50, 35:12.5",
                                "--planners", "wardrobe,heroes", "--research-budget",
                                "time:86400,food:1000", "--time-limit", "0.5"},
                               error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_TRUE(options->mOptimize);
    ASSERT_EQ(options->mAtLeast.size(), 2u);
    EXPECT_EQ(options->mAtLeast[1].mProperty, 35);
    // Unlike filter weights, minimums are not turned into tenths. 12.5, like the time limit of 0.5
    // below, is exact in binary, so plain equality will do.
    EXPECT_EQ(options->mAtLeast[1].mValue, 12.5);
    // One flag for each of five planners: naming wardrobe and heroes sets flags 0 and 2, and
    // planners that are not named stay false.
    EXPECT_EQ(options->mPlanners, (std::array<bool, 5>{true, false, true, false, false}));
    ASSERT_EQ(options->mResearchBudgets.size(), 2u);
    EXPECT_EQ(options->mResearchBudgets[0].mCost, ResearchCost::Time);
    EXPECT_EQ(options->mResearchBudgets[0].mLimit, 86400);
    EXPECT_EQ(options->mResearchBudgets[1].mCost, ResearchCost::Food);
    EXPECT_EQ(options->mTimeLimit, 0.5);
}

TEST(BuildToolProperties, ListsEveryPropertyAFilterTakesWithItsNameAndUnit) {
    QString error;
    const auto options = Parse({"--list-properties", "--json"}, error);
    ASSERT_TRUE(options) << error.toStdString();
    QString output;
    ASSERT_EQ(RunBuild(*options, output, error), BuildOk);
    const QJsonArray list =
        QJsonDocument::fromJson(output.toUtf8()).object()[QStringLiteral("properties")].toArray();
    // The numbers 0 to 105 are 106, less NONE makes 105. This is an ASSERT because the checks
    // after the loop index into the list.
    ASSERT_EQ(list.size(), 105) << "0 to 105 but NONE (97)";
    for (const QJsonValue& row : list) {
        const int property = row[QStringLiteral("property")].toInt();
        EXPECT_NE(property, 97);
        QString entryError;
        // Feeding each listed number back to the filter's own parser, with weight 1, keeps the
        // list and what --filter accepts from drifting apart.
        EXPECT_TRUE(ParseFilterEntry(QStringLiteral("%1:1").arg(property), entryError))
            << "--filter takes " << property;
        EXPECT_FALSE(row[QStringLiteral("name")].toString().isEmpty());
    }
    // An index into the list equals the property's number only below 97, because NONE has no row:
    // property 98 would stand at index 97.
    EXPECT_EQ(list[12][QStringLiteral("name")].toString(), QStringLiteral("Infantry Attack"));
    EXPECT_EQ(list[12][QStringLiteral("unit")].toString(), QStringLiteral("%"));
    EXPECT_EQ(list[35][QStringLiteral("unit")].toString(), QString()) << "Max Energy is flat";

    BuildOptions text;
    text.mListProperties = true;
    ASSERT_EQ(RunBuild(text, output, error), BuildOk);
    // Numbers are set right in three columns, so 0 has two spaces before it and 35 has one. The
    // unit follows in brackets, and a flat property such as Max Energy ends after its name.
    EXPECT_TRUE(output.startsWith(QStringLiteral("  0  Construction Speed (%)\n")))
        << output.left(80).toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral(" 35  Max Energy\n")));
}

TEST(BuildToolOptions, ABuildTextGivesTheCodesItsOwnOptionsDoNotGive) {
    // The line before the heading stands for the chat around a pasted build, which the reader has
    // to pass over. There is no familiars line, so that code must stay unset rather than become
    // empty.
    const QString text =
        QStringLiteral("my build:\nKorvana build\nheroes: 1\nwardrobe: 00@5....0:FF:FF:FF:FF:FF\n");
    QString error;
    const auto fromText = Parse({"--bundle", text}, error);
    ASSERT_TRUE(fromText) << error.toStdString();
    EXPECT_EQ(fromText->mWardrobe, QStringLiteral("00@5....0:FF:FF:FF:FF:FF"));
    EXPECT_EQ(fromText->mHeroes, QStringLiteral("1"));
    EXPECT_EQ(fromText->mFamiliars, std::nullopt);
    // A planner's own option wins over the bundle, even though the bundle comes later on the
    // command line and has a wardrobe line too.
    const auto own = Parse({"--wardrobe", "FF:FF:FF:FF:FF:FF", "--bundle", text}, error);
    ASSERT_TRUE(own) << error.toStdString();
    EXPECT_EQ(own->mWardrobe, QStringLiteral("FF:FF:FF:FF:FF:FF"));
    const auto without = Parse({"--bundle", "Korvana build\nheroes: 1"}, error);
    ASSERT_TRUE(without) << error.toStdString();
    EXPECT_EQ(without->mWardrobe, std::nullopt);
}

// One totals row as the player reads it. Comparing the text rather than the number covers
// rounding, unit and format as well.
struct ShownTotal {
    int mProperty;
    QString mText;
    // Lets whole vectors be compared with EXPECT_EQ, which then also checks the number of rows and
    // their order.
    bool operator==(const ShownTotal&) const = default;
};

/// The report of the tool for `options`, read back from its JSON: the code of `planner` and the
/// totals.
std::pair<QString, std::vector<ShownTotal>> ToolReport(BuildOptions options,
                                                       const QString& planner = "wardrobe") {
    // The options are taken by value, so switching to JSON here does not change the caller's.
    options.mJson = true;
    QString output;
    QString error;
    EXPECT_EQ(RunBuild(options, output, error), BuildOk) << error.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(output.toUtf8()).object();
    std::vector<ShownTotal> totals;
    for (const QJsonValue& row : report[QStringLiteral("totals")].toArray()) {
        const QJsonObject total = row.toObject();
        totals.push_back(
            {total[QStringLiteral("property")].toInt(), total[QStringLiteral("text")].toString()});
    }
    return {report[QStringLiteral("codes")].toObject()[planner].toString(), totals};
}

/// The codes of every planner in the tool's report for `options`.
QJsonObject ToolCodes(BuildOptions options) {
    options.mJson = true;
    QString output;
    QString error;
    EXPECT_EQ(RunBuild(options, output, error), BuildOk) << error.toStdString();
    return QJsonDocument::fromJson(output.toUtf8()).object()[QStringLiteral("codes")].toObject();
}

/// What the booted app shows after `apply`, which applies a code and returns the code its planner
/// then writes: that code and the shown totals rows in display order.
std::pair<QString, std::vector<ShownTotal>> AppReport(const std::function<QString()>& apply) {
    // The app has to be booted before `apply` runs, since that reaches the pages through their
    // Instance pointers, and has to outlive the reading of the rows below. Every call boots its
    // own.
    HeadlessApp app;
    const QString written = apply();
    std::vector<const ItemPropertyValuePrefab*> rows;
    // The table can hold null entries, so the pointer is tested first. Visibility is asked
    // relative to the row's parent, which leaves out whether the window itself is on screen.
    for (const ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
        if (row && row->Object()->isVisibleTo(row->Object()->parentWidget())) {
            rows.push_back(row);
        }
    }
    // The table's order is not taken as the display order. Rows are sorted by their place among
    // their siblings, because the result is compared row by row with the tool's list.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return engine::SiblingIndex(a->Object()) < engine::SiblingIndex(b->Object());
    });
    std::vector<ShownTotal> totals;
    for (const ItemPropertyValuePrefab* row : rows) {
        totals.push_back({row->mType, row->mValueText->text()});
    }
    return {written, totals};
}

/// The same after applying `code` on the wardrobe.
std::pair<QString, std::vector<ShownTotal>> AppReport(const QString& code) {
    return AppReport([&code] {
        GuiPageWardrobe::Instance->CodeApply(code);
        return GuiPageWardrobe::Instance->mCodeString;
    });
}

TEST(BuildToolReport, MatchesTheTotalsTheAppShowsForTheSameCodes) {
    // The tool's code is compared with the one the app writes, not with the input. A code such as
    // the second, with its small-letter 0a, may therefore be rewritten, as long as both sides
    // rewrite it alike.
    for (const char* code :
         {"0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF",
          "0a@9:3@2:05@1..40@1@1.3@2@1.0:FF:21@5.0@4@0.1@4@0.2@4@1.1:07", "FF:FF:FF:FF:FF:FF"}) {
        BuildOptions options;
        options.mWardrobe = QString::fromLatin1(code);
        const auto tool = ToolReport(options);
        const auto shown = AppReport(QString::fromLatin1(code));
        EXPECT_EQ(tool.first, shown.first) << code;
        EXPECT_EQ(tool.second, shown.second) << code;
    }
}

TEST(BuildToolReport, AFilterWithoutACodeDressesTheWardrobeAsTheAppDoes) {
    BuildOptions options;
    options.mLevel = 30;
    options.mFilter = {{12, 10}, {27, 9}};
    const auto tool = ToolReport(options);
    // These two checks keep the test from passing on nothing: if the filter dressed no slot and
    // gave no totals, the comparison at the end would be of two empty lists.
    EXPECT_NE(tool.first, QStringLiteral("FF:FF:FF:FF:FF:FF"));
    ASSERT_FALSE(tool.second.empty());
    // The filter's codes applied in the app give the same totals (it fills every planner).
    const QJsonObject codes = ToolCodes(options);
    // ToolCodes runs the tool a second time for the codes of the planners, which are matched to
    // the app's by label. All of them are applied, since totals from the wardrobe alone would lack
    // what the filter filled elsewhere.
    const auto shown = AppReport([&] {
        BuildCodes build;
        for (const SavedPlannerNames& planner : SavedPlanners()) {
            CodeOf(build, planner.mPlanner) = codes[planner.mLabel].toString();
        }
        PlannerCodes::ApplyAll(*Korvana::Instance->mRegistry, build);
        return GuiPageWardrobe::Instance->mCodeString;
    });
    EXPECT_EQ(shown.second, tool.second);
}

/// A hero or familiar page of the booted app.
using RosterPage = GuiPageWithFilter* (*)();
// A function rather than a stored pointer, because the case table is built before AppReport boots
// the app: Instance must be read at the time of the call.
GuiPageWithFilter* HeroesPage() {
    return GuiPageHeroes::Instance;
}
GuiPageWithFilter* FamsPage() {
    return GuiPageFams::Instance;
}

TEST(BuildToolReport, HeroAndFamiliarCodesAddUpAsTheAppAddsThem) {
    struct Case {
        const char* name;
        const char* planner;
        RosterPage page;
        const char* code;
    };
    // The lenient codes mix in small letters and, in the first of them, the entry zz, which is no
    // hexadecimal number. The test does not say what becomes of these; it requires that tool and
    // app end up with the same code and totals.
    const Case cases[] = {
        {"the example hero code", "heroes", HeroesPage, "0C@4@0:03@3@1"},
        {"a lenient hero code", "heroes", HeroesPage, "0c@9:zz:2F@2@1:03"},
        {"the example familiar code", "familiars", FamsPage, "05@0:1A@1"},
        {"a lenient familiar code", "familiars", FamsPage, "1a@1:ff:05"},
    };
    for (const Case& c : cases) {
        // The conditional yields one of the two fields itself, so the code is assigned to the
        // planner under test and the other planner stays unset.
        BuildOptions options;
        (QString::fromLatin1(c.planner) == "heroes" ? options.mHeroes : options.mFamiliars) =
            QString::fromLatin1(c.code);
        const auto tool = ToolReport(options, QString::fromLatin1(c.planner));
        const auto shown = AppReport([&c] {
            c.page()->CodeApply(QString::fromLatin1(c.code));
            return c.page()->mCodeString;
        });
        EXPECT_EQ(tool.first, shown.first) << c.name;
        EXPECT_EQ(tool.second, shown.second) << c.name;
    }
}

TEST(BuildToolReport, TheBundleIsTheTextTheAppCopiesAndReadsBackToTheSameReport) {
    const QString code = QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF");
    BuildOptions options;
    options.mWardrobe = code;
    options.mJson = true;
    QString output;
    QString error;
    ASSERT_EQ(RunBuild(options, output, error), BuildOk);
    const QJsonObject report = QJsonDocument::fromJson(output.toUtf8()).object();
    const QString bundle = report[QStringLiteral("bundle")].toString();

    // The app's Copy all of the same build, for the planners the tool has.
    HeadlessApp app;
    GuiPageWardrobe::Instance->CodeApply(code);
    // The app gives codes for planners that the tool's report may not have. Those are reset before
    // writing, or the two texts would differ by their lines.
    BuildCodes copied = PlannerCodes::CurrentAll(app.GetScene().Registry());
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        if (!report[QStringLiteral("codes")].toObject().contains(planner.mLabel)) {
            CodeOf(copied, planner.mPlanner).reset();
        }
    }
    EXPECT_EQ(bundle, BundleText::Write(copied));

    // The round trip starts from the bundle alone. JSON has to be switched on again, as it is not
    // part of the text, and then the whole output must match the first one character for
    // character.
    std::optional<BuildOptions> again = Parse({QStringLiteral("--bundle"), bundle}, error);
    ASSERT_TRUE(again) << error.toStdString();
    again->mJson = true;
    QString next;
    ASSERT_EQ(RunBuild(*again, next, error), BuildOk);
    EXPECT_EQ(next, output);
}

TEST(BuildToolReport, TalentCodesAddUpAsTheAppAddsThem) {
    // A short code: the shipped trees' first talents, the rest at 0.
    const QString code = QStringLiteral("05:03:0A:04:");
    BuildOptions options;
    options.mTalents = code;
    options.mJson = true;
    QString output;
    QString error;
    ASSERT_EQ(RunBuild(options, output, error), BuildOk) << error.toStdString();
    const QJsonObject codes =
        QJsonDocument::fromJson(output.toUtf8()).object()[QStringLiteral("codes")].toObject();
    // The short code goes in on both sides, and the codes compared are those written afterwards,
    // so the tool has to fill up or shorten it just as the app does.
    const auto shown = AppReport([&code] {
        GuiPageTalents::Instance->CodeApply(code);
        return GuiPageTalents::Instance->mCodeString;
    });
    EXPECT_EQ(codes[QStringLiteral("talents")].toString(), shown.first);
    EXPECT_EQ(ToolReport(options).second, shown.second);
}

TEST(BuildToolReport, ATalentCodeThatDoesNotReadOrFitIsBadInput) {
    // The first code does not read, since G is no hexadecimal digit. The second reads but does not
    // fit. Both have to end in the same result, with the option named.
    for (const char* code : {"0G:", "FF:"}) {
        BuildOptions options;
        options.mTalents = QString::fromLatin1(code);
        QString output;
        QString error;
        EXPECT_EQ(RunBuild(options, output, error), BuildBadInput) << code;
        EXPECT_TRUE(error.contains(QStringLiteral("--talents"))) << error.toStdString();
    }
}

/// An academy code of the shipped research: `first` for the first section's digits, the other
/// sections at 0.
QString AcademyCode(const QString& first) {
    // The section given plus the 13 sizes below make 14 sections, joined by & and closed by one
    // more. The sizes have to match the shipped research section by section, and `first` needs 12
    // digits.
    QStringList parts{first};
    for (int size : {10, 12, 8, 9, 10, 8, 9, 8, 9, 8, 8, 9, 8}) {
        parts << QString(size, u'0');
    }
    return parts.join(u'&') + u'&';
}

TEST(BuildToolReport, AcademyCodesAddUpAsTheAppAddsThemWithTheirCosts) {
    const QString code = AcademyCode(QStringLiteral("A53200000000"));
    BuildOptions options;
    options.mAcademy = code;
    options.mJson = true;
    QString output;
    QString error;
    ASSERT_EQ(RunBuild(options, output, error), BuildOk) << error.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(output.toUtf8()).object();
    const auto shown = AppReport([&code] {
        GuiPageAcademy::Instance->CodeApply(code);
        return GuiPageAcademy::Instance->mCodeString;
    });
    EXPECT_EQ(report[QStringLiteral("codes")].toObject()[QStringLiteral("academy")].toString(),
              shown.first);
    EXPECT_EQ(ToolReport(options).second, shown.second);

    const QJsonObject cost = report[QStringLiteral("academy_cost")].toObject();
    // The costs come from the shipped content, so they are only required to be above 0; the
    // relation between two runs is checked exactly below.
    EXPECT_GT(cost[QStringLiteral("food")].toInteger(), 0);
    EXPECT_GT(cost[QStringLiteral("academy_level")].toInteger(), 0);
    options.mBoost = 100;
    // The second run reuses `output`, which RunBuild replaces rather than extends. `cost` was read
    // from the first run and still holds the time without a boost.
    ASSERT_EQ(RunBuild(options, output, error), BuildOk);
    const QJsonObject boosted = QJsonDocument::fromJson(output.toUtf8())
                                    .object()[QStringLiteral("academy_cost")]
                                    .toObject();
    // The integer division rounds down, so the tool has to do so as well: a time of 3601 must come
    // out as 1800.
    EXPECT_EQ(boosted[QStringLiteral("time")].toInteger(),
              cost[QStringLiteral("time")].toInteger() / 2)
        << "a boost of 100 halves the time";
}

TEST(BuildToolReport, AnAcademyCodeThatDoesNotReadIsBadInput) {
    // Three ways to be unreadable: two sections instead of 14, a first section of 11 digits
    // instead of 12, and one of the right length with a G among its digits.
    for (const QString& code : {QStringLiteral("00&00"), AcademyCode(QStringLiteral("A5320000000")),
                                AcademyCode(QStringLiteral("A532000000G0"))}) {
        BuildOptions options;
        options.mAcademy = code;
        QString output;
        QString error;
        EXPECT_EQ(RunBuild(options, output, error), BuildBadInput) << code.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("--academy"))) << error.toStdString();
    }
    QString error;
    // The boost is refused while the command line is parsed, so this case never gets as far as
    // RunBuild.
    EXPECT_FALSE(Parse({"--boost", "5001"}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("--boost")));
}

TEST(BuildToolReport, AnEmptyTalentOrAcademyCodeDoesNothingAsAnEmptyHeroCodeDoes) {
    BuildOptions none;
    none.mJson = true;
    QString expected;
    QString error;
    ASSERT_EQ(RunBuild(none, expected, error), BuildOk);
    // Pointers to members let one body check three fields. A new planner whose empty code does
    // nothing can be added to this list.
    for (std::optional<QString> BuildOptions::*code :
         {&BuildOptions::mTalents, &BuildOptions::mAcademy, &BuildOptions::mHeroes}) {
        BuildOptions options = none;
        // This sets the optional to an empty text, which is not the same as leaving it unset, yet
        // the whole report has to equal that of a run without codes.
        options.*code = QString();
        QString output;
        EXPECT_EQ(RunBuild(options, output, error), BuildOk) << error.toStdString();
        EXPECT_EQ(output, expected);
    }
}

TEST(BuildToolReport, FillEveryPlannerMakesTheBuildTheToolMakesForTheSameFilter) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> properties;
    };
    // Default weights: 1.0, 0.9, 0.8 down the list, as the panel gives them.
    const Case cases[] = {
        {"army attack at the top level", 60, {27, 12, 1}},
        {"gathering at level 30", 30, {4, 9}},
    };
    for (const Case& c : cases) {
        BuildOptions options;
        options.mLevel = c.level;
        // Counts down from 10 as the entries are added, so the properties 27, 12 and 1 get the
        // weights 10, 9 and 8 in tenths, that is 1.0, 0.9 and 0.8.
        int tenths = 10;
        for (int property : c.properties) {
            options.mFilter.push_back({property, tenths--});
        }
        const QJsonObject tool = ToolCodes(options);

        HeadlessApp app;
        Korvana::Instance->ProcessInput(true, 0);
        Korvana::Instance->mPlayer.SetLevel(c.level, LevelChange::Chosen);
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        // The panel gives its weights by position, so the properties must be added in the same
        // order as in the tool's filter above.
        for (int property : c.properties) {
            panel.AddFilterProperty(panel.LabelOf(property));
        }
        // Checked before the click because click() works on a hidden button too, which would let
        // the test pass where a player could not tap it.
        EXPECT_TRUE(engine::IsShownInScene(panel.mFillButton)) << c.name;
        static_cast<QAbstractButton*>(panel.mFillButton.data())->click();
        const BuildCodes app_codes = PlannerCodes::CurrentAll(app.GetScene().Registry());
        for (const SavedPlannerNames& planner : SavedPlanners()) {
            // A planner without a code counts as empty here, and so does a label missing from the
            // tool's codes, since toString() then gives an empty string.
            EXPECT_EQ(CodeOf(app_codes, planner.mPlanner).value_or(QString()),
                      tool[planner.mLabel].toString())
                << c.name << ": " << planner.mLabel.toStdString();
        }
    }
}

TEST(BuildToolReport, ACodeThatIsNotSixSlotsIsBadInput) {
    BuildOptions options;
    // Split at its colon this has two slots, 0A@4....0 and FF, where six are needed.
    options.mWardrobe = QStringLiteral("0A@4....0:FF");
    QString output;
    QString error;
    EXPECT_EQ(RunBuild(options, output, error), BuildBadInput);
    EXPECT_TRUE(error.contains(QStringLiteral("--wardrobe")));
}

/// The tool's JSON report for `arguments`.
QJsonObject JsonReport(const QStringList& arguments) {
    QString error;
    std::optional<BuildOptions> options = Parse(arguments + QStringList{"--json"}, error);
    EXPECT_TRUE(options) << error.toStdString();
    QString output;
    // Default options stand in when parsing failed, as reading an optional without a value would
    // be undefined. The failure has been recorded by then.
    EXPECT_EQ(RunBuild(options.value_or(BuildOptions()), output, error), BuildOk)
        << error.toStdString();
    return QJsonDocument::fromJson(output.toUtf8()).object();
}

/// The objective of `report`'s totals for the filter entries (property, weight) with the army
/// switch on: each entry's total and its army-wide counterpart's.
double ObjectiveOfTotals(const QJsonObject& report,
                         const std::vector<std::pair<int, double>>& filter) {
    std::map<int, double> totals;
    for (const QJsonValue& row : report[QStringLiteral("totals")].toArray()) {
        totals[row[QStringLiteral("property")].toInt()] = row[QStringLiteral("value")].toDouble();
    }
    double objective = 0.0;
    for (const auto& [property, weight] : filter) {
        // Looking up a property without a row gives 0, so hidden totals add nothing. With weight
        // 0.9, a total of 10 and an army-wide counterpart of 2, the entry adds 0.9 * 12 = 10.8.
        objective += weight * (totals[property] + totals[Filter::GetPropertyArmy(property)]);
    }
    return objective;
}

TEST(BuildToolOptimize, ReportsABuildAtLeastAsGoodAsTheFilterFillsWithItsBoundAndGap) {
    const QStringList filter{"--filter", "12:1,27:0.9"};
    for (const QStringList& planners :
         {QStringList{}, QStringList{"--planners", "wardrobe,heroes,familiars"}}) {
        // The plain filter fill is the yardstick: the optimiser may tie with it but not fall
        // behind.
        const QJsonObject filled = JsonReport(filter);
        const QJsonObject best = JsonReport(filter + QStringList{"--optimize"} + planners);
        const QJsonObject optimize = best[QStringLiteral("optimize")].toObject();
        EXPECT_EQ(optimize[QStringLiteral("status")].toString(), QStringLiteral("optimal"));
        const double objective = optimize[QStringLiteral("objective")].toDouble();
        // The objective is worked out again from the totals in the report, so the tool cannot
        // claim a number that its own build does not reach. The 0.01 allows for rounding on the
        // way.
        EXPECT_NEAR(objective, ObjectiveOfTotals(best, {{12, 1.0}, {27, 0.9}}), 0.01);
        EXPECT_GE(objective, ObjectiveOfTotals(filled, {{12, 1.0}, {27, 0.9}}) - 0.01);
        // With the status optimal nothing is left between the objective and its bound, so both are
        // compared exactly and the gap must be 0.
        EXPECT_EQ(optimize[QStringLiteral("bound")].toDouble(), objective);
        EXPECT_EQ(optimize[QStringLiteral("gap")].toDouble(), 0.0);
        EXPECT_FALSE(filled.contains(QStringLiteral("optimize")));
    }
}

TEST(BuildToolOptimize, PlannersThatMayNotChangeKeepTheirCodes) {
    const QString wardrobe = QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF");
    const QJsonObject report = JsonReport({"--optimize", "--filter", "12:1", "--wardrobe", wardrobe,
                                           "--talents", "05:", "--planners", "heroes,familiars"});
    const QJsonObject codes = report[QStringLiteral("codes")].toObject();
    EXPECT_EQ(codes[QStringLiteral("wardrobe")].toString(), wardrobe);
    // Only the beginning is compared, as the short talent code may be written out with further
    // entries. The wardrobe's code is complete and has to come back unchanged.
    EXPECT_TRUE(codes[QStringLiteral("talents")].toString().startsWith(QStringLiteral("05:")));
    // Heroes may change and started without a code, so an empty one would mean that the optimiser
    // left them alone.
    EXPECT_FALSE(codes[QStringLiteral("heroes")].toString().isEmpty());
}

TEST(BuildToolOptimize, NamesTheMinimumsItMissesAndStaysWithinTheResearchBudget) {
    // The minimum of 5000 for property 27 is meant to be out of reach. The run must still succeed
    // and say which minimum it missed, instead of failing or giving up the food limit.
    const QJsonObject report = JsonReport({"--optimize", "--filter", "1:1", "--at-least",
                                           "27:5000,9:10", "--research-budget", "food:100000"});
    const QJsonObject optimize = report[QStringLiteral("optimize")].toObject();
    EXPECT_TRUE(optimize[QStringLiteral("minimums_unmeetable")].toBool());
    const QJsonArray minimums = optimize[QStringLiteral("minimums")].toArray();
    // An ASSERT, because the entries are read by index below. They stand in the order typed, so
    // index 0 is the minimum for property 27.
    ASSERT_EQ(minimums.size(), 2);
    EXPECT_FALSE(minimums[0][QStringLiteral("met")].toBool());
    EXPECT_LT(minimums[0][QStringLiteral("total")].toDouble(), 5000);
    EXPECT_EQ(minimums[0][QStringLiteral("name")].toString(), QStringLiteral("Army Attack"));
    EXPECT_LE(report[QStringLiteral("academy_cost")][QStringLiteral("food")].toInteger(), 100000);
}

TEST(BuildToolProcess, ExitsWithTwoOnBadInputAndPrintsTextOtherwise) {
    QProcess bad;
    // This test starts the built executable, whose path comes in as a macro that must be a string
    // literal. It covers what the in-process tests cannot: the exit code and which stream the text
    // goes to.
    bad.start(QStringLiteral(KORVANA_BUILD_TOOL), {QStringLiteral("--level"), QStringLiteral("0")});
    // Waits up to 30 seconds, and stops the test on a timeout, as an exit code means nothing
    // before the process has ended.
    ASSERT_TRUE(bad.waitForFinished(30000));
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardError().contains("--level"));

    QProcess good;
    good.start(QStringLiteral(KORVANA_BUILD_TOOL),
               {QStringLiteral("--wardrobe"), QStringLiteral("00@5....0:FF:FF:FF:FF:FF")});
    ASSERT_TRUE(good.waitForFinished(30000));
    EXPECT_EQ(good.exitCode(), 0);
    const QString text = QString::fromUtf8(good.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Codes\n  wardrobe: 00@5....0:FF:FF:FF:FF:FF\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Totals\n  ")));

    QProcess optimized;
    optimized.start(QStringLiteral(KORVANA_BUILD_TOOL),
                    {QStringLiteral("--optimize"), QStringLiteral("--filter"),
                     QStringLiteral("9:1"), QStringLiteral("--at-least"), QStringLiteral("27:20")});
    ASSERT_TRUE(optimized.waitForFinished(30000));
    EXPECT_EQ(optimized.exitCode(), 0);
    const QString report = QString::fromUtf8(optimized.readAllStandardOutput());
    EXPECT_TRUE(report.contains(QStringLiteral("Optimisation\n  status: optimal\n  objective: ")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("  at least 20% Army Attack: ")));
    const qsizetype build = report.indexOf(QStringLiteral("Build text\n"));
    // indexOf gives -1 when the heading is missing, and mid(-1) would then hand the whole report
    // to the reader, so the test has to stop here.
    ASSERT_GE(build, 0);
    // The text is passed on with its heading, from there to the end of the report, just as a
    // player might copy it.
    EXPECT_TRUE(BundleText::Read(report.mid(build)).has_value()) << "the app reads it back";
}

} // namespace
