/*
 * Turns a command line into a build and reports its codes, totals and research costs as text or
 * JSON. ParseBuildCommandLine declares the options, and the two readers behind it check them into
 * a BuildOptions, stopping at the first bad value. RunBuild then fills the planners from the
 * filter, lays the given codes over that, optionally optimises, and finally reads codes and totals
 * back from the planners. That order decides who wins: a code replaces the filter's choice, and
 * the optimiser starts from what both left. Errors travel back as text; nothing is printed here.
 */
#include "BuildTool.h"

#include "BuildCompare.h"
#include "academy/research/model/ResearchTime.h"
#include "engine/Assets.h"
#include "engine/CommandLine.h"
#include "engine/Duration.h"
#include "engine/NumberFormat.h"
#include "engine/ShortCount.h"
#include "planner/model/FilterText.h"
#include "planner/model/PropertyText.h"
#include "planner/optimizer/BuildOptimizer.h"
#include "planner/optimizer/ContentPlanners.h"
#include "saves/model/BundleText.h"
#include "shell/Player.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr int kNone = Totals::kNone;
constexpr int kPropertyCount = Totals::kCount;
// The app's start values: English texts, gold as the wardrobe's global quality, white as the
// heroes'.
constexpr int kEnglish = 10;
constexpr int kGlobalQuality = 4;
constexpr int kHeroesGlobalQuality = 0;

/// The planners on the shipped content, set up as the app starts them, and the filter that ranks
/// those that rank (wardrobe, heroes, familiars).
struct RankedPlanners : ContentPlanners {
    // The quality given to the base is the one RankWardrobe and the wardrobe code use later, so
    // all of them have to change together.
    RankedPlanners() : ContentPlanners(ContentSource::Packed(), kGlobalQuality) {}
    /// The player level the wardrobe ranks for (level-locked items drop out below theirs).
    int mLevel = Player::kMaxLevel;

    /// Builds the filter the way the user does in the panel on the wardrobe, the home page,
    /// which re-ranks at each step (the ranking sort keeps no order of equal scores, so the
    /// steps count): each property is added at its default weight, then set to its weight; once
    /// all are in, the list is ordered by weight and "Fill every planner" fills every planner
    /// once, in the all-planner order: wardrobe, talents, heroes, research, familiars. Without
    /// entries nothing is ranked, as in the app until a filter is applied.
    void ApplyFilter(const std::vector<std::pair<int, int>>& entries) {
        // Each entry is a property and its weight in tenths; 5 tenths become 5 * 0.1f = 0.5.
        for (const auto& [property, tenths] : entries) {
            mFilter.Add(property);
            // Ranks while the new entry still has its default weight. Its own weight, set on the
            // next line, counts from the next ranking on, or from the fill after the last entry.
            RankWardrobe();
            // back() is the entry just added only if the property was not in the filter before,
            // which holds because ReadOptions refuses a property listed twice.
            mFilter.mEntries.back().mImportance = static_cast<float>(tenths) * 0.1f;
        }
        if (!entries.empty()) {
            mFilter.SortByWeight();
            BuildGoals fill;
            // Copied after the sort, so the fill sees the entries in weight order.
            fill.mFilter = mFilter;
            fill.mPlayerLevel = mLevel;
            // The level is used as an index, so it must lie within the table. ReadOptions lets 1
            // to 60 through.
            fill.mTalentPoints = Player::sLevelPoints[static_cast<std::size_t>(mLevel)];
            fill.mWardrobeQuality = kGlobalQuality;
            fill.mHeroesQuality = kHeroesGlobalQuality;
            Planners().ApplyFilter(fill);
        }
    }
    void RankWardrobe() { mWardrobe.ApplyFilter(mFilter, mLevel, kGlobalQuality); }
    /// Applies a hero or familiar code as the app does: read leniently, never refused.
    void ApplyHeroes(const QString& code) {
        // The current filter goes along with the code, so ApplyFilter has to run before this. The
        // same holds for the familiars below.
        mHeroes.CodeApply(code, CodeMode::Planner, {mFilter, kHeroesGlobalQuality});
    }
    void ApplyFams(const QString& code) { mFams.CodeApply(code, CodeMode::Planner, {mFilter, 0}); }

    Filter mFilter;
};

