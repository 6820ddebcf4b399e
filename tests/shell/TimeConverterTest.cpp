/*
 * Checks second counts and calendar conversions against moments the tests choose. The fixture
 * installs a manual clock in place of the app's, the converter's static functions read it, and the
 * expected numbers are written out or come from Qt's own date arithmetic. Zero stands for
 * 2010-01-01 00:00 UTC, even where a function name mentions Unix. A test therefore sets the
 * moment, and where it matters the offset or zone, before it calls the converter.
 */
#include "shell/TimeConverter.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace {

// The time is marked as UTC explicitly; without that Qt would read it in the zone of the machine
// running the tests.
QDateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

/// The whole seconds from the app's epoch to `time`, counted independently of the converter.
qint64 SecondsSinceEpoch(const QDateTime& time) {
    // Moments before the epoch give negative counts, and Utc(2010, 1, 2) gives 86400.
    return Utc(2010, 1, 1).secsTo(time);
}

class TimeConverterTest : public ::testing::Test {
protected:
    // The clock is installed by address and is a member of the fixture, so the destructor has to
    // uninstall it before the member goes away.
    TimeConverterTest() { engine::Clock::Install(&mClock); }
    ~TimeConverterTest() override { engine::Clock::Install(nullptr); }

    struct Case {
        const char* name;
        QDateTime now;
        qint64 seconds;
    };
    /// Sets the clock to each case's moment and checks what `operation` answers there.
    void ExpectAtEach(std::initializer_list<Case> cases, qint32 (*operation)()) {
        for (const Case& c : cases) {
            // The trace adds the case's name to a failure, since all cases share the one
            // expectation below.
            SCOPED_TRACE(c.name);
            mClock.SetUtc(c.now);
            EXPECT_EQ(operation(), c.seconds);
        }
    }

    engine::ManualClock mClock;
};

TEST_F(TimeConverterTest, SecondsNowCountsWholeSecondsFromTheEpoch) {
    // Half a second before the epoch is -0.5 s and gives 0, where rounding down would give -1. So
    // the fraction is dropped on both sides of zero.
    ExpectAtEach({{"AtTheEpoch", Utc(2010, 1, 1), 0},
                  {"TenSecondsIn", Utc(2010, 1, 1, 0, 0, 10), 10},
                  {"FractionDropped", Utc(2010, 1, 1, 0, 0, 10, 999), 10},
                  {"OneDay", Utc(2010, 1, 2), 86400},
                  {"HalfASecondBeforeDropsTowardZero", Utc(2009, 12, 31, 23, 59, 59, 500), 0},
                  {"BeforeTheEpoch", Utc(2009, 12, 31, 23, 59, 58), -2}},
                 TimeConverter::SecondsNow);
}

TEST_F(TimeConverterTest, SecondsLocalIncludesTheDeviceOffset) {
    mClock.SetUtc(Utc(2010, 1, 1, 0, 0, 10));
    mClock.SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(TimeConverter::SecondsNow(), 10);
    EXPECT_EQ(TimeConverter::SecondsLocal(), 10 + 3 * 3600);
    // An offset with a half hour shows that it is applied in seconds, not whole hours: 10 - 18000
    // - 1800 = -19790.
    mClock.SetUtcOffsetSeconds(-5 * 3600 - 1800);
    EXPECT_EQ(TimeConverter::SecondsLocal(), 10 - 5 * 3600 - 1800);
}

TEST_F(TimeConverterTest, ConvertsSecondCountsBackToCalendarTimes) {
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(0), Utc(2010, 1, 1));
    // 86461 seconds are one day, one minute and one second, so each part of the result is
    // distinguishable.
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(86400 + 61), Utc(2010, 1, 2, 0, 1, 1));
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(-1), Utc(2009, 12, 31, 23, 59, 59));

    mClock.SetUtcOffsetSeconds(2 * 3600);
    EXPECT_EQ(TimeConverter::ConvertFromUnixToLocal(0).time(), QTime(2, 0));
}

