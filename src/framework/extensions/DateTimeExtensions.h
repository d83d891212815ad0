#pragma once
// Timestamps, ISO-8601 week arithmetic and the countdown text of timers.

#include <cstdint>
#include <string>

#include "engine/io/DateTime.h"

namespace framework {

class DateTimeExtensions {
public:
    // 1970-01-01 00:00:00 UTC.
    static engine::DateTime EpochStartTime() { return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc); }
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;
    static constexpr int MinWeek = 1;
    static constexpr int MaxWeek = 53;
    static constexpr int WeeksInShortYear = 52;
    static constexpr int WeeksInLongYear = 53;

    // Whole seconds from the epoch to the date's clock reading, taken as it is
    // (a local reading is not converted), cut toward zero; 0 for the default date.
    static std::int64_t ToTimestamp(const engine::DateTime& val);
    // The epoch plus `val` seconds, a UTC date. Throws std::out_of_range
    // beyond years 1..9999.
    static engine::DateTime ToDateTime(double val);
    // Whole seconds from now to the next local midnight.
    static std::int64_t GetSecondsUntilMidnight();
    // Same, from a given local clock reading.
    static std::int64_t GetSecondsUntilMidnight(const engine::DateTime& now);

    // The ISO-8601 week (1..53) and the year it belongs to.
    static int GetWeekOfYear(const engine::DateTime& date);
    static int GetYear(const engine::DateTime& date);
    // 52 or 53; throws ArgumentOutOfRangeError "Invalid year" ("year") outside 1..9999.
    static int GetWeeksInYear(int year);
    // The date of an ISO week date. Throws ArgumentOutOfRangeError "Invalid
    // year" ("year"), "Invalid week" ("week") or "Invalid day of week"
    // ("dayOfWeek") for a year outside 1..9999, a week outside 1..53 or a day
    // outside 0..7 (0 and 7 both Sunday), or std::out_of_range when the date
    // itself falls outside the calendar.
    static engine::DateTime ToDateTime(int year, int week, engine::DayOfWeek dayOfWeek);
    // The Monday of week 1 and the Sunday of the last week.
    static engine::DateTime GetYearStart(int year);
    static engine::DateTime GetYearEnd(int year);

    // Countdown text: "2 Days", "1 Day", "hh:mm:ss" from an hour, "mm:ss" below.
    static std::string FormattedTime(std::int64_t seconds);
};

}  // namespace framework