/// The English names of the properties, from the app's own text table.
QStringList PropertyNames() {
    // The table has one name per line, at the property's number. If it cannot be read the list is
    // empty, and value() gives empty names while numbers and units still print.
    const std::optional<QByteArray> table =
        engine::ReadTextAsset(QStringLiteral("Text/item_props_%1").arg(kEnglish));
    return table ? QString::fromUtf8(*table).split(u'\n') : QStringList();
}

/// Every property a filter may name (all but NONE), with its English name and unit.
QString PropertyList(bool json) {
    const QStringList names = PropertyNames();
    QJsonArray rows;
    QString text;
    QTextStream out(&text);
    // One pass fills both the JSON rows and the text, which keeps the two forms in step; only one
    // of them is returned.
    for (int property = 0; property < kPropertyCount; ++property) {
        if (property == kNone) {
            continue;
        }
        const QString unit = PropertyUnit(property);
        rows.append(QJsonObject{{QStringLiteral("property"), property},
                                {QStringLiteral("name"), names.value(property)},
                                {QStringLiteral("unit"), unit}});
        // Numbers are padded to three places so the names line up: property 7 is written with two
        // blanks in front.
        out << QString::number(property).rightJustified(3) << "  " << names.value(property)
            << (unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unit)) << '\n';
    }
    if (json) {
        const QJsonObject list{{QStringLiteral("properties"), rows}};
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) + u'\n';
    }
    return text;
}

/// A number of the report as a totals row shows it, not the binary tail of the content's floats.
double Shown(double value) {
    // Writes the value with the limited number of significant digits and reads it back, so JSON
    // prints the short form of the number.
    return QString::number(value, 'g', kShownSignificantDigits).toDouble();
}

// ShownOrder() decides both which properties appear and in what order, and the reports keep that
// order. The number is rounded for JSON, while the text is formatted from the full value.
std::vector<BuildTotal> ShownTotals(const Totals& totals) {
    const QStringList names = PropertyNames();
    std::vector<BuildTotal> shown;
    for (int property : totals.ShownOrder()) {
        const double value = totals.Value(property);
        shown.push_back(
            {property, names.value(property), Shown(value), FormatPropertyValue(property, value)});
    }
    return shown;
}

/// What the planned research costs: its name in the report, and its count (the time shortened by
/// the boost).
std::vector<std::pair<QString, qint64>> ResearchCosts(const AcademyItemLevel& cost, float boost) {
    std::vector<std::pair<QString, qint64>> costs;
    for (ResearchCost kind : kResearchCosts) {
        const qint64 count = CostCount(cost, kind);
        // Only the time is shortened by the boost; the other costs are passed on as counted. The
        // cast means the time in seconds has to fit an int.
        costs.emplace_back(ResearchCostName(kind), kind == ResearchCost::Time
                                                       ? BoostedTime(static_cast<int>(count), boost)
                                                       : count);
    }
    return costs;
}

/// What the optimiser's status reads as.
QString StatusName(OptimizeStatus status) {
    // There is no default case, so a compiler that checks switches can point out a status added
    // later. The return after the switch serves values outside the enumeration.
    switch (status) {
    case OptimizeStatus::Optimal:
        return QStringLiteral("optimal");
    case OptimizeStatus::TimeLimit:
        return QStringLiteral("time_limit");
    case OptimizeStatus::NoBuild:
        return QStringLiteral("no_build");
    }
    return QString();
}

/// The optimiser's part of the report, as one JSON object.
QJsonObject OptimizeReport(const OptimizeResult& result, const QStringList& names) {
    QJsonArray minimums;
    for (const MinimumOutcome& minimum : result.mMinimums) {
        // The minimum is written as it was asked for and only the reached total is rounded.
        // Whether it is met comes from the optimiser and is not worked out again from the rounded
        // figure.
        minimums.append(QJsonObject{{QStringLiteral("property"), minimum.mProperty},
                                    {QStringLiteral("name"), names.value(minimum.mProperty)},
                                    {QStringLiteral("minimum"), minimum.mMinimum},
                                    {QStringLiteral("total"), Shown(minimum.mTotal)},
                                    {QStringLiteral("met"), minimum.mMet}});
    }
    // The gap is a fraction here, while the text report prints it in percent.
    return QJsonObject{{QStringLiteral("status"), StatusName(result.mStatus)},
                       {QStringLiteral("objective"), Shown(result.mObjective)},
                       {QStringLiteral("bound"), Shown(result.mBound)},
                       {QStringLiteral("gap"), result.mGap},
                       {QStringLiteral("seconds"), result.mSeconds},
                       {QStringLiteral("minimums"), minimums},
                       {QStringLiteral("minimums_unmeetable"), result.mMinimumsUnmeetable}};
}

