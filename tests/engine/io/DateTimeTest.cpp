/*
 * Pins DateTime against fixed calendar facts: field getters, leap days, tick count, ordering, and
 * how out-of-range input is refused.
 */
#include "engine/io/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(DateTime, CalendarFieldsAndArithmetic) {
    const DateTime d(2021, 1, 3, 10, 20, 30);
    EXPECT_EQ(d.Year(), 2021);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 3);
    EXPECT_EQ(d.Hour(), 10);
    EXPECT_EQ(d.Minute(), 20);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Sunday);
    // 2020 is a leap year, so its last day is number 366.
    EXPECT_EQ(DateTime(2020, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
    // 719162 days lie between 1 January of year 1 and 1970; times 86400 seconds and 10,000,000
    // ticks gives this number, so one tick is 100 ns.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime(2020, 2, 28).AddDays(1), DateTime(2020, 2, 29));
    EXPECT_EQ(d.Date(), DateTime(2021, 1, 3));
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_THROW(DateTime(2021, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    // The default value is the earliest one, so a single second less leaves the range.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_FALSE(DateTime::Make(2021, 13, 1).has_value());
    EXPECT_LT(DateTime(2020, 1, 1), DateTime(2020, 1, 2));
}

}  // namespace
}  // namespace engine
