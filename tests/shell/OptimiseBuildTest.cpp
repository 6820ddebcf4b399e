// The filter panel's "Optimise build" on the app booted headless, through the operations its
// widgets call: the optimiser's build is previewed against the build without touching it, taking
// it is one step to undo, the result bar names the minimums no build can meet, and the minimums
// typed beside the weights come back after a restart.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/PlannerTexts.h"
#include "planner/model/PropertyText.h"
#include "planner/optimizer/BuildOptimizer.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

constexpr int kArmyAttack = 27;
constexpr int kTrainingSpeed = 9;

/// A time limit the solver proves its answers within, even on a loaded machine.
HeadlessAppOptions GenerousTimeLimit() {
    // The limit goes in as a stored settings line, so it is in place before the app boots. The
    // tests expecting an optimal or unmeetable verdict need the solver to finish its proof.
    return {.mSettingsLines = {Korvana::sOptimiseTimeLimitKey + QStringLiteral("=20000")}};
}

// The property must already be in the panel's filter, as the pointer is dereferenced as it comes.
// The panel is looked up on each call, so this also works after a restart has built another one.
FilterPropertyPrefab& EntryOf(int property) {
    return *GuiFilterPanel::Instance->EntryOf(property);
}

/// The player chooses `weights` (not applied on any planner) and types `minimums` beside them.
void ChooseGoals(const std::vector<std::pair<int, float>>& weights,
                 const std::vector<std::pair<int, QString>>& minimums = {}) {
    Filter filter;
    for (const auto& [property, weight] : weights) {
        filter.mEntries.push_back({property, weight});
    }
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    // The filter goes in first because it brings the entries whose minimum fields are filled next.
    panel.SetFilter(filter);
    for (const auto& [property, text] : minimums) {
        EntryOf(property).mMinimumField->setText(text);
        // Setting a line edit's text from code does not count as editing by the user, so the panel
        // is told by hand.
        panel.OnMinimumEdited(&EntryOf(property));
    }
}

// The reference points into the controller's current result. Taking, discarding or changing the
// build ends that result, so a caller that needs it afterwards must copy it.
const OptimizeResult& Optimise(Korvana& korvana) {
    GuiFilterPanel::Instance->OnOptimise();
    EXPECT_TRUE(korvana.Optimised().has_value());
    return *korvana.Optimised();
}

void ExpectSameTotals(const Totals& actual, const Totals& expected) {
    for (int property = 0; property < Totals::kCount; ++property) {
        // The tolerance leaves room for floating-point rounding between totals reached by
        // different routes.
        EXPECT_NEAR(actual.Value(property), expected.Value(property), 1e-6) << property;
    }
}

/// The most training speed any build has, and the training speed of the best build for army
/// attack with a little training speed beside it: a minimum between them binds.
struct Bounds {
    double mMostTraining = 0.0;
    double mTrainingOfAttackBuild = 0.0;
};

// Optimises twice without taking either build: once for training speed alone, which gives the
// ceiling, and once for army attack with a small weight on training speed. The last preview is
// discarded, so the caller starts with none open.
Bounds FindBounds(Korvana& korvana) {
    Bounds bounds;
    ChooseGoals({{kTrainingSpeed, 1.0f}});
    bounds.mMostTraining = Optimise(korvana).mTotals.Value(kTrainingSpeed);
    ChooseGoals({{kArmyAttack, 1.0f}, {kTrainingSpeed, 0.1f}});
    bounds.mTrainingOfAttackBuild = Optimise(korvana).mTotals.Value(kTrainingSpeed);
    GuiFilterPanel::Instance->OnDiscardOptimised();
    return bounds;
}

