#pragma once
// The store's package name of the game; server paths and reports are keyed by it.

namespace platform {

inline constexpr const char* kAppIdentifier = "com.vialmix.game";

}  // namespace platform
