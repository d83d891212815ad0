/*
 * Encodes and decodes Base64, encrypts and decrypts AES-CBC and hashes byte strings through
 * OpenSSL's EVP interface. One alphabet string drives both Base64 directions: the encoder indexes
 * it, and the decoder looks characters up in a reverse table built from it at compile time. The
 * AES functions are thin wrappers on one routine that checks the sizes, runs init, update and
 * final in that order and reports failure as nullopt. The hex digests share one helper in the same
 * way. No state is kept between calls.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for characters outside the alphabet (including '=' which is handled apart).
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    // Zero is the value of 'A', so unused entries need a mark of their own.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
// With 256 entries, an index cast to unsigned char is in range for any byte.
constexpr auto kDecode = MakeDecodeTable();

const EVP_CIPHER* CipherForKey(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// nullopt on any failure; an empty result only when decrypting a cipher text
// of an empty plain text (encrypting always yields at least one block).
std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view iv,
                                     bool encrypt) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    // OpenSSL receives bare pointers for key and IV and reads as many bytes as the cipher needs,
    // so the lengths must be checked before the init call.
    if (!cipher || iv.size() != 16) return std::nullopt;
    if (!encrypt && (input.empty() || input.size() % 16 != 0)) return std::nullopt;
    // EVP lengths are int. The margin keeps the cast below and the output, up to one block longer
    // than the input, within range.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - 32) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes, so 20 plain bytes become 32 and 16 also become 32.
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding.
    // It must write right behind the update's output.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1) return std::nullopt;
    // Decrypting 32 bytes that hold 20: update writes 16, final 4, and the buffer of 48 shrinks to
    // 20.
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

std::string Digest(std::string_view bytes, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, md, nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up from sign-extending into the neighbouring bits. "Man"
        // gives 0x4D616E, cut into 19, 22, 5, 46: "TWFu".
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // A single byte fills two characters, the second padded with zero bits: "M" becomes
        // "TQ==".
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        // Two bytes fill three characters: "Ma" becomes "TWE=".
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = 1;
    if (text.size() >= 2 && text[text.size() - 2] == '=') {
        if (padding != 1) return {};  // "x=" followed by a non-pad character
        padding = 2;
    }
    const std::size_t dataChars = text.size() - padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int value = kDecode[static_cast<unsigned char>(text[i])];
        if (value < 0) return {};  // includes '=' anywhere but the tail
        // Old bits shift out at the top unnoticed, since at most 12 low bits matter at a time.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            // For "TWFu" the count goes 6, 12, 10, 8, leaving 4, 2 and 0 bits after each byte.
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // Leftover bits must be zero, so each byte string has exactly one encoding.
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return {};
    return out;
}

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // A successful encryption has at least one block, so an empty result here means failure.
    return RunCipher(plain, key, iv, true).value_or(std::string());
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCipher(cipher, key, iv, false).value_or(std::string());
}

std::optional<std::string> TryAesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCipher(cipher, key, iv, false);
}

std::string Sha256Hex(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }
std::string Md5Hex(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

}  // namespace engine::crypto