TEST_F(TimeConverterTest, ConvertsToLocalTimeWithTheOffsetInForceAtThatMoment) {
    struct LocalCase {
        const char* name;
        const char* zone;
        QDateTime utc;
        const char* local;
    };
    // The device's clock stands in December: the zone's winter offset is the one in force now.
    mClock.SetUtc(Utc(2025, 12, 15, 12));
    // Berlin is one hour ahead of UTC in winter and two in summer, so applying December's offset
    // to the July moment would give 13:00 instead of 14:00. The two spring cases lie one second
    // apart in UTC, yet the local time jumps from 01:59:59 to 03:00:00.
    for (const LocalCase& c :
         {LocalCase{"SummerMomentSeenInWinter", "Europe/Berlin", Utc(2025, 7, 1, 12), "14:00:00"},
          LocalCase{"WinterMoment", "Europe/Berlin", Utc(2025, 12, 1, 12), "13:00:00"},
          LocalCase{"LastSecondBeforeTheSpringChange", "Europe/Berlin", Utc(2025, 3, 30, 0, 59, 59),
                    "01:59:59"},
          LocalCase{"FirstSecondAfterTheSpringChange", "Europe/Berlin", Utc(2025, 3, 30, 1),
                    "03:00:00"},
          LocalCase{"WestOfUtcInSummer", "America/New_York", Utc(2025, 7, 1, 12), "08:00:00"},
          LocalCase{"SouthernSummerInJanuary", "Australia/Sydney", Utc(2026, 1, 10, 0),
                    "11:00:00"}}) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        // An unknown zone ends the whole test here, because comparisons made with an invalid zone
        // would say nothing about the converter.
        ASSERT_TRUE(zone.isValid()) << c.zone << " is missing from the time-zone data";
        mClock.SetTimeZone(zone);
        // The converter takes 32-bit seconds. Counted from 2010, these moments are around 500
        // million, well inside that range.
        const QDateTime local =
            TimeConverter::ConvertFromUnixToLocal(static_cast<qint32>(SecondsSinceEpoch(c.utc)));
        EXPECT_EQ(local.time().toString(Qt::ISODate).toStdString(), c.local);
        // The clock digits alone could be right on a shifted moment, so the instant itself is
        // compared too, whatever zone each value is expressed in.
        EXPECT_EQ(local.toMSecsSinceEpoch(), c.utc.toMSecsSinceEpoch())
            << "the same moment, shown in the device's zone";
    }
}

TEST_F(TimeConverterTest, SecondsNextDayKeepsTheClockTime) {
    mClock.SetUtc(Utc(2026, 3, 7, 15, 30, 5));
    EXPECT_EQ(TimeConverter::SecondsNextDay(), SecondsSinceEpoch(Utc(2026, 3, 8, 15, 30, 5)));
}

TEST_F(TimeConverterTest, SecondsNextWeekIsTheNextMondayStrictlyAfterToday) {
    // 2026-01-05 is a Monday.
    const qint64 nextMonday = SecondsSinceEpoch(Utc(2026, 1, 12));
    // The answer is midnight at the start of a Monday, and on a Monday it is the one seven days
    // later: 5 January gives the 12th even at 00:00. Sunday the 11th gives the same day, only one
    // day ahead.
    ExpectAtEach({{"MondayJustBeforeMidnight", Utc(2026, 1, 5, 23, 59), nextMonday},
                  {"MondayAtMidnight", Utc(2026, 1, 5), nextMonday},
                  {"SundayJustAfterMidnight", Utc(2026, 1, 11, 0, 1), nextMonday},
                  {"Saturday", Utc(2026, 1, 10, 12), nextMonday},
                  {"Wednesday", Utc(2026, 1, 7, 8), nextMonday},
                  {"AcrossTheYearEnd", Utc(2025, 12, 31, 18), SecondsSinceEpoch(Utc(2026, 1, 5))}},
                 TimeConverter::SecondsNextWeek);
}

TEST_F(TimeConverterTest, SecondsNextWeekFollowsTheUtcDateNotTheLocalOne) {
    // Sunday 23:30 UTC is already Monday on a device three hours east.
    mClock.SetUtc(Utc(2026, 1, 11, 23, 30));
    // Counting from the local date, Monday the 12th, would skip a week and give the 19th.
    mClock.SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(TimeConverter::SecondsNextWeek(), SecondsSinceEpoch(Utc(2026, 1, 12)));
}

TEST_F(TimeConverterTest, SecondsCurWeekIsTheMondayOfThisWeek) {
    const qint64 monday = SecondsSinceEpoch(Utc(2026, 1, 5));
    // The week starts on Monday, so Sunday the 11th goes back six days to the 5th. 1 January 2026
    // is a Thursday and goes back three days, into the previous year.
    ExpectAtEach(
        {{"SundayGoesSixDaysBack", Utc(2026, 1, 11, 0, 1), monday},
         {"MondayIsToday", Utc(2026, 1, 5, 23, 59), monday},
         {"Thursday", Utc(2026, 1, 8, 9), monday},
         {"AcrossTheYearStart", Utc(2026, 1, 1, 10), SecondsSinceEpoch(Utc(2025, 12, 29))}},
        TimeConverter::SecondsCurWeek);
}

} // namespace