/// The optimiser's part of the text report, closed by the build text to paste into the app.
QString OptimizeText(const OptimizeResult& result, const BuildCodes& codes,
                     const QStringList& names) {
    QString text;
    QTextStream out(&text);
    out << "Optimisation\n";
    out << "  status: " << StatusName(result.mStatus) << '\n';
    out << "  objective: " << QString::number(result.mObjective, 'g', kShownSignificantDigits)
        << '\n';
    out << "  bound: " << QString::number(result.mBound, 'g', kShownSignificantDigits) << '\n';
    // Turns the fraction into percent with two decimals: 0.0125 prints as 1.25%.
    out << "  gap: " << QString::number(result.mGap * 100.0, 'f', 2) << "%\n";
    out << "  seconds: " << QString::number(result.mSeconds, 'f', 3) << '\n';
    for (const MinimumOutcome& minimum : result.mMinimums) {
        out << "  at least " << FormatPropertyValue(minimum.mProperty, minimum.mMinimum) << ' '
            << names.value(minimum.mProperty) << ": "
            << FormatPropertyValue(minimum.mProperty, minimum.mTotal)
            << (minimum.mMet ? " (met)" : " (not met)") << '\n';
    }
    // Printed after the single minimums, whose "(not met)" marks show which of them the closest
    // build misses.
    if (result.mMinimumsUnmeetable) {
        out << "  no build meets every minimum; this one comes closest\n";
    }
    out << "Build text\n" << BundleText::Write(codes);
    return text;
}

/// The report of the planners' codes `codes` (those written), the shown totals, what the research
/// costs from level 0 and, when given, what the optimiser found.
QString Report(const BuildCodes& codes, const std::vector<BuildTotal>& totals,
               const AcademyItemLevel& researchCost, float boost,
               const std::optional<OptimizeResult>& optimized, bool json) {
    if (json) {
        QJsonObject codesObject;
        for (const SavedPlannerNames& planner : SavedPlanners()) {
            // A planner without a code is left out of the object instead of being written as an
            // empty string, so a reader can tell the two apart.
            if (const std::optional<QString>& code = CodeOf(codes, planner.mPlanner)) {
                codesObject.insert(planner.mLabel, *code);
            }
        }
        QJsonArray rows;
        for (const BuildTotal& total : totals) {
            rows.append(QJsonObject{{QStringLiteral("property"), total.mProperty},
                                    {QStringLiteral("name"), total.mName},
                                    {QStringLiteral("value"), total.mValue},
                                    {QStringLiteral("text"), total.mText}});
        }
        QJsonObject report{{QStringLiteral("codes"), codesObject},
                           {QStringLiteral("bundle"), BundleText::Write(codes)},
                           {QStringLiteral("totals"), rows}};
        QJsonObject cost;
        // The names from ResearchCostName become the JSON keys, so renaming a cost there changes
        // the output format.
        for (const auto& [name, count] : ResearchCosts(researchCost, boost)) {
            cost.insert(name, count);
        }
        // The time appears twice: in seconds under its own name from the loop above, and here as
        // readable text with the same boost applied.
        cost.insert(QStringLiteral("time_text"),
                    engine::FormatDuration(BoostedTime(researchCost.mTime, boost)));
        report.insert(QStringLiteral("academy_cost"), cost);
        // The key exists only after an optimiser run, so its presence tells a reader whether one
        // took place.
        if (optimized) {
            report.insert(QStringLiteral("optimize"), OptimizeReport(*optimized, PropertyNames()));
        }
        // The compact form has no line breaks of its own, so a run prints exactly one line.
        return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) + u'\n';
    }
    QString text;
    QTextStream out(&text);
    out << "Codes\n";
    for (const SavedPlannerNames& planner : SavedPlanners()) {
        if (const std::optional<QString>& code = CodeOf(codes, planner.mPlanner)) {
            out << "  " << planner.mLabel << ": " << *code << '\n';
        }
    }
    out << "Totals\n";
    if (totals.empty()) {
        out << "  (none)\n";
    }
    for (const BuildTotal& total : totals) {
        out << "  " << total.mName << ": " << total.mText << '\n';
    }
    out << "Research costs\n";
    for (const auto& [name, count] : ResearchCosts(researchCost, boost)) {
        // The form is chosen by the cost's name: time as a duration, the academy level as a plain
        // number, the rest as shortened counts. A name changed in ResearchCostName without a
        // change here would fall through to the shortened form.
        const QString shown = name == QStringLiteral("time") ? engine::FormatDuration(count)
                              : name == QStringLiteral("academy_level") ? QString::number(count)
                                                                        : engine::GetCount(count);
        out << "  " << name << ": " << shown << '\n';
    }
    if (optimized) {
        out << OptimizeText(*optimized, codes, PropertyNames());
    }
    return text;
}