TEST(OptimiseBuild, PreviewsABuildMeetingABindingMinimumThatOneUndoTakesBack) {
    HeadlessApp app(GenerousTimeLimit());
    Korvana& korvana = app.Controller();
    const Bounds bounds = FindBounds(korvana);
    // The gap must be real. With equal bounds the midpoint would already be met by the attack
    // build, and the minimum would change nothing.
    ASSERT_LT(bounds.mTrainingOfAttackBuild, bounds.mMostTraining);
    // With bounds of 10 and 30, say, the minimum is 20: more than the attack build gives by
    // itself, yet within reach.
    const double minimum = (bounds.mTrainingOfAttackBuild + bounds.mMostTraining) / 2.0;
    // The weights are those of the second search in FindBounds, so the minimum is the one new
    // demand. QString::number writes six significant digits, so the typed value may differ
    // slightly from the computed one.
    ChooseGoals({{kArmyAttack, 1.0f}, {kTrainingSpeed, 0.1f}},
                {{kTrainingSpeed, QString::number(minimum) + QStringLiteral(" %")}});
    const Totals before = korvana.LastTotals();
    const BuildCodes codesBefore = korvana.CurrentCodes();
    // An empty history at this point is what lets the final CanUndo check show that taking the
    // build added exactly one step.
    ASSERT_FALSE(korvana.mHistory.CanUndo());

    // A copy, because taking the build clears the controller's result and the totals are still
    // compared after that.
    const OptimizeResult result = Optimise(korvana);
    EXPECT_EQ(result.mStatus, OptimizeStatus::Optimal);
    ASSERT_EQ(result.mMinimums.size(), 1u);
    EXPECT_TRUE(result.mMinimums[0].mMet);
    ASSERT_TRUE(korvana.Comparison().Preview().has_value());
    ExpectSameTotals(*korvana.Comparison().Preview(), result.mTotals);
    // The preview lives beside the build: its totals are the optimiser's, while the build's own
    // totals and codes stay as they were.
    ExpectSameTotals(korvana.LastTotals(), before);
    EXPECT_EQ(korvana.CurrentCodes(), codesBefore);
    const OptimizeResultBar& bar = GuiFilterPanel::Instance->mResultBar;
    EXPECT_TRUE(bar.IsShown());
    EXPECT_TRUE(bar.mTakeButton->isVisibleTo(bar.mObject));
    EXPECT_EQ(bar.mSummary->text(), OptimizeResultBar::SummaryText(result));

    GuiFilterPanel::Instance->OnTakeOptimised();
    ExpectSameTotals(korvana.LastTotals(), result.mTotals);
    EXPECT_TRUE(ReachesMinimum(korvana.LastTotals().Value(kTrainingSpeed), minimum));
    EXPECT_FALSE(korvana.Comparison().Preview().has_value());
    EXPECT_FALSE(korvana.Optimised().has_value());
    EXPECT_FALSE(bar.IsShown());

    korvana.OnUndo();
    ExpectSameTotals(korvana.LastTotals(), before);
    EXPECT_EQ(korvana.CurrentCodes(), codesBefore);
    EXPECT_FALSE(korvana.mHistory.CanUndo());
}

TEST(OptimiseBuild, DiscardOrAChangeOfTheBuildEndsThePreview) {
    HeadlessApp app(GenerousTimeLimit());
    Korvana& korvana = app.Controller();
    ChooseGoals({{kArmyAttack, 1.0f}});
    const BuildCodes codesBefore = korvana.CurrentCodes();
    Optimise(korvana);
    GuiFilterPanel::Instance->OnDiscardOptimised();
    EXPECT_FALSE(korvana.Comparison().Preview().has_value());
    EXPECT_FALSE(GuiFilterPanel::Instance->mResultBar.IsShown());
    EXPECT_EQ(korvana.CurrentCodes(), codesBefore);

    Optimise(korvana);
    // The codes applied are the ones the build already has. Applying them still ends the preview,
    // so it is the act of applying that counts, not a difference in the codes.
    korvana.OnCodeApply(codesBefore);
    EXPECT_FALSE(korvana.Optimised().has_value());
    EXPECT_FALSE(GuiFilterPanel::Instance->mResultBar.IsShown());
}

TEST(OptimiseBuild, APreviewSpeaksTheLanguageSwitchedToWhileItIsShown) {
    HeadlessApp app(GenerousTimeLimit());
    Korvana& korvana = app.Controller();
    ChooseGoals({{kArmyAttack, 1.0f}});
    Optimise(korvana);
    constexpr int kGerman = 15;
    // The handler expects a position in the language list, so the id 15 is converted first.
    korvana.OnLanguageChanged(LocalizeManager::IndexOfLanguage(kGerman));
    // From an empty build every total the preview shows is a new one.
    const QString newMark = LocalizeManager::GetText(PlannerTexts::PreviewNewRow);
    // Counts the rows checked: if no row showed a change, the loop would pass without having
    // tested anything.
    int marked = 0;
    for (const ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
        if (row && row->mChange && !row->mChange->isHidden()) {
            EXPECT_TRUE(row->mChange->text().endsWith(newMark))
                << row->mChange->text().toStdString();
            ++marked;
        }
    }
    EXPECT_GT(marked, 0);
    // Built with an empty argument and trimmed, this is the fixed wording the shown heading must
    // begin with, whatever was filled in after it.
    const QString heading = LocalizeManager::GetText(PlannerTexts::PreviewHeading, QString());
    EXPECT_TRUE(korvana.mComparisonParts.mPreviewHeading->text().startsWith(heading.trimmed()))
        << korvana.mComparisonParts.mPreviewHeading->text().toStdString();
}

