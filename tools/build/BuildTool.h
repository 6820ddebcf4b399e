#pragma once
// korvana-build: the planner without a window. It runs the planners' models on the shipped
// content (no scene, no widgets, no lobby), applies planner codes, a player level and a filter in
// the order the app does, and reports the normalised codes and the totals in display order, as
// text or as one JSON object.
#include "engine/CommandLine.h"
#include "planner/optimizer/BuildGoals.h"
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

struct BuildOptions {
    /// The equipment code; nothing when not given.
    std::optional<QString> mWardrobe;
    /// The talent code; nothing when not given.
    std::optional<QString> mTalents;
    /// The hero and familiar codes; nothing when not given.
    std::optional<QString> mHeroes;
    std::optional<QString> mFamiliars;
    /// The academy code; nothing when not given.
    std::optional<QString> mAcademy;
    /// The research boost in percent, 0..5000.
    float mBoost = 0.0f;
    /// The player level, 1..60.
    int mLevel = 60;
    /// Filter entries (property, weight in tenths 1..10), in the order given.
    std::vector<std::pair<int, int>> mFilter;
    bool mJson = false;
    /// Find the best build for the filter and the minimums (the goal optimiser) from the build the
    /// other options make.
    bool mOptimize = false;
    /// The totals the optimised build must reach, in the order given.
    std::vector<GoalMinimum> mAtLeast;
    /// The planners the optimiser may change, indexed by SavedPlanner.
    std::array<bool, 5> mPlanners{true, true, true, true, true};
    /// Limits on the optimised research.
    std::vector<ResearchBudget> mResearchBudgets;
    /// The optimiser's time, in seconds.
    double mTimeLimit = 1.0;
    /// Print the properties --filter takes (number, name, unit) instead of running the planner.
    bool mListProperties = false;
    /// The build (a build text) to compare the run's build with; nothing without --compare.
    std::optional<BuildCodes> mCompare;
};

/// One shown row of the totals panel.
struct BuildTotal {
    int mProperty;
    QString mName;
    /// The total as the row shows it (kShownSignificantDigits).
    double mValue;
    /// The row's value text, unit included.
    QString mText;
};

/// Exit codes of the tool.
enum BuildExit { BuildOk = 0, BuildBadInput = 2 };

/// Reads the command line (program name first): the options of a run, or the help, the version
/// or the reason the input is bad.
engine::ParsedCommandLine<BuildOptions> ParseBuildCommandLine(const QStringList& arguments);

/// Runs the planner on `options` (or lists the properties) and writes the report into `output`;
/// needs a QCoreApplication.
/// A code the planner refuses as a whole is bad input: the message goes into `error` and the
/// result is BuildBadInput.
int RunBuild(const BuildOptions& options, QString& output, QString& error);
