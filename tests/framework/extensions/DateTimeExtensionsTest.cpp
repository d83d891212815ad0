/*
 * Checks ISO week arithmetic, the texts for durations and the conversions to and from Unix
 * timestamps. The week tests go both ways, from a date to its week and year and from year, week
 * and day back to a date, mostly around New Year, where the two calendars disagree. Out-of-range
 * input has to raise an error that names the argument at fault.
 */
#include "framework/extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include "framework/extensions/ArgumentError.h"

namespace framework {
namespace {

using engine::DateTime;
using engine::DayOfWeek;

TEST(DateTimeExtensions, IsoWeeks) {
    struct Case {
        DateTime date;
        int week;
        // The year the week belongs to, which is the year of its Thursday. 30 December 2019 is a
        // Monday whose Thursday is 2 January 2020, so it falls in week 1 of 2020.
        int year;
    };
    const Case cases[] = {
        {DateTime(2021, 1, 3), 53, 2020},  {DateTime(2020, 12, 31), 53, 2020}, {DateTime(2021, 1, 4), 1, 2021},
        {DateTime(2019, 12, 30), 1, 2020}, {DateTime(2018, 12, 31), 1, 2019},  {DateTime(2016, 1, 3), 53, 2015},
        {DateTime(2022, 6, 15), 24, 2022},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(c.date), c.week) << c.date.Year() << "-" << c.date.Month() << "-" << c.date.Day();
        EXPECT_EQ(DateTimeExtensions::GetYear(c.date), c.year) << c.date.Year() << "-" << c.date.Month() << "-" << c.date.Day();
    }
    // A year has 53 weeks if it starts on a Thursday, like 2015, or is a leap year starting on a
    // Wednesday, like 2020.
    EXPECT_EQ(DateTimeExtensions::GetWeeksInYear(2020), 53);
    EXPECT_EQ(DateTimeExtensions::GetWeeksInYear(2021), 52);
    EXPECT_EQ(DateTimeExtensions::GetWeeksInYear(2015), 53);
    EXPECT_EQ(DateTimeExtensions::ToDateTime(2021, 1, DayOfWeek::Monday), DateTime(2021, 1, 4));
    // Sunday closes the week, so it lies six days after that week's Monday, 28 December 2020.
    EXPECT_EQ(DateTimeExtensions::ToDateTime(2020, 53, DayOfWeek::Sunday), DateTime(2021, 1, 3));
    EXPECT_EQ(DateTimeExtensions::ToDateTime(2017, 1, DayOfWeek::Monday), DateTime(2017, 1, 2));  // Jan 4 a Wednesday
    EXPECT_EQ(DateTimeExtensions::ToDateTime(2015, 1, DayOfWeek::Monday), DateTime(2014, 12, 29));
    EXPECT_EQ(DateTimeExtensions::ToDateTime(2026, 1, DayOfWeek::Thursday), DateTime(2026, 1, 1));  // Jan 4 a Sunday
    // The start is the Monday of week 1 and the end is the Sunday of the last week, so 2020 ends
    // the day before 2021 starts.
    EXPECT_EQ(DateTimeExtensions::GetYearStart(2021), DateTime(2021, 1, 4));
    EXPECT_EQ(DateTimeExtensions::GetYearEnd(2020), DateTime(2021, 1, 3));
}

TEST(DateTimeExtensions, InvalidWeekDatesNameTheArgument) {
    struct Case {
        int year;
        int week;
        int day;
        const char* param;
    };
    // Each case has one bad argument next to valid ones, so the reported name can't come from
    // another check.
    const Case cases[] = {{0, 1, 1, "year"}, {10000, 1, 1, "year"}, {2020, 0, 1, "week"},
                          {2020, 54, 1, "week"}, {2020, 1, 8, "dayOfWeek"}, {2020, 1, -1, "dayOfWeek"}};
    for (const Case& c : cases) {
        try {
            DateTimeExtensions::ToDateTime(c.year, c.week, static_cast<DayOfWeek>(c.day));
            ADD_FAILURE() << "no error for " << c.param;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
    EXPECT_THROW(DateTimeExtensions::GetWeeksInYear(0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTimeExtensions::GetWeeksInYear(10000), ArgumentOutOfRangeError);
}

TEST(DateTimeExtensions, FormattedTime) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds on; from 86400 on, just whole days count, rounded down.
    // 172799 is one second short of two days and stays "1 Day", and 900000 / 86400 = 10.4 gives
    // "10 Days".
    const Case cases[] = {{0, "00:00"},        {59, "00:59"},      {61, "01:01"},         {3599, "59:59"},
                          {3600, "01:00:00"},  {86399, "23:59:59"}, {86400, "1 Day"},     {172799, "1 Day"},
                          {172800, "2 Days"},  {900000, "10 Days"}};
    for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::FormattedTime(c.seconds), c.text) << c.seconds;
}

TEST(DateTimeExtensions, Timestamps) {
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTime(1970, 1, 2)), 86400);
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTime()), 0);
    // Half a second before the epoch is -0.5, which becomes 0; rounding down would give -1.
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTime(1969, 12, 31, 23, 59, 59).AddSeconds(0.5)), 0);  // cut toward zero
    EXPECT_EQ(DateTimeExtensions::ToDateTime(86400.0), DateTime(1970, 1, 2));
    EXPECT_EQ(DateTimeExtensions::ToDateTime(86400.0).Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::GetSecondsUntilMidnight(DateTime(2020, 5, 5, 23, 59, 0)), 60);
    // Midnight itself counts to the next one, so the result is a full day and not 0.
    EXPECT_EQ(DateTimeExtensions::GetSecondsUntilMidnight(DateTime(2020, 5, 5)), 86400);
}

}  // namespace
}  // namespace framework
