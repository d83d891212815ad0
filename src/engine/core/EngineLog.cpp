#include "engine/core/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {
struct SinkState {
    std::mutex lock;
    LogSink sink;
};
// Never destroyed: a message logged while the process's statics are torn
// down (a store flushing in its destructor) still finds its way out.
SinkState& State() {
    static SinkState* state = new SinkState;
    return *state;
}

void Emit(LogSeverity severity, std::string_view message) {
    LogSink sink;
    {
        std::lock_guard guard(State().lock);
        sink = State().sink;
    }
    if (sink) {
        sink(severity, message);
        return;
    }
    const char* tag = severity == LogSeverity::Error ? "error" : severity == LogSeverity::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}
}  // namespace

LogSink SetLogSink(LogSink sink) {
    std::lock_guard guard(State().lock);
    LogSink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void LogInfo(std::string_view message) { Emit(LogSeverity::Info, message); }
void LogWarning(std::string_view message) { Emit(LogSeverity::Warning, message); }
void LogError(std::string_view message) { Emit(LogSeverity::Error, message); }

}  // namespace engine
