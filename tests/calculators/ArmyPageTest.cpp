// The army calculator as the player uses it: counts typed into tier rows, block and page sums,
// the training boost and its refusals, the resets, sums past 32 bits and the boost from the build.
#include "CalculatorsAppFixture.h"
#include "CaseName.h"
#include "calculators/model/CalcFormats.h"
#include "engine/NumberField.h"
#include "engine/NumberFormat.h"
#include "gui/GuiPageOkCancel.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"

#include <QLineEdit>

namespace {

using table_cases::PrintTo;

// Types counts and boosts into the army calculator's fields and compares the texts of its labels.
// A count changes the sums of its block and then the totals of the page, and the training boost
// shortens the times in both. The fixture replaces the per-troop values of two rows with round
// numbers, so the expected texts can be worked out by hand from the counts. Changes take effect at
// once, so labels are read directly after typing.
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

class ArmyPageTest : public CalculatorsAppTest {
protected:
    ArmyPageTest() {
        // The page is opened before the rows are changed, so the values set below are the ones in
        // place when a test starts typing.
        Army().SelectFromGui(Shown());
        // Block 0, row 0 is a troop of known values; block 1, row 0 one of another time.
        TroopValues known{};
        // 100 seconds per troop, while the amounts below are picked to reach the k and M suffixes.
        // Ore is left at 0 to show that a sum of nothing gives an empty label.
        ValueOf(known, TroopValue::Time) = 100;
        ValueOf(known, TroopValue::Might) = 1500;
        ValueOf(known, TroopValue::Food) = 1000;
        ValueOf(known, TroopValue::Stone) = 1000000;
        ValueOf(known, TroopValue::Timber) = 2500000;
        ValueOf(known, TroopValue::Gold) = 1;
        Row(0, 0).mPerTroop = known;
        TroopValues other{};
        // Everything but the time stays 0, so counts in this block change the page's time and
        // leave its other totals alone.
        ValueOf(other, TroopValue::Time) = 50;
        Row(1, 0).mPerTroop = other;
    }
    static GuiArmyCalc& Block(int kind) {
        return *Army().mArmyCalculators[static_cast<std::size_t>(kind)];
    }
    static GuiArmyCalcHelper& Row(int kind, int tier) {
        return *Block(kind).mElements[static_cast<std::size_t>(tier)];
    }
    /// Types `text` into a count field, as the player does.
    static void Type(int kind, int tier, const QString& text) {
        // setText emits textChanged but not textEdited, so the page has to react to the former for
        // this to count as typing.
        Row(kind, tier).mCount->setText(text);
    }
    static void Boost(const QString& text) { Army().mTrainingBoostField->setText(text); }
    static QString Field(const std::array<QPointer<QLabel>, kTroopValueCount>& fields,
                         TroopValue value) {
        // The labels lie in the order of the TroopValue enumerators, so the enumerator serves as
        // the index.
        return fields[static_cast<std::size_t>(value)]->text();
    }
    static QString BlockShows(int kind, TroopValue value) {
        return Field(Block(kind).mFields, value);
    }
    static QString PageShows(TroopValue value) { return Field(Army().mFields, value); }
};

TEST_F(ArmyPageTest, StartsWithABoostOfZeroAndEmptySums) {
    EXPECT_EQ(Army().mTrainingBoostField->text(), QStringLiteral("0"));
    // The page's time is empty just until the first count change; after that a total of nothing
    // reads 00s.
    EXPECT_EQ(PageShows(TroopValue::Time), QString());
    EXPECT_EQ(BlockShows(0, TroopValue::Food), QString());
    EXPECT_FALSE(engine::IsShownInScene(GuiFilterPanel::Instance->mObject));
}

TEST_F(ArmyPageTest, ACountShowsTheBlocksSumsInShortAndThePagesTotals) {
    Type(0, 0, QStringLiteral("1"));
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QStringLiteral("01m 40s"));
    EXPECT_EQ(BlockShows(0, TroopValue::Might), QStringLiteral("1.5k"));
    EXPECT_EQ(BlockShows(0, TroopValue::Food), QStringLiteral("1k"));
    EXPECT_EQ(BlockShows(0, TroopValue::Stone), QStringLiteral("1M"));
    EXPECT_EQ(BlockShows(0, TroopValue::Timber), QStringLiteral("2.5M"));
    EXPECT_EQ(BlockShows(0, TroopValue::Ore), QString());
    EXPECT_EQ(BlockShows(0, TroopValue::Gold), QStringLiteral("1"));

    Type(1, 0, QStringLiteral("3"));
    // 1 x 100 s + 3 x 50 s = 250 s, which is 4 min 10 s.
    EXPECT_EQ(PageShows(TroopValue::Time), QStringLiteral("04m 10s"));
    EXPECT_EQ(PageShows(TroopValue::Might), QStringLiteral("1.5k"));
    EXPECT_EQ(BlockShows(2, TroopValue::Time), QString()) << "a block without counts stays empty";
}

TEST_F(ArmyPageTest, APageTotalOfNothingShowsZeroTimeOnceACountChanged) {
    Type(0, 0, QStringLiteral("1"));
    Type(0, 0, QStringLiteral("0"));
    // Block and page differ here: a block hides a time of zero, whereas the page writes it out
    // once it has been computed.
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QString());
    EXPECT_EQ(PageShows(TroopValue::Time), QStringLiteral("00s"));
}

TEST_F(ArmyPageTest, ACountThatIsNoneBecomesZero) {
    for (const char* typed : {"-5", "abc", "1.5x", ""}) {
        Type(0, 0, QString::fromUtf8(typed));
        // The field itself is rewritten to 0, so refused text does not stay visible beside sums
        // that ignore it.
        EXPECT_EQ(engine::NumberText(Row(0, 0).mCount), QStringLiteral("0")) << typed;
        EXPECT_EQ(BlockShows(0, TroopValue::Time), QString()) << typed;
    }
}

struct BoostCase {
    const char* name;
    const char* typed;
    // The text left in the field afterwards: the typed text if the boost was accepted, otherwise
    // 0.
    const char* field;
    // The time shown by block 0, whose count of 1 takes 100 s without a boost.
    const char* time;
};

class ArmyBoostTest : public ArmyPageTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(ArmyBoostTest, ShortensEveryTimeOrIsRefusedAsZero) {
    Type(0, 0, QStringLiteral("1"));
    Type(1, 0, QStringLiteral("2"));
    Boost(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(Army().mTrainingBoostField->text(), QString::fromUtf8(GetParam().field));
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QString::fromUtf8(GetParam().time));
}

// The boosted time is 100 / (1 + boost / 100) seconds: 100 gives 50 s, 25 gives 80 s, and 5000
// gives 100 / 51, about 1.96 s, shown as 01s because fractions are cut off. 5000 is still accepted
// and 5001 is not. A refused boost counts as 0, so the full 100 s return.
INSTANTIATE_TEST_SUITE_P(Boosts, ArmyBoostTest,
                         ::testing::Values(BoostCase{"HundredHalves", "100", "100", "50s"},
                                           BoostCase{"TwentyFiveGivesFourFifths", "25", "25",
                                                     "01m 20s"},
                                           BoostCase{"TheHighest", "5000", "5000", "01s"},
                                           BoostCase{"ADecimal", "2.5e1", "2.5e1", "01m 20s"},
                                           BoostCase{"AboveTheHighest", "5001", "0", "01m 40s"},
                                           BoostCase{"Negative", "-10", "0", "01m 40s"},
                                           BoostCase{"Unreadable", "fast", "0", "01m 40s"}),
                         CaseName());

TEST_F(ArmyPageTest, TheBoostReachesThePagesTotalsToo) {
    Type(0, 0, QStringLiteral("1"));
    Type(1, 0, QStringLiteral("2"));
    Boost(QStringLiteral("100"));
    // Without the boost both blocks take 100 s, so the page would show 200 s.
    EXPECT_EQ(PageShows(TroopValue::Time), QStringLiteral("01m 40s")) << "50 s and 50 s";
}

