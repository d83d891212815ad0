#pragma once
// A span of time in 100-nanosecond ticks written in the standard constant
// form: an optional "-", days and "." when there are whole days, "hh:mm:ss",
// then "." and seven fraction digits when there is a fraction
// ("6.23:59:59.5000000", "00:00:45", "-00:05:00").

#include <cstdint>
#include <string>

namespace leaderboards {

std::string ConstantTimeSpanText(std::int64_t ticks);

}  // namespace leaderboards
