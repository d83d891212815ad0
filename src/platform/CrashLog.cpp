/*
 * Keeps two bounded queues in memory, one of log lines and one of exception texts, and copies new
 * entries to a JSON lines file while one is open. One mutex guards the queues and the file
 * together, so both see entries in the same order. A flag outside the instance tells late callers
 * that it has been destroyed.
 */
#include "platform/CrashLog.h"

#include "engine/core/EngineLog.h"
#include "platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <deque>
#include <ctime>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

// Constant-initialised and trivially destroyed, so it can still be read after
// the instance itself is gone.
constinit std::atomic<bool> instanceGone{false};

// Trims from the front after adding, so the 10001st entry pushes out the first. The caller holds
// the lock.
void Keep(std::deque<std::string>& into, std::string text) {
    into.push_back(std::move(text));
    while (into.size() > CrashLog::kMemoryLimit) into.pop_front();
}

}  // namespace

struct CrashLog::Data {
    mutable std::mutex lock;
    std::deque<std::string> lines;
    std::deque<std::string> exceptions;
    JsonLinesFile file;

    // Called with the lock held, since the file does no locking of its own.
    void Write(std::string_view kind, std::string_view message) {
        if (!file.IsOpen()) return;
        nlohmann::ordered_json entry;
        entry["time"] = JsonLinesFile::UtcNow();
        entry["kind"] = kind;
        entry["message"] = message;
        file.Append(entry);
    }
};

CrashLog& CrashLog::Instance() {
    static CrashLog instance;
    // Made after the instance, so destroyed just before it.
    static struct Farewell {
        // Statics are destroyed in reverse order of construction, so the flag is set before the
        // log's memory goes.
        ~Farewell() { instanceGone = true; }
    } farewell;
    return instance;
}

CrashLog* CrashLog::Live() { return instanceGone ? nullptr : &Instance(); }

CrashLog::CrashLog() : data_(std::make_unique<Data>()) {}

CrashLog::~CrashLog() = default;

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
    // Copied while locked, so the caller's list stays valid when other threads go on logging.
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
    bool opened = false;
    {
        std::lock_guard guard(data_->lock);
        opened = data_->file.Open(path);
    }
    // Logged outside the lock: the engine sink may forward to this log.
    if (!opened) engine::LogError("Cannot open crash log file " + path.string());
    return opened;
}

}  // namespace platform
