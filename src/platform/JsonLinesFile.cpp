/*
 * Writes JSON records one per line and counts the bytes, so it knows when to rotate without asking
 * the file system after each line. Open takes the starting size from the file, Append adds to it,
 * and both then check for rotation. The time functions do not depend on an open file.
 */
#include "platform/JsonLinesFile.h"

#include <chrono>
#include <ctime>

namespace platform {

bool JsonLinesFile::Open(const std::filesystem::path& path) {
    Close();
    path_ = path;
    if (path.empty()) return true;
    // A failure here is not reported by itself; if the folder is missing, opening the file below
    // fails and gives the result.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    file_ = std::fopen(path.c_str(), "ab");
    if (!file_) return false;
    std::error_code ec;
    size_ = std::filesystem::file_size(path, ec);
    if (ec) size_ = 0;
    return RotateIfFull();
}

void JsonLinesFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& entry) {
    if (!file_) return;
    // The dump has no indentation and escapes line breaks inside strings, so an entry stays on one
    // line.
    const std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    size_ += std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
    RotateIfFull();
}

std::filesystem::path JsonLinesFile::OlderFile(const std::filesystem::path& path) {
    std::filesystem::path older = path;
    older += ".1";
    return older;
}

bool JsonLinesFile::RotateIfFull() {
    if (!file_ || size_ < rotationBytes_) return true;
    std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
    std::error_code ec;
    std::filesystem::rename(path_, OlderFile(path_), ec);
    // Should the rename fail, the file goes on growing rather than lose records.
    file_ = std::fopen(path_.c_str(), "ab");
    // After a failed rename the old content is still there, so its size is read back and the next
    // append tries to rotate again.
    if (file_ && ec) size_ = std::filesystem::file_size(path_, ec);
    return file_ != nullptr;
}

std::string JsonLinesFile::UtcNow() { return Utc(std::chrono::system_clock::now()); }

std::string JsonLinesFile::Utc(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below one second: 1500 ms after the epoch leaves 500, printed as
    // 00:00:01.500.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace platform