TEST(OptimiseBuild, TheBarNamesAMinimumNoBuildMeetsAndHowCloseTheBuildComes) {
    HeadlessApp app(GenerousTimeLimit());
    Korvana& korvana = app.Controller();
    ChooseGoals({{kTrainingSpeed, 1.0f}});
    const double most = Optimise(korvana).mTotals.Value(kTrainingSpeed);
    // Twice the most that can be had is out of reach for certain: if the best build has 30, the
    // minimum asks for 60.
    ChooseGoals({{kArmyAttack, 1.0f}, {kTrainingSpeed, 0.5f}},
                {{kTrainingSpeed, QString::number(most * 2.0)}});

    const OptimizeResult& result = Optimise(korvana);
    EXPECT_TRUE(result.mMinimumsUnmeetable);
    ASSERT_EQ(result.mMinimums.size(), 1u);
    EXPECT_FALSE(result.mMinimums[0].mMet);
    // Although army attack has twice the weight, the total equals the ceiling found above: with
    // the minimum out of reach, the build comes as close to it as it can before the weights count.
    EXPECT_NEAR(result.mMinimums[0].mTotal, most, 1e-6);
    const QString shown = GuiFilterPanel::Instance->mResultBar.mMinimums->text();
    EXPECT_EQ(shown, OptimizeResultBar::MinimumsText(result));
    EXPECT_TRUE(shown.contains(LocalizeManager::GetItemProperty(kTrainingSpeed)))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(FormatPropertyValue(kTrainingSpeed, most))) << shown.toStdString();
}

TEST(OptimiseBuild, MinimumsAreReadLenientlyAndComeBackAfterARestart) {
    // Held by pointer so that Restart can put a newly booted app in its place.
    auto app = std::make_unique<HeadlessApp>();
    // Of the three texts one counts: " 12,5 % " gives 12.5, with the spaces and the percent sign
    // ignored and the comma taken as the decimal point. "lots" can't be read, and "0" sets no
    // minimum.
    ChooseGoals({{kArmyAttack, 1.0f}, {kTrainingSpeed, 0.5f}, {1, 0.4f}},
                {{kArmyAttack, QStringLiteral(" 12,5 % ")},
                 {kTrainingSpeed, QStringLiteral("lots")},
                 {1, QStringLiteral("0")}});
    const std::vector<GoalMinimum> minimums = GuiFilterPanel::CurrentMinimums();
    ASSERT_EQ(minimums.size(), 1u);
    EXPECT_EQ(minimums[0].mProperty, kArmyAttack);
    EXPECT_DOUBLE_EQ(minimums[0].mValue, 12.5);
    // An unreadable minimum counts as none, and its field says so.
    EXPECT_EQ(EntryOf(kTrainingSpeed).mMinimumField->property("unread").toString(),
              QStringLiteral("true"));
    EXPECT_EQ(EntryOf(kTrainingSpeed).mMinimumField->toolTip(),
              LocalizeManager::GetText(PlannerTexts::MinimumUnreadTip));
    EXPECT_EQ(EntryOf(kArmyAttack).mMinimumField->property("unread").toString(),
              QStringLiteral("false"));

    HeadlessApp::Restart(app);
    // All three weights survive the restart, but of the minimums just the usable one does. The
    // unreadable text is not kept, so its field comes back empty.
    ASSERT_EQ(GuiFilterPanel::sFilter.size(), 3u);
    const std::vector<GoalMinimum> restored = GuiFilterPanel::CurrentMinimums();
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].mProperty, kArmyAttack);
    EXPECT_DOUBLE_EQ(restored[0].mValue, 12.5);
    EXPECT_TRUE(EntryOf(kTrainingSpeed).mMinimumField->text().isEmpty());

    // Removing an entry takes its minimum with it.
    GuiFilterPanel::Instance->OnRemoveButton(&EntryOf(kArmyAttack));
    EXPECT_TRUE(GuiFilterPanel::CurrentMinimums().empty());
}

} // namespace
