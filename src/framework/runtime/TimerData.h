#pragma once
// A countdown's saved record: start and end time stamps (seconds since 1970),
// the clock they are counted in (0 unspecified, 1 universal, 2 local) and the
// seconds left. Saved as JSON with these member names.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace framework {

struct TimerData {
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;
    int DateTimeKind = 0;
    std::int64_t RemainingTime = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimerData, StartTimestamp, EndTimestamp, DateTimeKind, RemainingTime)

}  // namespace framework
