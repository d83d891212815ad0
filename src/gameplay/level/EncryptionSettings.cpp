/*
 * Turns the JSON configuration text into raw key and vector bytes, or into an error text and no
 * settings at all. Load reads the whole file and hands it to Parse, which calls ReadHexField for
 * one field after another; that helper checks presence, type and length before it converts digit
 * pairs through HexDigit. The error pointer may be null, and a failure then shows only in the
 * return value.
 */
#include "gameplay/level/EncryptionSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace gameplay {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the bytes of field `name` (exactly `bytes` long) to `out`.
bool ReadHexField(const nlohmann::json& doc, const char* name, size_t bytes, std::string& out,
                  std::string* error) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) {
        if (error) *error = std::string("encryption settings: \"") + name + "\" is missing";
        return false;
    }
    const std::string& hex = it->get_ref<const std::string&>();
    if (hex.size() != bytes * 2) {
        if (error) *error = std::string("encryption settings: \"") + name + "\" must be " +
                            std::to_string(bytes * 2) + " hex digits";
        return false;
    }
    // The length check above makes the digit count even, so hex[i + 1] stays inside the text.
    // Bytes already appended stay in out when a later digit fails; Parse then drops the whole
    // struct.
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            if (error) *error = std::string("encryption settings: \"") + name + "\" is not hex";
            return false;
        }
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

}  // namespace

std::optional<EncryptionSettings> EncryptionSettings::Parse(std::string_view text, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "encryption settings: not a JSON object";
        return std::nullopt;
    }
    EncryptionSettings s;
    // ReadHexField appends, so key1 has to come before key2 and vector1 before vector2. The chain
    // stops at the first failure, which leaves that field's message in error.
    if (!ReadHexField(doc, "key1", 16, s.key, error) || !ReadHexField(doc, "key2", 16, s.key, error) ||
        !ReadHexField(doc, "vector1", 8, s.iv, error) || !ReadHexField(doc, "vector2", 8, s.iv, error))
        return std::nullopt;
    return s;
}

std::optional<EncryptionSettings> EncryptionSettings::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "encryption settings: cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::filesystem::path EncryptionSettings::DefaultFile() {
    return std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / std::string(FILE_NAME);
}

}  // namespace gameplay
