#pragma once
// Stand-in for the crash-report service: an append-only log of text lines and
// recorded exceptions that a crash report would carry. Every entry is kept in
// memory (tests read it back); once SetFile names a file, entries are also
// appended to it as JSON lines ({"time":..,"kind":"log"|"exception","message":..})
// and flushed at once, so the file survives a crash that follows. The file is
// rotated at a size limit, one older file kept (JsonLinesFile).
// Safe to call from any thread.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CrashLog {
public:
    // The process-wide log.
    static CrashLog& Instance();
    // The process-wide log, or null once it has been destroyed with the
    // process's statics: callers that may run that late (the log facade)
    // write elsewhere then.
    static CrashLog* Live();

    CrashLog();
    ~CrashLog();
    CrashLog(const CrashLog&) = delete;
    CrashLog& operator=(const CrashLog&) = delete;

    // Appends one line of text as given.
    void Log(std::string_view line);
    // Records an exception (its what() text); kept apart from the lines.
    void RecordException(const std::exception& e);

    // Memory copies, oldest first. Only the newest kMemoryLimit of each are kept.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Exceptions() const;
    // Forgets the memory copies; the file, if any, is left as written.
    void Clear();

    // Starts appending to `path` (parent folders created). An empty path stops
    // writing to a file. Returns false, logging why, when it cannot be opened.
    bool SetFile(const std::filesystem::path& path);

    static constexpr std::size_t kMemoryLimit = 10000;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform
