#include "engine/core/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {
std::mutex sinkLock;
LogSink& CurrentSink() {
    static LogSink sink;
    return sink;
}

void Emit(LogSeverity severity, std::string_view message) {
    LogSink sink;
    {
        std::lock_guard guard(sinkLock);
        sink = CurrentSink();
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
    std::lock_guard guard(sinkLock);
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void LogInfo(std::string_view message) { Emit(LogSeverity::Info, message); }
void LogWarning(std::string_view message) { Emit(LogSeverity::Warning, message); }
void LogError(std::string_view message) { Emit(LogSeverity::Error, message); }

}  // namespace engine
