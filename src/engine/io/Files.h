#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Replaces `path` with `bytes` so that a reader (or a restart after a
    // crash) sees either the old file or the complete new one, never a mix:
    // writes a temporary file in the same folder, fsyncs it, renames it over
    // `path` and fsyncs the folder. Parent folders are created. On failure the
    // old file is untouched, the temporary removed, the reason logged (and put
    // in `error` when given), and false returned.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    // The file's whole contents, or nullopt when it cannot be opened or read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
};

}  // namespace engine
