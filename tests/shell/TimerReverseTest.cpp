/*
 * Checks the countdown label in two parts: the formatters that turn milliseconds into text, and
 * the timer that decides when to write it. A formatter also returns whether its text may stand for
 * the whole update period or needs refreshing every second. The timer tests replace the clock with
 * a manual one and move time through Step, which refreshes the shared time base before running a
 * frame. Texts change during frames, so a start or a time change needs a Step before its text can
 * be read.
 */
#include "shell/TimerReverse.h"

#include "CaseName.h"
#include "engine/Clock.h"
#include "shell/GameManager.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

struct FormatCase {
    const char* name;
    TimerReverse::TimerWork work;
    qint64 leftMs;
    const char* text;
    bool stable;
};

class TimerFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimerFormatTest, WritesTheTimeLeftAndSaysHowLongTheTextHolds) {
    QLabel label;
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.work(c.leftMs, &label), c.stable);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
}

// Times round down to whole seconds, so 999 ms is "00s". From a day up the full text drops the
// seconds: twelve days and one second is "12d 00h 00m". The twenty-minute text still counts
// exactly during minute 20, as in "20m 59s", and turns into the fixed ">20m 00s" at 21 minutes.
INSTANTIATE_TEST_SUITE_P(
    Formatters, TimerFormatTest,
    ::testing::Values(
        FormatCase{"FullDays", TimerReverse::WorkFullString, kDay + 3 * kHour, "01d 03h 00m", true},
        FormatCase{"FullManyDays", TimerReverse::WorkFullString, 12 * kDay + kSecond, "12d 00h 00m",
                   true},
        FormatCase{"FullMinutesSeconds", TimerReverse::WorkFullString, 59 * kMinute + 5 * kSecond,
                   "59m 05s", true},
        FormatCase{"FullHours", TimerReverse::WorkFullString, 2 * kHour + 7 * kSecond,
                   "02h 00m 07s", true},
        FormatCase{"FullJustUnderADay", TimerReverse::WorkFullString, kDay - kSecond, "23h 59m 59s",
                   true},
        FormatCase{"FullUnderASecond", TimerReverse::WorkFullString, 999, "00s", true},
        FormatCase{"MinutesOverAnHour", TimerReverse::WorkMinutes, kHour + 10 * kMinute, "> 01d",
                   true},
        FormatCase{"MinutesUnderAnHour", TimerReverse::WorkMinutes, 7 * kMinute + 3 * kSecond,
                   "07m 03s", true},
        // Only the hours component counts: a whole day has none.
        FormatCase{"MinutesWholeDay", TimerReverse::WorkMinutes, kDay + 30 * kSecond, "30s", true},
        FormatCase{"TwentyMinOver", TimerReverse::Work20Min, 25 * kMinute, ">20m 00s", true},
        FormatCase{"TwentyMinJustOver", TimerReverse::Work20Min, 21 * kMinute, ">20m 00s", true},
        FormatCase{"TwentyMinAtTwenty", TimerReverse::Work20Min, 20 * kMinute + 59 * kSecond,
                   "20m 59s", false},
        FormatCase{"TwentyMinUnder", TimerReverse::Work20Min, 19 * kMinute + 59 * kSecond,
                   "19m 59s", false},
        // Only the minutes component counts: an hour and five minutes is 05m 00s.
        FormatCase{"TwentyMinHourAndFive", TimerReverse::Work20Min, kHour + 5 * kMinute, "05m 00s",
                   false}),
    [](const auto& c) { return std::string(c.param.name); });

/// A countdown on a widget inside a scene tree, with the app's time base stepped by hand.
class TimerReverseTest : public ::testing::Test {
protected:
    TimerReverseTest()
        : mContainer(new QWidget(&mRoot)), mObject(new QWidget(mContainer)),
          mText(new QLabel(mObject)), mTimer(mObject, mText) {
        // The manual clock must be installed before frames run, and the time base is taken from it
        // so that both agree from the start. The widget begins hidden so that a start can be seen
        // to show it.
        engine::Clock::Install(&mClock);
        GameManager::sGloabalTime = mClock.NowLocal();
        mObject->hide();
        Step(0);
    }
    // Runs before the members are destroyed, so the engine lets go of mClock while it still
    // exists.
    ~TimerReverseTest() override { engine::Clock::Install(nullptr); }

    /// Moves the clock on and runs one frame with the refreshed time base.
    void Step(qint64 ms) {
        mClock.AdvanceMs(ms);
        // The base is refreshed between the clock and the frame; after the frame, the timer would
        // have worked with the previous time.
        GameManager::SetupMilliseconds();
        engine::FrameLoop::Instance().Frame();
    }
    /// Starts the countdown and lets it write its first text.
    void StartAndShow(qint32 seconds, bool isRestart) {
        mTimer.StartTimer(seconds, isRestart);
        // Ten milliseconds are enough to drop below the full second, so 300 seconds first reads
        // "04m 59s" and not "05m 00s".
        Step(10);
    }

