#include "shell/TimeConverter.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace {

QDateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

/// The whole seconds from the app's epoch to `time`, counted independently of the converter.
qint64 SecondsSinceEpoch(const QDateTime& time) {
    return Utc(2010, 1, 1).secsTo(time);
}

class TimeConverterTest : public ::testing::Test {
protected:
    TimeConverterTest() { engine::Clock::Install(&mClock); }
    ~TimeConverterTest() override { engine::Clock::Install(nullptr); }

    engine::ManualClock mClock;
};

TEST_F(TimeConverterTest, SecondsNowCountsWholeSecondsFromTheEpoch) {
    struct Case {
        const char* name;
        QDateTime now;
        qint32 seconds;
    };
    for (const Case& c :
         {Case{"AtTheEpoch", Utc(2010, 1, 1), 0},
          Case{"TenSecondsIn", Utc(2010, 1, 1, 0, 0, 10), 10},
          Case{"FractionDropped", Utc(2010, 1, 1, 0, 0, 10, 999), 10},
          Case{"OneDay", Utc(2010, 1, 2), 86400},
          Case{"HalfASecondBeforeDropsTowardZero", Utc(2009, 12, 31, 23, 59, 59, 500), 0},
          Case{"BeforeTheEpoch", Utc(2009, 12, 31, 23, 59, 58), -2}}) {
        SCOPED_TRACE(c.name);
        mClock.SetUtc(c.now);
        EXPECT_EQ(TimeConverter::SecondsNow(), c.seconds);
    }
}

TEST_F(TimeConverterTest, SecondsLocalIncludesTheDeviceOffset) {
    mClock.SetUtc(Utc(2010, 1, 1, 0, 0, 10));
    mClock.SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(TimeConverter::SecondsNow(), 10);
    EXPECT_EQ(TimeConverter::SecondsLocal(), 10 + 3 * 3600);
    mClock.SetUtcOffsetSeconds(-5 * 3600 - 1800);
    EXPECT_EQ(TimeConverter::SecondsLocal(), 10 - 5 * 3600 - 1800);
}

TEST_F(TimeConverterTest, ConvertsSecondCountsBackToCalendarTimes) {
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(0), Utc(2010, 1, 1));
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(86400 + 61), Utc(2010, 1, 2, 0, 1, 1));
    EXPECT_EQ(TimeConverter::ConvertFromUnixTimestamp(-1), Utc(2009, 12, 31, 23, 59, 59));

    mClock.SetUtcOffsetSeconds(2 * 3600);
    EXPECT_EQ(TimeConverter::ConvertFromUnixToLocal(0).time(), QTime(2, 0));
}

TEST_F(TimeConverterTest, SecondsNextDayKeepsTheClockTime) {
    mClock.SetUtc(Utc(2026, 3, 7, 15, 30, 5));
    EXPECT_EQ(TimeConverter::SecondsNextDay(), SecondsSinceEpoch(Utc(2026, 3, 8, 15, 30, 5)));
}

TEST_F(TimeConverterTest, SecondsNextWeekIsTheNextMondayStrictlyAfterToday) {
    // 2026-01-05 is a Monday.
    struct Case {
        const char* name;
        QDateTime now;
        QDateTime nextMonday;
    };
    for (const Case& c :
         {Case{"MondayJustBeforeMidnight", Utc(2026, 1, 5, 23, 59), Utc(2026, 1, 12)},
          Case{"MondayAtMidnight", Utc(2026, 1, 5), Utc(2026, 1, 12)},
          Case{"SundayJustAfterMidnight", Utc(2026, 1, 11, 0, 1), Utc(2026, 1, 12)},
          Case{"Saturday", Utc(2026, 1, 10, 12), Utc(2026, 1, 12)},
          Case{"Wednesday", Utc(2026, 1, 7, 8), Utc(2026, 1, 12)},
          Case{"AcrossTheYearEnd", Utc(2025, 12, 31, 18), Utc(2026, 1, 5)}}) {
        SCOPED_TRACE(c.name);
        mClock.SetUtc(c.now);
        EXPECT_EQ(TimeConverter::SecondsNextWeek(), SecondsSinceEpoch(c.nextMonday));
    }
}

TEST_F(TimeConverterTest, SecondsNextWeekFollowsTheUtcDateNotTheLocalOne) {
    // Sunday 23:30 UTC is already Monday on a device three hours east.
    mClock.SetUtc(Utc(2026, 1, 11, 23, 30));
    mClock.SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(TimeConverter::SecondsNextWeek(), SecondsSinceEpoch(Utc(2026, 1, 12)));
}

TEST_F(TimeConverterTest, SecondsCurWeekIsTheMondayOfThisWeek) {
    struct Case {
        const char* name;
        QDateTime now;
        QDateTime monday;
    };
    for (const Case& c : {Case{"SundayGoesSixDaysBack", Utc(2026, 1, 11, 0, 1), Utc(2026, 1, 5)},
                          Case{"MondayIsToday", Utc(2026, 1, 5, 23, 59), Utc(2026, 1, 5)},
                          Case{"Thursday", Utc(2026, 1, 8, 9), Utc(2026, 1, 5)},
                          Case{"AcrossTheYearStart", Utc(2026, 1, 1, 10), Utc(2025, 12, 29)}}) {
        SCOPED_TRACE(c.name);
        mClock.SetUtc(c.now);
        EXPECT_EQ(TimeConverter::SecondsCurWeek(), SecondsSinceEpoch(c.monday));
    }
}

} // namespace
