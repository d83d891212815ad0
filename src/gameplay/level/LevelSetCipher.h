#pragma once
// The level set's stored form: Base64 text of the AES-256-CBC (PKCS7)
// ciphertext of the UTF-8 set, with the key and IV of EncryptionSettings.
// Surrounding whitespace (a trailing newline) is ignored when reading.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/level/EncryptionSettings.h"
#include "gameplay/level/LevelsDeserialization.h"

namespace gameplay {

class LevelSetCipher {
public:
    // Empty on failure (a key or IV of the wrong length).
    static std::string Encipher(std::string_view plain, const EncryptionSettings& settings);
    // The set's text, or nullopt for text that is not Base64, a wrong key or
    // bad padding. Never throws.
    static std::optional<std::string> Decipher(std::string_view stored, const EncryptionSettings& settings);

    // Reads and deciphers the set file into a reader. When the file is
    // missing or does not decipher the error is logged and the reader answers
    // SetUnavailable to every read, so the level manager can report it.
    static LevelsDeserialization Open(const std::filesystem::path& file, const EncryptionSettings& settings,
                                      LevelsDeserialization::OverridesSource overrides = {});
};

}  // namespace gameplay
