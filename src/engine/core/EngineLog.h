#pragma once
// The engine's own diagnostics. The game's log facade installs itself as the
// sink at start-up, so engine messages reach the crash log and console the
// same way game messages do; until then they go to stderr.

#include <functional>
#include <string_view>

namespace engine {

enum class LogSeverity { Info, Warning, Error };

using LogSink = std::function<void(LogSeverity, std::string_view)>;

// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace engine
