#pragma once
// Records what the log facade sends to the crash log and the console while a
// test runs, and puts the previous sinks back afterwards.

#include "framework/runtime/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace framework::testing {

class LogCapture {
public:
    LogCapture() {
        previousCrash_ = Log::SetCrashSink({[this](std::string_view line) { Add(crash, std::string(line)); },
                                            [this](const std::exception& e) { Add(exceptions, e.what()); }});
        previousConsole_ = Log::SetConsoleSink([this](engine::LogSeverity s, std::string_view text) {
            Add(console, Tag(s) + std::string(text));
        });
    }
    ~LogCapture() {
        Log::SetCrashSink(std::move(previousCrash_));
        Log::SetConsoleSink(std::move(previousConsole_));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static std::string Tag(engine::LogSeverity s) {
        return s == engine::LogSeverity::Error ? "E|" : s == engine::LogSeverity::Warning ? "W|" : "I|";
    }

    std::vector<std::string> crash, exceptions, console;

private:
    void Add(std::vector<std::string>& to, std::string text) {
        std::lock_guard guard(lock_);
        to.push_back(std::move(text));
    }
    std::mutex lock_;
    Log::CrashSink previousCrash_;
    Log::ConsoleSink previousConsole_;
};

}  // namespace framework::testing
