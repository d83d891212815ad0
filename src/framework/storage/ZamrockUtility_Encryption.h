#pragma once
// The AES decipherer of the level set, the older save files and stored
// tokens: AES-256-CBC with a fixed initialisation vector and PKCS7 padding
// over UTF-8 text.
//
// The key and the vector are settings, not code: the configuration file
// assets/GameConfig_Encryption.json (shared with the level-set builder, so
// the set and the key always come from one source) holds their halves as hex,
//   {"key1":"<32 hex>","key2":"<32 hex>","vector1":"<16 hex>","vector2":"<16 hex>"}
// and the 32-byte key is key1 then key2, the 16-byte vector vector1 then
// vector2. They are joined only when the decipherer is prepared and are never
// logged.
//
// Nothing here throws. Every failure (settings missing, text not Base64, a
// wrong length, bad padding, a wrong key, a result that is not UTF-8) gives
// no text (nullopt), which callers treat as nothing to read. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace framework {

class ZamrockUtility_Encryption : public engine::Asset {
    VIALMIX_TYPE(ZamrockUtility_Encryption, engine::Asset)
public:
    static constexpr std::string_view SETTINGS_FILE_NAME = "GameConfig_Encryption.json";

    ZamrockUtility_Encryption() = default;
    explicit ZamrockUtility_Encryption(std::string name) : Asset(std::move(name)) {}

    // "_settingsFile": the settings file; empty means the project's
    // assets/GameConfig_Encryption.json.
    void Fields(engine::FieldVisitor& v) override;

    // Reads the settings and prepares the cipher. A missing or malformed file
    // is logged (never quoting the values) and leaves the decipherer without a
    // key, so every operation gives nothing.
    void Initialize();
    bool initialized() const { return data_.initialized; }

    // Uses these halves (raw bytes, 16 + 16 and 8 + 8) instead of the file,
    // from the next preparation on. Tests and tools only.
    void SetKeyPieces(std::string key1, std::string key2, std::string vector1, std::string vector2);
    void SetSettingsFile(std::filesystem::path file) { data_.settingsFile = file.string(); }
    const std::string& SettingsFile() const { return data_.settingsFile; }

    // Base64 text of cipher bytes to plain text. Surrounding whitespace (a
    // trailing line break in a file) is ignored. Prepares first when not yet
    // prepared or when `reinit` is set.
    std::optional<std::string> DecryptFromString(std::string_view encrypted, bool reinit = false);
    // Cipher bytes to plain text.
    std::optional<std::string> DecryptFromBytes(std::string_view encrypted, bool reinit = false);

    // The UTF-8 bytes of `text`, enciphered; empty on failure.
    std::string Encrypt(std::string_view text);
    // Base64 of Encrypt(text), the form the older files use.
    std::string EncryptToString(std::string_view text);
    // The deciphering transform on raw bytes; nullopt on failure.
    std::optional<std::string> Decrypt(std::string_view bytes);

    // The project's settings file.
    static std::filesystem::path DefaultSettingsFile();

private:
    bool LoadPieces();
    struct Data {
        std::string settingsFile;
        bool piecesGiven = false;
        std::string key1, key2, vector1, vector2;
        std::string key, iv;  // joined at preparation
        bool initialized = false;
    } data_;
};

}  // namespace framework