TEST_F(ArmyPageTest, ABlocksResetEmptiesItAndRecomputesThePage) {
    Type(0, 0, QStringLiteral("1"));
    Type(1, 0, QStringLiteral("2"));
    Block(0).OnReset();
    EXPECT_EQ(engine::NumberText(Row(0, 0).mCount), QStringLiteral("0"));
    EXPECT_EQ(BlockShows(0, TroopValue::Might), QString());
    // What remains is block 1 with 2 x 50 s = 100 s, so the page must have dropped the share of
    // block 0.
    EXPECT_EQ(PageShows(TroopValue::Time), QStringLiteral("01m 40s"));
}

TEST_F(ArmyPageTest, ThePagesResetEmptiesEveryBlockAndTheBoost) {
    Type(0, 0, QStringLiteral("1"));
    Boost(QStringLiteral("100"));
    Army().OnTrainingReset();
    EXPECT_EQ(Army().mTrainingBoostField->text(), QStringLiteral("0"));
    // After the page's own reset the time is empty as at the start, not 00s as after typing a
    // count of zero.
    EXPECT_EQ(PageShows(TroopValue::Time), QString());
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QString());
    Type(0, 0, QStringLiteral("1"));
    // Clearing the field's text alone would not be enough: a boost of 100 still held by the page
    // would give 50s here.
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QStringLiteral("01m 40s")) << "no boost left";
}

TEST_F(ArmyPageTest, LongTimesAndHugeSumsShowWithoutWrapping) {
    // 30000000 x 100 s is 3000000000 s, beyond a signed 32-bit number and a little over 34722
    // days. The timber is 30000000 x 2500000, or 75000 billion.
    Type(0, 0, QStringLiteral("30000000"));
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QStringLiteral(">34722d"));
    EXPECT_EQ(BlockShows(0, TroopValue::Timber), QStringLiteral("75000B"));
    Type(0, 0, QString::number(kLargest));
    // 1000 times the largest qint64 cannot be held, so the sum stops at that largest value instead
    // of wrapping to a negative one.
    EXPECT_EQ(ValueOf(Block(0).mSums, TroopValue::Food), kLargest);
    EXPECT_EQ(BlockShows(0, TroopValue::Time), QStringLiteral(">106751412191790d"));
    EXPECT_FALSE(BlockShows(0, TroopValue::Might).isEmpty());
}

TEST_F(ArmyPageTest, FromMyBuildFillsTheTrainingSpeedOfThePlanners) {
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    // Leaves the calculator for the planner side, where the filter panel is used to give the build
    // a training speed.
    GuiWindow::Instance->SelectPageCommon();
    panel.AddFilterProperty(panel.LabelOf(9));
    panel.ApplyFilter();
    const double speed = Korvana::Instance->mTotals.Value(9);
    // With a speed of 0 the checks below would also hold if the button did nothing, so the test
    // stops here in that case.
    ASSERT_GT(speed, 0.0);
    Army().SelectFromGui(Shown());
    // The count is entered before the boost, so the new time can only come from the boost being
    // applied to existing counts.
    Type(0, 0, QStringLiteral("1"));

    Army().OnBoostFromBuild();
    EXPECT_EQ(Army().mTrainingBoostField->text(), engine::FormatGeneral(speed, 6, QLocale::c()));
    // The page holds the boost as a float, so the double from the totals is narrowed before it is
    // compared.
    EXPECT_FLOAT_EQ(Army().mTrainingBoost, static_cast<float>(speed));
    // The speed depends on the planner's data, so the expected time is computed from the page's
    // boost and the 100 s of one troop rather than written out.
    EXPECT_EQ(BlockShows(0, TroopValue::Time),
              CalcFormats::TrainingTime(CalcFormats::BoostedSeconds(100, Army().mTrainingBoost)));
}

TEST_F(ArmyPageTest, GoingBackAsksWhetherToLeaveTheApp) {
    mApp.PressBack();
    EXPECT_TRUE(GuiPageOkCancel::Need()->mIsSelected);
    EXPECT_EQ(GuiPageOkCancel::Need()->mMessage->text(), LocalizeManager::GetText(65));
    GuiPageOkCancel::Need()->Cancel();
    // Cancelling must lead back to the same page, with the app still running.
    EXPECT_EQ(Shown(), &Army());
}

} // namespace