/// Applies academy `code` as the app does; false with the reason in `error` when it holds fewer
/// sections than the academy or a section that does not read (the app then clears it).
bool ApplyResearch(Academy& academy, const QString& code, QString& error) {
    // A code whose sections are each closed by '&' splits into one part more than it has sections:
    // "A&B&" gives "A", "B" and an empty part. That is why only too few parts are refused and any
    // beyond the trees are not looked at.
    const QStringList parts = code.split(u'&');
    const std::vector<AcademyTree*>& trees = academy.Trees();
    if (static_cast<std::size_t>(parts.size()) < trees.size()) {
        error = QStringLiteral("--academy: %1 holds %2 of the %3 sections (each closed by '&')")
                    .arg(engine::QuotedInput(code))
                    .arg(code.isEmpty() ? 0 : parts.size())
                    .arg(trees.size());
        return false;
    }
    // Checks every section before anything is applied, so a refused code leaves the academy as it
    // was. The message counts sections from 1.
    for (std::size_t k = 0; k < trees.size(); ++k) {
        if (!trees[k]->Reads(parts[static_cast<qsizetype>(k)])) {
            error = QStringLiteral("--academy: section %1 of %2 is not %3 hexadecimal digits")
                        .arg(k + 1)
                        .arg(engine::QuotedInput(code))
                        .arg(trees[k]->Items().size());
            return false;
        }
    }
    academy.CodeApply(code);
    return true;
}

/// Applies talent `code` as the app does; false with the reason in `error` when the code does not
/// read, or reads but does not fit the trees (the app then clears them).
bool ApplyTalents(TalentTrees& trees, const QString& code, QString& error) {
    // Unlike the academy, talents are applied first and judged by the result. In the Cleared case
    // the trees have already lost what the filter put there, so the caller must stop and not
    // report them.
    switch (trees.CodeApply(code)) {
    case TalentTrees::CodeResult::Applied:
        return true;
    case TalentTrees::CodeResult::Ignored:
        error = QStringLiteral("--talents: %1 is not a talent code (hexadecimal levels closed by "
                               "':')")
                    .arg(engine::QuotedInput(code));
        return false;
    // Leaves the switch for the message below, which also keeps a return at the end of the
    // function for every path.
    case TalentTrees::CodeResult::Cleared:
        break;
    }
    error = QStringLiteral("--talents: %1 gives a talent a level it does not have")
                .arg(engine::QuotedInput(code));
    return false;
}
} // namespace

namespace {
/// The options of a run, or nothing with the reason in `error`.
std::optional<BuildOptions> ReadOptions(const QCommandLineParser& parser, QString& error);
/// The optimiser's options added to `options`.
std::optional<BuildOptions> ReadOptimizeOptions(const QCommandLineParser& parser,
                                                BuildOptions options, QString& error);
} // namespace

