#include "platform/CrashLog.h"

#include "engine/EngineLog.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <deque>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

void Keep(std::deque<std::string>& into, std::string text) {
    into.push_back(std::move(text));
    while (into.size() > CrashLog::kMemoryLimit) into.pop_front();
}

}  // namespace

struct CrashLog::Data {
    mutable std::mutex lock;
    std::deque<std::string> lines;
    std::deque<std::string> exceptions;
    std::FILE* file = nullptr;

    void Write(std::string_view kind, std::string_view message) {
        if (!file) return;
        nlohmann::ordered_json entry;
        entry["time"] = UtcNow();
        entry["kind"] = kind;
        entry["message"] = message;
        // Replace invalid UTF-8 rather than throw: a crash log must never fail the caller.
        const std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        std::fwrite(text.data(), 1, text.size(), file);
        std::fflush(file);
    }
};

CrashLog& CrashLog::Instance() {
    static CrashLog instance;
    return instance;
}

CrashLog::CrashLog() : data_(std::make_unique<Data>()) {}

CrashLog::~CrashLog() {
    if (data_->file) std::fclose(data_->file);
}

void CrashLog::Log(std::string_view line) {
    std::lock_guard guard(data_->lock);
    Keep(data_->lines, std::string(line));
    data_->Write("log", line);
}

void CrashLog::RecordException(const std::exception& e) {
    const std::string what = e.what();
    std::lock_guard guard(data_->lock);
    Keep(data_->exceptions, what);
    data_->Write("exception", what);
}

std::vector<std::string> CrashLog::Lines() const {
    std::lock_guard guard(data_->lock);
    return {data_->lines.begin(), data_->lines.end()};
}

std::vector<std::string> CrashLog::Exceptions() const {
    std::lock_guard guard(data_->lock);
    return {data_->exceptions.begin(), data_->exceptions.end()};
}

void CrashLog::Clear() {
    std::lock_guard guard(data_->lock);
    data_->lines.clear();
    data_->exceptions.clear();
}

bool CrashLog::SetFile(const std::filesystem::path& path) {
    std::FILE* opened = nullptr;
    if (!path.empty()) {
        std::error_code error;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
        opened = std::fopen(path.c_str(), "ab");
        if (!opened) {
            // Through the engine log only: the engine sink may forward to this log.
            engine::LogError("Cannot open crash log file " + path.string());
            std::lock_guard guard(data_->lock);
            if (data_->file) std::fclose(data_->file);
            data_->file = nullptr;
            return false;
        }
    }
    std::lock_guard guard(data_->lock);
    if (data_->file) std::fclose(data_->file);
    data_->file = opened;
    return true;
}

}  // namespace platform
