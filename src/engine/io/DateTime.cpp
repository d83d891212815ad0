/*
 * Converts between calendar fields and a single tick count, with std::chrono doing the calendar
 * arithmetic. The constructor and Make go from fields to ticks through ValidComponents and
 * DaysFromCivil; Year, Month and Day go back through CivilFromTicks. Arithmetic funnels from
 * AddDays to AddSeconds to AddTicks and ends in FromTicks, which checks the range and keeps the
 * kind tag, so a DateTime holds 0..kMaxTicks.
 */
#include "engine/io/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// chrono counts days from 1970-01-01, so the offset moves the origin: 1970-01-01 gives 0 + 719162,
// and 0001-01-01 gives 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days d = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                       std::chrono::day{static_cast<unsigned>(day)};
    return d.time_since_epoch().count() + kEpochDays;
}

// A DateTime's ticks are not negative, so the integer division rounds down to the start of the
// day.
std::chrono::year_month_day CivilFromTicks(std::int64_t ticks) {
    using namespace std::chrono;
    return year_month_day{sys_days{days{ticks / DateTime::kTicksPerDay - kEpochDays}}};
}

bool ValidComponents(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    if (!ValidComponents(year, month, day, hour, minute, second))
        throw std::out_of_range("DateTime: date or time component out of range");
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay +
             (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       DateTimeKind kind) {
    if (!ValidComponents(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    DateTime d;
    d.ticks_ = ticks;
    d.kind_ = kind;
    return d;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
        system_clock::now().time_since_epoch());
    return FromTicks(since.count() + kEpochDays * kTicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    // Both the calendar fields and the fraction below come from this one reading; two readings
    // could straddle a second and pair the old second with the new fraction.
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sub = duration_cast<duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
                         now.time_since_epoch()) .count() % kTicksPerSecond;
    // tm counts years from 1900 and months from 0. A leap second may arrive as 60, which the
    // constructor would reject, so it is folded into 59.
    DateTime d(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               std::min(local.tm_sec, 59), DateTimeKind::Local);
    return d.AddTicks(sub < 0 ? 0 : sub);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks_).day())); }

// Day 0 gives (0 + 1) % 7 = 1, Monday; 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

// 1 March 2020 lies 60 days after 1 January, so the result is 61.
int DateTime::DayOfYear() const {
    return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares against the room left instead of adding first, because the sum itself could
    // overflow 64 bits.
    if ((ticks > 0 && ticks > kMaxTicks - ticks_) || (ticks < 0 && -ticks > ticks_))
        throw std::out_of_range("DateTime: result out of range");
    return FromTicks(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double t = std::round(seconds * kTicksPerSecond);
    // Written as a negated <= so that NaN, which fails every comparison, throws too instead of
    // reaching the integer cast, where it would be undefined.
    if (!(std::fabs(t) <= static_cast<double>(kMaxTicks))) throw std::out_of_range("DateTime: result out of range");
    return AddTicks(static_cast<std::int64_t>(t));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86'400.0); }

}  // namespace engine
