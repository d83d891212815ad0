/*
 * Wraps nlohmann's parser and serialiser so that their exceptions become a Result or an empty
 * string, and joins them to Files for whole-document reads and writes.
 */
#include "engine/io/Json.h"

#include "engine/io/Files.h"

namespace engine {

Json::Result Json::Parse(std::string_view text) {
    Result result;
    try {
        result.value = Value::parse(text.begin(), text.end());
        // Reached only when parse did not throw, so ok stays false on any error.
        result.ok = true;
    } catch (const std::exception& e) {
        result.value = nullptr;
        result.error = e.what();
    }
    return result;
}

Json::Result Json::ReadFile(const std::filesystem::path& path) {
    const auto bytes = Files::ReadAll(path);
    if (!bytes) return {false, "Cannot read " + path.string(), nullptr};
    Result result = Parse(*bytes);
    if (!result.ok) result.error = path.string() + ": " + result.error;
    return result;
}

std::string Json::Dump(const Value& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        return {};  // only allocation failure remains possible here
    }
}

bool Json::WriteFile(const std::filesystem::path& path, const Value& value, int indent, std::string* error) {
    std::string text = Dump(value, indent);
    // Indented files end with a newline; the one-line form (indent below 0) is written exactly as
    // dumped.
    if (indent >= 0) text += '\n';
    return Files::WriteAtomic(path, text, error);
}

}  // namespace engine