// Declares the options, parses, and hands the values on for checking. mText carries whatever text
// belongs to the action, so after a failed check it holds the reason and the action changes from
// Run to Fail; mOptions is filled only when every check passed.
engine::ParsedCommandLine<BuildOptions> ParseBuildCommandLine(const QStringList& arguments) {
    engine::ParsedCommandLine<BuildOptions> parsed;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Applies planner codes, a player level and a filter as the Korvana app "
                       "does and prints the normalised codes and the totals, largest first."));
    const QCommandLineOption wardrobe(QStringLiteral("wardrobe"),
                                      QStringLiteral("Equipment code to apply."),
                                      QStringLiteral("CODE"));
    const QCommandLineOption bundle(
        QStringLiteral("bundle"),
        QStringLiteral("A build text as the app copies it (a line \"Korvana build\", then a "
                       "line per planner); a planner's own option wins over its line."),
        QStringLiteral("TEXT"));
    const QCommandLineOption talents(
        QStringLiteral("talents"),
        QStringLiteral("Talent code to apply (it may spend more points than the level gives)."),
        QStringLiteral("CODE"));
    const QCommandLineOption heroes(QStringLiteral("heroes"),
                                    QStringLiteral("Hero code to apply (0C@4@0:03@3@1)."),
                                    QStringLiteral("CODE"));
    const QCommandLineOption familiars(QStringLiteral("familiars"),
                                       QStringLiteral("Familiar code to apply (05@0:1A@1)."),
                                       QStringLiteral("CODE"));
    const QCommandLineOption research(
        QStringLiteral("academy"),
        QStringLiteral("Academy code to apply; the report adds what its research costs."),
        QStringLiteral("CODE"));
    const QCommandLineOption boost(
        QStringLiteral("boost"),
        QStringLiteral("Research boost in percent, 0 to 5000 (default 0): shortens the time."),
        QStringLiteral("B"));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("Player level, 1 to 60 (default 60)."),
                                   QStringLiteral("N"));
    const QCommandLineOption filter(
        QStringLiteral("filter"),
        QStringLiteral("Filter entries PROPERTY:WEIGHT, comma separated; weights 0.1 to 1.0. "
                       "It fills every planner as the app's \"Fill every planner\" does: it "
                       "dresses the wardrobe, takes the heroes and familiars it ranks first, "
                       "spends the level's talent points and plans the research; a planner's "
                       "code given as well replaces what the filter chose there."),
        QStringLiteral("LIST"));
    const QCommandLineOption optimize(
        QStringLiteral("optimize"),
        QStringLiteral("Find the best build for the filter's weights (and the --at-least "
                       "minimums) over the planners that may change, starting from the build the "
                       "other options make, and report the objective, the solver's bound and the "
                       "gap."));
    const QCommandLineOption atLeast(
        QStringLiteral("at-least"),
        QStringLiteral("With --optimize: totals the build must reach, PROPERTY:VALUE, comma "
                       "separated (27:50 is at least 50 % army attack)."),
        QStringLiteral("LIST"));
    const QCommandLineOption planners(
        QStringLiteral("planners"),
        QStringLiteral("With --optimize: the planners that may change, comma separated, of "
                       "wardrobe, talents, heroes, academy, familiars (default all)."),
        QStringLiteral("LIST"));
    const QCommandLineOption researchBudget(
        QStringLiteral("research-budget"),
        QStringLiteral("With --optimize: limits on what the research costs from level 0, "
                       "COST:VALUE, comma separated; COST is one of the research costs the report "
                       "lists (time in seconds, shortened by --boost; academy_level the highest "
                       "academy level needed)."),
        QStringLiteral("LIST"));
    const QCommandLineOption timeLimit(
        QStringLiteral("time-limit"),
        QStringLiteral("With --optimize: the solver's time in seconds, 0.01 to 3600 (default 1)."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object instead of text."));
    const QCommandLineOption list(
        QStringLiteral("list-properties"),
        QStringLiteral("Print the properties --filter takes: number, English name, unit."));
    // The help text lists options in the order they are added here. An option declared above but
    // left out of this list would be reported as unknown.
    parser.addOptions({wardrobe, talents, heroes, research, familiars, boost, bundle, level, filter,
                       optimize, atLeast, planners, researchBudget, timeLimit, json, list});
    // Made in BuildCompare, beside the function that reads it, so its name and its reader stay
    // together.
    parser.addOption(CompareOption());
    // Has to follow the last added option, since the parser only knows what was registered before
    // it parses.
    parsed.mAction = engine::ParseStandardOptions(parser, arguments, parsed.mText);
    if (parsed.mAction == engine::CommandLineAction::Run) {
        if (std::optional<BuildOptions> options = ReadOptions(parser, parsed.mText)) {
            parsed.mOptions = std::move(*options);
        } else {
            parsed.mAction = engine::CommandLineAction::Fail;
        }
    }
    return parsed;
}

namespace {
std::optional<BuildOptions> ReadOptions(const QCommandLineParser& parser, QString& error) {
    // Catches values the shell has split: an unquoted --bundle Korvana build leaves "build" over
    // as a stray argument.
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1")
                    .arg(engine::QuotedInput(parser.positionalArguments()[0]));
        return std::nullopt;
    }
    BuildOptions options;
    options.mJson = parser.isSet(QStringLiteral("json"));
    options.mListProperties = parser.isSet(QStringLiteral("list-properties"));
    // Read before the single planner options, because those overwrite what the bundle set.
    if (parser.isSet(QStringLiteral("bundle"))) {
        const QString text = parser.value(QStringLiteral("bundle"));
        const std::optional<BuildCodes> codes = BundleText::Read(text);
        if (!codes) {
            error = QStringLiteral("--bundle: %1 holds no build (a line \"%2\" and planner lines "
                                   "such as \"wardrobe: CODE\")")
                        .arg(engine::QuotedInput(text), BundleText::kHeader);
            return std::nullopt;
        }
        // A planner the bundle has no line for stays without a code, so the filter's choice for it
        // remains.
        options.mWardrobe = CodeOf(*codes, SavedPlanner::Wardrobe);
        options.mTalents = CodeOf(*codes, SavedPlanner::Talents);
        options.mHeroes = CodeOf(*codes, SavedPlanner::Heroes);
        options.mAcademy = CodeOf(*codes, SavedPlanner::Academy);
        options.mFamiliars = CodeOf(*codes, SavedPlanner::Familiars);
    }
    // Pairs each option name with the address of its field, so the loop writes straight into
    // `options`. An option given with an empty value still replaces the bundle's line: with
    // --talents "" the bundle's talents are dropped and RunBuild then applies no talent code.
    for (auto [name, code] :
         {std::pair{"wardrobe", &options.mWardrobe}, std::pair{"talents", &options.mTalents},
          std::pair{"heroes", &options.mHeroes}, std::pair{"academy", &options.mAcademy},
          std::pair{"familiars", &options.mFamiliars}}) {
        if (parser.isSet(QLatin1String(name))) {
            *code = parser.value(QLatin1String(name));
        }
    }
    if (!ReadCompareOption(parser, options.mCompare, error)) {
        return std::nullopt;
    }
    // An option that is not given leaves the default from BuildOptions in place; the same goes for
    // the level and the time limit.
    if (parser.isSet(QStringLiteral("boost"))) {
        const std::optional<float> value = ReadResearchBoost(parser.value(QStringLiteral("boost")));
        if (!value) {
            error = QStringLiteral("--boost must be a number from 0 to 5000");
            return std::nullopt;
        }
        options.mBoost = *value;
    }
    if (parser.isSet(QStringLiteral("level"))) {
        const std::optional<int> value = engine::ParseInt(parser.value(QStringLiteral("level")));
        // More than a courtesy to the user: the level later indexes the table of talent points.
        if (!value || *value < 1 || *value > 60) {
            error = QStringLiteral("--level must be a whole number from 1 to 60");
            return std::nullopt;
        }
        options.mLevel = *value;
    }
    if (parser.isSet(QStringLiteral("filter"))) {
        // Entries are trimmed, so blanks after the commas are accepted. They are kept in the order
        // given, because ApplyFilter ranks after each one and the order can affect the result.
        for (const QString& text : parser.value(QStringLiteral("filter")).split(u',')) {
            const std::optional<std::pair<int, int>> entry =
                ParseFilterEntry(text.trimmed(), error);
            if (!entry) {
                // ParseFilterEntry has put the reason into `error`; only the option's name is
                // added in front.
                error = QStringLiteral("--filter: ") + error;
                return std::nullopt;
            }
            // Compares properties alone, so the same property with another weight is refused as
            // well. ApplyFilter depends on this when it sets the weight of the last entry.
            const bool repeated =
                std::any_of(options.mFilter.begin(), options.mFilter.end(),
                            [&](const auto& other) { return other.first == entry->first; });
            if (repeated) {
                error = QStringLiteral("--filter: property %1 is listed twice").arg(entry->first);
                return std::nullopt;
            }
            options.mFilter.push_back(*entry);
        }
    }
    // Comes last because the optimiser's check for something to aim at looks at the filter read
    // above.
    return ReadOptimizeOptions(parser, std::move(options), error);
}

/// The NAME:VALUE entries of option `name`, comma separated, each given to `read` (which sets
/// `error` and returns false on a bad one); false with the option's name in `error` when one is
/// not NAME:VALUE or `read` refuses it.
bool ReadEntries(const QCommandLineParser& parser, const QString& name, QString& error,
                 const std::function<bool(const QString&, const QString&, QString&)>& read) {
    // An entry needs exactly one colon: "27:50" gives "27" and "50", while "27" and "27:50:1" are
    // refused. An empty value counts as one empty entry and is refused too.
    for (const QString& entry : parser.value(name).split(u',')) {
        const QStringList parts = entry.trimmed().split(u':');
        if (parts.size() != 2) {
            error = QStringLiteral("--%1: %2 is not NAME:VALUE")
                        .arg(name, engine::QuotedInput(entry.trimmed()));
            return false;
        }
        if (!read(parts[0].trimmed(), parts[1].trimmed(), error)) {
            // `read` knows only its entry, so the option's name is added here, once for all
            // options of this form.
            error = QStringLiteral("--%1: ").arg(name) + error;
            return false;
        }
    }
    return true;
}

std::optional<BuildOptions> ReadOptimizeOptions(const QCommandLineParser& parser,
                                                BuildOptions options, QString& error) {
    options.mOptimize = parser.isSet(QStringLiteral("optimize"));
    // These options mean nothing without the optimiser, so giving one alone is an error and not
    // silently ignored.
    for (const char* name : {"at-least", "planners", "research-budget", "time-limit"}) {
        if (!options.mOptimize && parser.isSet(QLatin1String(name))) {
            error = QStringLiteral("--%1 needs --optimize").arg(QLatin1String(name));
            return std::nullopt;
        }
    }
    if (!options.mOptimize) {
        return options;
    }
    // Captures `options` by reference; that is this function's own copy, which outlives every call
    // made through ReadEntries.
    const auto readMinimum = [&options](const QString& name, const QString& value,
                                        QString& entryError) {
        const std::optional<int> property = ParseBonusProperty(name, entryError);
        const std::optional<double> minimum = engine::ParseInvariantDouble(value);
        // Both halves are parsed first, but a bad property is reported before a bad value, with
        // the reason ParseBonusProperty wrote.
        if (!property) {
            return false;
        }
        // Infinity and NaN can come out of a number parser, so they are refused explicitly: NaN
        // would slip past the comparison with 0.
        if (!minimum || !std::isfinite(*minimum) || *minimum <= 0.0) {
            entryError =
                QStringLiteral("the minimum of property %1 is not a number above 0").arg(*property);
            return false;
        }
        const bool repeated =
            std::any_of(options.mAtLeast.begin(), options.mAtLeast.end(),
                        [&](const GoalMinimum& other) { return other.mProperty == *property; });
        if (repeated) {
            entryError = QStringLiteral("property %1 is listed twice").arg(*property);
            return false;
        }
        options.mAtLeast.push_back({*property, *minimum});
        return true;
    };
    if (parser.isSet(QStringLiteral("at-least")) &&
        !ReadEntries(parser, QStringLiteral("at-least"), error, readMinimum)) {
        return std::nullopt;
    }
    // Checked only after --at-least has been read, since minimums alone are enough of a goal.
    if (options.mFilter.empty() && options.mAtLeast.empty()) {
        error = QStringLiteral("--optimize needs a --filter or an --at-least to aim at");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("planners"))) {
        // Clears the default first, so that giving the option limits the change to the planners it
        // names. Naming one twice has no further effect.
        options.mPlanners.fill(false);
        for (const QString& label : parser.value(QStringLiteral("planners")).split(u',')) {
            // Kept in a local so that the iterator found below still points into a living list
            // when it is compared and read.
            const auto planners = SavedPlanners();
            const auto named =
                std::find_if(planners.begin(), planners.end(), [&](const SavedPlannerNames& p) {
                    return p.mLabel == label.trimmed();
                });
            if (named == planners.end()) {
                error = QStringLiteral("--planners: %1 is not one of wardrobe, talents, heroes, "
                                       "academy, familiars")
                            .arg(engine::QuotedInput(label.trimmed()));
                return std::nullopt;
            }
            // The planner's enumerator doubles as the index, so the array has to follow the order
            // of SavedPlanner.
            options.mPlanners[static_cast<std::size_t>(named->mPlanner)] = true;
        }
    }
    const auto readBudget = [&options](const QString& name, const QString& value,
                                       QString& entryError) {
        const std::optional<ResearchCost> cost = ResearchCostNamed(name);
        const std::optional<qint64> limit = engine::ParseInt64(value);
        if (!cost) {
            entryError = QStringLiteral("%1 is not one of the research costs the report lists")
                             .arg(engine::QuotedInput(name));
            return false;
        }
        // A limit of 0 is allowed, unlike a minimum of 0: it says that nothing of that cost may be
        // spent.
        if (!limit || *limit < 0) {
            entryError =
                QStringLiteral("the limit of %1 is not a whole number of 0 or more").arg(name);
            return false;
        }
        options.mResearchBudgets.push_back({*cost, *limit});
        return true;
    };
    if (parser.isSet(QStringLiteral("research-budget")) &&
        !ReadEntries(parser, QStringLiteral("research-budget"), error, readBudget)) {
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("time-limit"))) {
        const std::optional<double> seconds =
            engine::ParseInvariantDouble(parser.value(QStringLiteral("time-limit")));
        // Written as the negation of the valid range so that NaN is refused: every comparison with
        // NaN is false, and "below 0.01 or above 3600" would let it pass.
        if (!seconds || !(*seconds >= 0.01 && *seconds <= 3600.0)) {
            error = QStringLiteral("--time-limit must be a number of seconds from 0.01 to 3600");
            return std::nullopt;
        }
        options.mTimeLimit = *seconds;
    }
    return options;
}
} // namespace

