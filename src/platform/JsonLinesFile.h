#pragma once
// An append-only file of one JSON object per line, flushed after each line, as
// the stand-ins keep their records. Not thread-safe: owners hold their lock.
//
// The file is rotated so it cannot grow without end: once it reaches its size
// limit (at opening, or after a line), it becomes "<name>.1", replacing the
// one kept before, and a new file is begun. So at most one older file is kept
// beside the current one.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultRotationBytes = 1024 * 1024;

    explicit JsonLinesFile(std::uintmax_t rotationBytes = kDefaultRotationBytes) : rotationBytes_(rotationBytes) {}
    ~JsonLinesFile() { Close(); }
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Opens `path` for appending, creating its folder. An empty path only
    // closes. On failure the file is closed and false returned.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // Invalid UTF-8 is replaced rather than thrown on: a record must never fail its caller.
    void Append(const nlohmann::ordered_json& entry);

    // The older file kept for `path`.
    static std::filesystem::path OlderFile(const std::filesystem::path& path);

    // Now in UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string UtcNow();
    // That moment in the same form.
    static std::string Utc(std::chrono::system_clock::time_point moment);

private:
    // Moves a full file aside and opens a fresh one; false when that fails.
    bool RotateIfFull();

    std::uintmax_t rotationBytes_;
    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace platform