    engine::ManualClock mClock;
    // The root is not shown, so isVisible() would be false for its children too; the tests ask
    // isHidden() instead. Its children belong to it and go with it.
    QWidget mRoot;
    QWidget* mContainer;
    QWidget* mObject;
    QLabel* mText;
    // Declared last because it is built from the widget and the label above; it is also destroyed
    // first, before them.
    TimerReverse mTimer;
};

TEST_F(TimerReverseTest, StartShowsTheWidgetAndWritesAtTheNextFrame) {
    mText->setText("old");
    mTimer.StartTimer(300, false);
    EXPECT_FALSE(mObject->isHidden());
    EXPECT_EQ(mText->text(), "") << "cleared until the next refresh";
    Step(10);
    EXPECT_EQ(mText->text(), "04m 59s");
}

TEST_F(TimerReverseTest, WithoutRestartARunningCountdownIsNeverPushedBack) {
    StartAndShow(300, false);
    // The later end is ignored: 1011 ms into the first 300 seconds, 298.989 are left, hence "04m
    // 58s". The 100 seconds asked for next end sooner and are accepted.
    mTimer.StartTimer(600, false);
    Step(1001);
    EXPECT_EQ(mText->text(), "04m 58s");

    mTimer.StartTimer(100, false);
    Step(10);
    EXPECT_EQ(mText->text(), "01m 39s") << "brought forward";

    mTimer.StartTimer(600, true);
    Step(10);
    EXPECT_EQ(mText->text(), "09m 59s") << "a restart sets any time";
}

TEST_F(TimerReverseTest, AStoppedCountdownStartsWithoutRestart) {
    StartAndShow(300, false);
    mTimer.StopTimer();
    EXPECT_TRUE(mObject->isHidden());
    StartAndShow(600, false);
    EXPECT_EQ(mText->text(), "09m 59s");
}

TEST_F(TimerReverseTest, ExpiryHidesTheWidgetAtTheNextDueRefresh) {
    StartAndShow(2, false);
    Step(1000);
    EXPECT_FALSE(mObject->isHidden());
    EXPECT_FALSE(mTimer.IsExpired());
    // After the first two steps 1010 ms have gone and 990 are left, so the widget still shows.
    // This step brings the total to 2510 ms, past the two seconds.
    Step(1500);
    EXPECT_TRUE(mTimer.IsExpired());
    EXPECT_TRUE(mObject->isHidden());
    EXPECT_LE(mTimer.mUpdateTime, 0);
}

TEST_F(TimerReverseTest, AStableTextWaitsForTheUpdatePeriod) {
    mTimer.mType = TimerReverse::MORE_THAN_20_MIN;
    mTimer.mUpdatePeriod = 60 * kSecond;
    StartAndShow(25 * 60, true);
    EXPECT_EQ(mText->text(), ">20m 00s");
    // The refreshed text would be the same ">20m 00s", so a planted one is needed to tell a
    // refresh from none. At 30 seconds the period still runs; at 61 it is over.
    mText->setText("unchanged");
    Step(30 * kSecond);
    EXPECT_EQ(mText->text(), "unchanged");
    Step(31 * kSecond);
    EXPECT_EQ(mText->text(), ">20m 00s");
}

TEST_F(TimerReverseTest, ARunningMinuteTextRefreshesEverySecond) {
    mTimer.mType = TimerReverse::MORE_THAN_20_MIN;
    mTimer.mUpdatePeriod = 60 * kSecond;
    StartAndShow(20 * 60, true);
    EXPECT_EQ(mText->text(), "19m 59s");
    // The text is not stable at 19 minutes, so the 60-second period is passed over: 1011 ms after
    // the start 1198.989 seconds are left, which reads "19m 58s".
    Step(1001);
    EXPECT_EQ(mText->text(), "19m 58s");
}

TEST_F(TimerReverseTest, CountsDownOnlyWhileItsWidgetIsShown) {
    StartAndShow(300, false);
    mContainer->hide();
    EXPECT_FALSE(mTimer.IsActive());
    mText->setText("hidden");
    Step(5 * kSecond);
    EXPECT_EQ(mText->text(), "hidden");

    mContainer->show();
    // Time went on while the widget was hidden: 300 seconds less 5.01 leaves 294.99, hence "04m
    // 54s". The countdown follows its end time, not the frames it saw.
    Step(0);
    EXPECT_EQ(mText->text(), "04m 54s");
}

TEST_F(TimerReverseTest, AWidgetDestroyedUnderARunningCountdownStopsIt) {
    StartAndShow(300, false);
    // The label is a child of this widget and dies with it, so the timer loses both. The later
    // start, stop and frames must get by without touching either.
    delete mObject;
    Step(5 * kSecond);
    EXPECT_FALSE(mTimer.IsActive());
    mTimer.StartTimer(600, true);
    mTimer.StopTimer();
    Step(kSecond);
}

} // namespace