// Carries out one run and returns its exit code. `output` is set only on success and `error` only
// when a code is refused, and the first refused code ends the run before any report is made.
int RunBuild(const BuildOptions& options, QString& output, QString& error) {
    // Fixed number forms, whatever the machine's culture.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Answered before any planner is set up, since the list needs only the text table and the
    // units.
    if (options.mListProperties) {
        output = PropertyList(options.mJson);
        return BuildOk;
    }
    RankedPlanners planners;
    planners.mLevel = options.mLevel;
    // Runs before the codes so that a planner's code replaces what the filter chose. Without
    // entries it does nothing and the planners keep their start state.
    planners.ApplyFilter(options.mFilter);
    // An empty wardrobe code is not skipped but goes to CodeApply like any other, unlike empty
    // talent and academy codes.
    if (options.mWardrobe && !planners.mWardrobe.CodeApply(*options.mWardrobe, kGlobalQuality)) {
        error = QStringLiteral("--wardrobe: %1 is not an equipment code (six slots "
                               "separated by ':')")
                    .arg(engine::QuotedInput(*options.mWardrobe));
        return BuildBadInput;
    }
    // An empty code names nothing: as an empty hero or familiar code, it is no error.
    if (options.mTalents && !options.mTalents->isEmpty() &&
        !ApplyTalents(planners.mTalents, *options.mTalents, error)) {
        return BuildBadInput;
    }
    // Hero and familiar codes have no failure path, so a code that reads badly shows only in the
    // normalised codes of the report.
    if (options.mHeroes) {
        planners.ApplyHeroes(*options.mHeroes);
    }
    if (options.mFamiliars) {
        planners.ApplyFams(*options.mFamiliars);
    }
    if (options.mAcademy && !options.mAcademy->isEmpty() &&
        !ApplyResearch(planners.mAcademy, *options.mAcademy, error)) {
        return BuildBadInput;
    }
    std::optional<OptimizeResult> optimized;
    // The optimiser and the final sums work on this same object, so the build it finds reaches the
    // report through Recompute and not through `optimized`, which carries only the figures about
    // the search.
    BuildPlanners build = planners.Planners();
    if (options.mOptimize) {
        BuildGoals goals;
        // The filter as ApplyFilter left it, sorted and with its weights set. It is empty when
        // only minimums were given.
        goals.mFilter = planners.mFilter;
        goals.mMinimums = options.mAtLeast;
        goals.mResearchBudgets = options.mResearchBudgets;
        goals.mResearchBoost = options.mBoost;
        // Planners switched off here keep what the filter and the codes put into them.
        goals.mMayChange = options.mPlanners;
        goals.mPlayerLevel = options.mLevel;
        goals.mTalentPoints = Player::sLevelPoints[static_cast<std::size_t>(options.mLevel)];
        goals.mWardrobeQuality = kGlobalQuality;
        goals.mHeroesQuality = kHeroesGlobalQuality;
        goals.mTimeLimitSeconds = options.mTimeLimit;
        optimized = OptimizeBuild(build, goals);
    }
    // The totals panel's sums with every baseline at 0.
    AcademyItemLevel researchCost;
    // Collected after the optimiser has run, so the costs belong to the research it planned and
    // not to the starting build.
    planners.mAcademy.CollectDependences(researchCost);
    BuildCodes codes;
    // One call fills `codes` and returns the totals, so both describe the same state of the
    // planners. It has to come before either report, as each prints the codes.
    const Totals totals = build.Recompute(codes);
    // The comparison takes the place of the whole report. With --optimize as well, it compares the
    // optimised build, but the solver's status and the research costs are not printed.
    output = options.mCompare ? CompareReport(codes, totals, *options.mCompare, options.mJson)
                              : Report(codes, ShownTotals(totals), researchCost, options.mBoost,
                                       optimized, options.mJson);
    return BuildOk;
}
