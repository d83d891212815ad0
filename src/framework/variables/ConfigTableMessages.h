#pragma once
// The log line of the remote-configured tables' sync.

#include <string_view>

namespace framework {

inline constexpr std::string_view kUpdatingConfigVariableMessage = "Updating config variable ";
inline constexpr std::string_view kWithValueMessage = " with value: ";

}  // namespace framework
