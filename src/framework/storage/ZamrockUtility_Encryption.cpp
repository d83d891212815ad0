/*
 * Enciphers and deciphers text with one AES-CBC key and vector, both kept in data_ together with
 * the halves they are joined from. Enciphering and deciphering first make sure Initialize() has
 * run; it gets the halves through LoadPieces() and joins them. An empty key after that means
 * preparation failed, and the operations then give nothing. The string forms are the byte forms
 * wrapped in Base64, and deciphered bytes must pass a UTF-8 check before a caller sees them.
 */
#include "framework/storage/ZamrockUtility_Encryption.h"

#include <nlohmann/json.hpp>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockUtility_Encryption);

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one hex field of exactly `bytes` bytes. The error names the field and never its value,
// because the caller logs it. After a bad digit `out` holds the bytes read so far, so only the
// return value tells whether it is usable.
bool ReadHex(const nlohmann::json& doc, const char* name, std::size_t bytes, std::string& out, std::string& error) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) {
        error = std::string("\"") + name + "\" is missing";
        return false;
    }
    const std::string& hex = it->get_ref<const std::string&>();
    // The exact length also makes the digit count even, so hex[i + 1] below stays inside the
    // string.
    if (hex.size() != bytes * 2) {
        error = std::string("\"") + name + "\" must be " + std::to_string(bytes * 2) + " hex digits";
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            error = std::string("\"") + name + "\" is not hex";
            return false;
        }
        // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127.
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// Strict check: besides stray bytes it refuses overlong forms, surrogates and values above
// U+10FFFF, which the narrowed range of the second byte rules out. For example E0 80 80 fails
// because E0 needs at least A0 next, and ED A0 80 (U+D800) fails because ED allows at most 9F.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else return false;
        // i + extra is the index of the sequence's last byte; a text cut off inside a character
        // ends here, before the loop could read past the end.
        if (i + extra >= s.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

void ZamrockUtility_Encryption::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_settingsFile", data_.settingsFile);
}

std::filesystem::path ZamrockUtility_Encryption::DefaultSettingsFile() {
    return std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / std::string(SETTINGS_FILE_NAME);
}

// Lengths are not checked here, so the caller must pass 16, 16, 8 and 8 bytes. Clearing
// `initialized` makes the next operation join the new halves.
void ZamrockUtility_Encryption::SetKeyPieces(std::string key1, std::string key2, std::string vector1,
                                              std::string vector2) {
    data_.key1 = std::move(key1);
    data_.key2 = std::move(key2);
    data_.vector1 = std::move(vector1);
    data_.vector2 = std::move(vector2);
    data_.piecesGiven = true;
    data_.initialized = false;
}

bool ZamrockUtility_Encryption::LoadPieces() {
    // Halves set by hand win over the file, also when a caller asks for a new preparation.
    if (data_.piecesGiven) return true;
    const std::filesystem::path file =
        data_.settingsFile.empty() ? DefaultSettingsFile() : std::filesystem::path(data_.settingsFile);
    const auto text = engine::Files::ReadAll(file);
    if (!text) {
        Log::Error("Encryption settings cannot be read: " + file.string(), "", Log::LogLevel());
        return false;
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which is
    // tested below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    if (doc.is_discarded() || !doc.is_object()) {
        // The chain stops at the first bad field, so `error` describes that one. Earlier halves
        // may already be overwritten by then, which is harmless because Initialize() joins them
        // only on success.
        error = "not a JSON object";
    } else if (ReadHex(doc, "key1", 16, data_.key1, error) && ReadHex(doc, "key2", 16, data_.key2, error) &&
               ReadHex(doc, "vector1", 8, data_.vector1, error) && ReadHex(doc, "vector2", 8, data_.vector2, error)) {
        return true;
    }
    Log::Error("Encryption settings " + file.string() + ": " + error, "", Log::LogLevel());
    return false;
}

void ZamrockUtility_Encryption::Initialize() {
    // Emptied first, so that a failed new preparation leaves no key rather than the previous one.
    data_.key.clear();
    data_.iv.clear();
    if (LoadPieces()) {
        data_.key = data_.key1 + data_.key2;
        data_.iv = data_.vector1 + data_.vector2;
    }
    // Set on failure too: later calls then return nothing at once instead of reading the file and
    // logging the same error each time.
    data_.initialized = true;
}

std::optional<std::string> ZamrockUtility_Encryption::Decrypt(std::string_view bytes) {
    if (!data_.initialized) Initialize();
    if (data_.key.empty()) return std::nullopt;
    std::optional<std::string> plain = engine::crypto::TryAesCbcDecrypt(bytes, data_.key, data_.iv);
    // Text that is not UTF-8 means the padding happened to look right under a
    // wrong key. An enciphered empty text comes back as "", not as nothing.
    if (!plain || !IsUtf8(*plain)) return std::nullopt;
    return plain;
}

std::optional<std::string> ZamrockUtility_Encryption::DecryptFromBytes(std::string_view encrypted, bool reinit) {
    if (!data_.initialized || reinit) Initialize();
    return Decrypt(encrypted);
}

std::optional<std::string> ZamrockUtility_Encryption::DecryptFromString(std::string_view encrypted, bool reinit) {
    if (!data_.initialized || reinit) Initialize();
    const std::string bytes = engine::crypto::Base64Decode(TrimSpace(encrypted));
    // PKCS7 padding turns even an empty text into one 16-byte block, so no bytes at all can only
    // mean bad or missing Base64.
    if (bytes.empty()) return std::nullopt;
    return Decrypt(bytes);
}

std::string ZamrockUtility_Encryption::Encrypt(std::string_view text) {
    if (!data_.initialized) Initialize();
    if (data_.key.empty()) return {};
    return engine::crypto::AesCbcEncrypt(text, data_.key, data_.iv);
}

std::string ZamrockUtility_Encryption::EncryptToString(std::string_view text) {
    const std::string bytes = Encrypt(text);
    return bytes.empty() ? std::string() : engine::crypto::Base64Encode(bytes);
}

}  // namespace framework
