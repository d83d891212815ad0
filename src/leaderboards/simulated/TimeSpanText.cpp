/*
 * Formats a signed tick count as text by splitting off the sign, then dividing the unsigned
 * magnitude into days, hours, minutes, seconds and leftover ticks.
 */
#include "leaderboards/simulated/TimeSpanText.h"

#include <cstdio>

#include "engine/io/DateTime.h"

namespace leaderboards {

std::string ConstantTimeSpanText(std::int64_t ticks) {
    // The smallest tick count has no positive counterpart; its magnitude fits unsigned.
    const bool negative = ticks < 0;
    // Adding 1 before negating keeps the signed step in range, and the 1 is returned after the
    // cast: -3 becomes -2, then 2, then 3.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
    constexpr auto kSecond = static_cast<std::uint64_t>(engine::DateTime::kTicksPerSecond);
    const std::uint64_t days = magnitude / (kSecond * 86'400);
    // Each remainder drops what the larger unit already holds: 90,061 seconds give 1 day, 1 hour,
    // 1 minute and 1 second, written "1.01:01:01".
    const std::uint64_t hours = magnitude / (kSecond * 3'600) % 24;
    const std::uint64_t minutes = magnitude / (kSecond * 60) % 60;
    const std::uint64_t seconds = magnitude / kSecond % 60;
    const std::uint64_t fraction = magnitude % kSecond;
    char buffer[64];
    std::string out = negative ? "-" : "";
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
        out += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    out += buffer;
    if (fraction > 0) {
        // Zero padding keeps the place value: 5,000 left-over ticks are written ".0005000".
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        out += buffer;
    }
    return out;
}

}  // namespace leaderboards
