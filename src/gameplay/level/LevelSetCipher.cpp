/*
 * Turns level set text into its stored form and back, and opens a stored file as a reader. Open
 * reads the whole file into memory, runs it through Decipher and hands the plain text to a
 * LevelsDeserialization. Both failure paths still return a reader, built over empty text and given
 * the caller's overrides, so callers have no null case to handle.
 */
#include "gameplay/level/LevelSetCipher.h"

#include <fstream>
#include <sstream>

#include "engine/io/Crypto.h"
#include "engine/core/EngineLog.h"

namespace gameplay {

namespace {

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string LevelSetCipher::Encipher(std::string_view plain, const EncryptionSettings& settings) {
    const std::string cipher = engine::crypto::AesCbcEncrypt(plain, settings.key, settings.iv);
    // PKCS7 padding gives even an empty plain text one 16-byte block, so an empty cipher means the
    // encryption failed.
    return cipher.empty() ? std::string() : engine::crypto::Base64Encode(cipher);
}

std::optional<std::string> LevelSetCipher::Decipher(std::string_view stored, const EncryptionSettings& settings) {
    const std::string cipher = engine::crypto::Base64Decode(Trim(stored));
    if (cipher.empty()) return std::nullopt;
    std::string plain = engine::crypto::AesCbcDecrypt(cipher, settings.key, settings.iv);
    // An empty plain text counts as a failure too, so a set enciphered from nothing does not read
    // back.
    if (plain.empty()) return std::nullopt;
    return plain;
}

LevelsDeserialization LevelSetCipher::Open(const std::filesystem::path& file, const EncryptionSettings& settings,
                                           LevelsDeserialization::OverridesSource overrides) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::LogError("Level set not found: " + file.string());
        return LevelsDeserialization("", std::move(overrides));
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto plain = Decipher(text.str(), settings);
    if (!plain) {
        engine::LogError("Level set could not be deciphered: " + file.string());
        return LevelsDeserialization("", std::move(overrides));
    }
    return LevelsDeserialization(std::move(*plain), std::move(overrides));
}

}  // namespace gameplay
