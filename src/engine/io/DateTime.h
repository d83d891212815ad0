#pragma once
// A calendar date and clock reading in the proleptic Gregorian calendar, years
// 1 to 9999, in 100-nanosecond ticks since 0001-01-01 00:00:00. It carries no
// time zone, only a kind tag saying whose clock the reading is; comparisons and
// arithmetic use the reading alone, never converting between kinds.

#include <cstdint>
#include <optional>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// Numbered as the calendar week is written in most of the world's APIs: Sunday 0.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00, the default ("minimum") date.
    DateTime() = default;
    // Throws std::out_of_range when a component is outside its range
    // (month 1..12, day within the month, hour 0..23, minute and second 0..59).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // Nullopt instead of throwing.
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range outside 0..kMaxTicks.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static DateTime UtcNow();
    // The local wall clock.
    static DateTime Now();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    // Ticks past the whole second.
    int SubSecondTicks() const { return static_cast<int>(ticks_ % kTicksPerSecond); }
    engine::DayOfWeek DayOfWeek() const;
    // 1 for January 1.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay, kind_); }

    // Throw std::out_of_range when the result leaves years 1..9999.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // Ticks from `other` to this.
    std::int64_t TicksSince(const DateTime& other) const { return ticks_ - other.ticks_; }

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
