#pragma once
// Byte-level crypto helpers over OpenSSL. All inputs and outputs are raw byte
// strings (std::string used as a byte buffer). Nothing here throws: every
// failure yields an empty string, which callers treat as "nothing to read".

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding to a multiple of 4.
std::string Base64Encode(std::string_view bytes);

// Strict: the text must be a whole number of 4-character groups from the
// standard alphabet, '=' only as one or two trailing pad characters, and the
// unused bits of the last group must be zero. No whitespace is accepted.
// Anything else gives "". An empty text decodes to "".
std::string Base64Decode(std::string_view text);

// AES in CBC mode with PKCS7 padding. The key length picks the variant:
// 16, 24 or 32 bytes for AES-128/192/256; the IV must be 16 bytes. A wrong key
// or IV length, or any cipher failure, gives "".
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Inverse of AesCbcEncrypt. A cipher text that is empty or not a multiple of
// 16 bytes, bad padding (typically a wrong key), or a wrong key/IV length
// gives "". Note a wrong key can, rarely, still produce valid padding; callers
// that need certainty must check what they decoded.
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
// The same, telling a failure (nullopt) from an enciphered empty text ("").
std::optional<std::string> TryAesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Lower-case hexadecimal digests.
std::string Sha256Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace engine::crypto
