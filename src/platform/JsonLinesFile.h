#pragma once
// An append-only file of one JSON object per line, flushed after each line, as
// the stand-ins keep their records. Not thread-safe: owners hold their lock.

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonLinesFile {
public:
    JsonLinesFile() = default;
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

    // Now in UTC, "YYYY-MM-DDTHH:MM:SS.mmmZ".
    static std::string UtcNow();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
