/*
 * Turns dates into epoch seconds, ISO week dates and countdown text, holding no state of its own.
 * Both week lookups start from one raw week number, which can fall outside the date's calendar
 * year, and settle it against the year's week count. The reverse path counts days from 1 January,
 * and the year bounds are built on it.
 */
#include "framework/extensions/DateTimeExtensions.h"

#include <cstdio>
#include <cstdlib>

#include "framework/extensions/ArgumentError.h"

namespace framework {
namespace {

using engine::DateTime;
using engine::DayOfWeek;

// ISO day number: Monday 1 .. Sunday 7.
int GetWeekday(DayOfWeek day) {
    const int d = static_cast<int>(day);
    return d == 0 ? 7 : d;
}

// Gives 0 for days that belong to the previous year's last week: Friday 2021-01-01 is (1 - 5 + 10)
// / 7 = 0.
int GetWeekNumber(const DateTime& date) { return (date.DayOfYear() - GetWeekday(date.DayOfWeek()) + 10) / 7; }

// The weekday of 31 December in year y, with Sunday as 0.
int P(int y) { return (y + y / 4 - y / 100 + y / 400) % 7; }

}  // namespace

std::int64_t DateTimeExtensions::ToTimestamp(const DateTime& val) {
    // Without this the default date would give a large negative number.
    if (val == DateTime::MinValue()) return 0;
    return val.TicksSince(EpochStartTime()) / DateTime::kTicksPerSecond;
}

DateTime DateTimeExtensions::ToDateTime(double val) { return EpochStartTime().AddSeconds(val); }

std::int64_t DateTimeExtensions::GetSecondsUntilMidnight() { return GetSecondsUntilMidnight(DateTime::Now()); }

std::int64_t DateTimeExtensions::GetSecondsUntilMidnight(const DateTime& now) {
    // At exactly midnight the remainder is 0, so the result is a full day, 86400.
    const std::int64_t untilMidnight = DateTime::kTicksPerDay - now.Ticks() % DateTime::kTicksPerDay;
    return untilMidnight / DateTime::kTicksPerSecond;
}

int DateTimeExtensions::GetWeeksInYear(int year) {
    if (year < MinYear || year > MaxYear) throw ArgumentOutOfRangeError("Invalid year", "year");
    // A year has 53 weeks when it ends on a Thursday (4) or starts on one, the year before ending
    // on a Wednesday (3).
    return P(year) == 4 || P(year - 1) == 3 ? WeeksInLongYear : WeeksInShortYear;
}

int DateTimeExtensions::GetWeekOfYear(const DateTime& date) {
    const int week = GetWeekNumber(date);
    if (week < MinWeek) return GetWeeksInYear(date.Year() - 1);
    // Monday 2024-12-30 computes as 53, but 2024 has 52 weeks, so it is week 1 of 2025.
    if (week > GetWeeksInYear(date.Year())) return MinWeek;
    return week;
}

// Must branch exactly as GetWeekOfYear does, or week and year stop matching.
int DateTimeExtensions::GetYear(const DateTime& date) {
    const int week = GetWeekNumber(date);
    if (week < MinWeek) return date.Year() - 1;
    if (week > GetWeeksInYear(date.Year())) return date.Year() + 1;
    return date.Year();
}

DateTime DateTimeExtensions::ToDateTime(int year, int week, DayOfWeek dayOfWeek) {
    if (year < MinYear || year > MaxYear) throw ArgumentOutOfRangeError("Invalid year", "year");
    if (week < MinWeek || week > MaxWeek) throw ArgumentOutOfRangeError("Invalid week", "week");
    const int rawDay = static_cast<int>(dayOfWeek);
    if (rawDay < 0 || rawDay > 7) throw ArgumentOutOfRangeError("Invalid day of week", "dayOfWeek");
    const DateTime jan4(year, 1, 4);
    const int jan4Weekday = static_cast<int>(jan4.DayOfWeek());
    // 4 January is always in week 1. For 2021 it is a Monday, so week 1 Monday adds 1 + 7 - 5 = 3
    // days to 1 January.
    const int correction = jan4Weekday == 0 ? -11 : -jan4Weekday - 4;
    const int day = rawDay == 0 ? 7 : rawDay;
    return DateTime(year, 1, 1).AddDays(day + 7 * week + correction);
}

DateTime DateTimeExtensions::GetYearStart(int year) { return ToDateTime(year, 1, DayOfWeek::Monday); }

DateTime DateTimeExtensions::GetYearEnd(int year) {
    return ToDateTime(year, GetWeeksInYear(year), DayOfWeek::Sunday);
}

std::string DateTimeExtensions::FormattedTime(std::int64_t seconds) {
    char buf[48];
    // Negative values skip both day branches, so their hours can pass 24.
    if (seconds >= 172'800) {
        std::snprintf(buf, sizeof buf, "%lld Days", static_cast<long long>(seconds / 86'400));
    } else if (seconds >= 86'400) {
        std::snprintf(buf, sizeof buf, "%lld Day", static_cast<long long>(seconds / 86'400));
    } else {
        // A duration format shows no sign; an overdue timer reads as its magnitude.
        const long long s = std::llabs(static_cast<long long>(seconds));
        if (s >= 3600)
            std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    }
    return buf;
}

}  // namespace framework
