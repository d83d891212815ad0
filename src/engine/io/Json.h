#pragma once
// JSON through nlohmann, without exceptions leaking out. ordered_json keeps
// members in document order, which the game relies on where files list
// things in order; use it everywhere for uniformity.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Json {
public:
    using Value = nlohmann::ordered_json;

    struct Result {
        bool ok = false;
        std::string error;  // a readable reason when !ok (for files, names the file)
        Value value;        // null when !ok
    };

    // Parses a whole document; trailing garbage is an error. Never throws.
    static Result Parse(std::string_view text);
    static Result ReadFile(const std::filesystem::path& path);

    // Serialises; invalid UTF-8 in strings is replaced by U+FFFD rather than
    // failing. indent < 0 gives one line. Never throws.
    static std::string Dump(const Value& value, int indent = -1);

    // Dump then Files::WriteAtomic: the file is either the old or the whole new
    // document. Returns false (with a logged reason, also in `error`) on failure.
    static bool WriteFile(const std::filesystem::path& path, const Value& value, int indent = 2,
                          std::string* error = nullptr);
};

}  // namespace engine
