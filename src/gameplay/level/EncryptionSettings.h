#pragma once
// The AES key and initialisation vector of the level set (and of the other
// data the game deciphers), read from the configuration asset
// assets/GameConfig_Encryption.json rather than written into code:
//   {"key1":"<32 hex digits>","key2":"<32 hex digits>",
//    "vector1":"<16 hex digits>","vector2":"<16 hex digits>"}
// The 32-byte key is key1 followed by key2, the 16-byte IV vector1 followed
// by vector2. The level-set tool enciphers with the same file, so the set and
// the key always come from one source. Never log these values.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gameplay {

struct EncryptionSettings {
    static constexpr std::string_view FILE_NAME = "GameConfig_Encryption.json";

    std::string key;  // 32 raw bytes
    std::string iv;   // 16 raw bytes

    // Nullopt and an error (which never quotes the values) when a field is
    // missing, not hex, or of the wrong length.
    static std::optional<EncryptionSettings> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<EncryptionSettings> Load(const std::filesystem::path& file, std::string* error = nullptr);
    // assets/GameConfig_Encryption.json of the source tree.
    static std::filesystem::path DefaultFile();
};

}  // namespace gameplay
