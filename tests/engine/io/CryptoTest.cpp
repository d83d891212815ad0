/*
 * Checks Base64, AES in CBC mode and the hex digests against known answers, round trips and bad
 * input. Keys, initialisation vectors, plain texts and ciphers all travel as byte strings, which
 * may hold zero bytes. Failure is reported as an empty string, or as nullopt by TryAesCbcDecrypt,
 * which can thereby tell a failure from an empty plain text.
 */
#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine::crypto;

namespace {
// Used as 32 raw bytes, not as hex digits; the tests cut it to 16 and 24 for the shorter key
// sizes.
const std::string kKey256 = "0123456789abcdef0123456789ABCDEF";
// Sixteen bytes, one AES block, as CBC needs.
const std::string kIv = "fedcba9876543210";
}  // namespace

TEST(Base64Test, KnownVectorsAndStrictRejection) {
    struct Case {
        std::string text;
        std::string bytes;  // expected decode
        bool valid;
    };
    // Each byte string has exactly one accepted text. "Zh==" would also give "f" if its leftover
    // bits were ignored, but they are 0001 and not zero, so it is refused. The last row passes its
    // length, since a zero byte would otherwise end the string early.
    const std::vector<Case> cases = {
        {"", "", true},
        {"Zg==", "f", true},
        {"Zm8=", "fo", true},
        {"Zm9v", "foo", true},
        {"Zm9vYmFy", "foobar", true},
        {"/+8=", "\xff\xef", true},
        {"Zm9", "", false},        // not a multiple of four
        {"Zm9v\n", "", false},     // whitespace
        {"Zm 9v", "", false},
        {"Zm9-", "", false},       // URL-safe alphabet is not ours
        {"Z===", "", false},       // too much padding
        {"====", "", false},
        {"Zg=a", "", false},       // pad followed by data
        {"Zg==Zg==", "", false},   // pad in the middle
        {"Zh==", "", false},       // non-zero leftover bits
        {"Zm9=", "", false},
        {std::string("Zg\0=", 4), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes);
        // A refused text and the empty text both decode to "", so encoding back is only checked
        // for the valid rows.
        if (c.valid) {
            EXPECT_EQ(Base64Encode(c.bytes), c.text);
        }
    }
}

TEST(Base64Test, RoundTripsEveryByteAndLength) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    // Lengths 0, 37, 74 and so on leave 0, 1 and 2 over when divided by three in turn, so each
    // form of padding comes up.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::string bytes = all.substr(0, length);
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes) << length;
    }
}

TEST(AesTest, RoundTripsForEveryKeySize) {
    const std::vector<std::string> keys = {kKey256.substr(0, 16), kKey256.substr(0, 24), kKey256};
    // The 16-byte text fills its block and so grows by a whole block of padding to 32; the empty
    // one becomes 16 and the 1000-byte one 1008.
    const std::vector<std::string> plains = {
        "",
        "a",
        "exactly sixteen!",
        "{\"Coins\":\"120\",\"name\":\"Zoë – 日本語 ✓\"}",
        std::string(1000, 'x'),
        std::string("\0binary\0", 8),
    };
    for (const auto& key : keys) {
        for (const auto& plain : plains) {
            SCOPED_TRACE(std::to_string(key.size()) + "/" + std::to_string(plain.size()));
            const std::string cipher = AesCbcEncrypt(plain, key, kIv);
            ASSERT_FALSE(cipher.empty());
            EXPECT_EQ(cipher.size() % 16, 0u);
            EXPECT_GT(cipher.size(), plain.size());  // PKCS7 always pads
            EXPECT_EQ(AesCbcDecrypt(cipher, key, kIv), plain);
            EXPECT_EQ(AesCbcDecrypt(Base64Decode(Base64Encode(cipher)), key, kIv), plain);
            EXPECT_EQ(TryAesCbcDecrypt(cipher, key, kIv), plain);  // "" too, not nothing
        }
    }
}

TEST(AesTest, KnownAnswerAes256) {
    // NIST SP 800-38A F.2.5 (CBC-AES256), first block; PKCS7 adds a second block.
    const auto fromHex = [](std::string_view hex) {
        std::string out;
        // Two digits make one byte, so "6b" becomes 0x6b; an odd last digit would be left out.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        return out;
    };
    const std::string key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string cipher = AesCbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    // In CBC the first cipher block depends on the key, the vector and the first plain block
    // alone, so the padding block after it cannot change this result.
    EXPECT_EQ(cipher.substr(0, 16), fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
}

TEST(AesTest, FailuresGiveEmpty) {
    const std::string cipher = AesCbcEncrypt("some secret text here", kKey256, kIv);
    ASSERT_FALSE(cipher.empty());
    std::string wrongKey = kKey256;
    // Flips a single bit, so the key keeps its valid length and differs as little as possible.
    wrongKey[0] ^= 1;
    struct Case {
        const char* what;
        std::string cipher, key, iv;
    };
    // The 21-byte text encrypts to 32 bytes, so the truncated row has 31 and the extended one 35,
    // neither a multiple of 16. Keys must be 16, 24 or 32 bytes long and the vector 16.
    const std::vector<Case> cases = {
        {"wrong key", cipher, wrongKey, kIv},
        {"truncated", cipher.substr(0, cipher.size() - 1), kKey256, kIv},
        {"not whole blocks", cipher + "abc", kKey256, kIv},
        {"empty cipher", "", kKey256, kIv},
        {"key length 15", cipher, kKey256.substr(0, 15), kIv},
        {"key length 33", cipher, kKey256 + "x", kIv},
        {"iv length 8", cipher, kKey256, kIv.substr(0, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AesCbcDecrypt(c.cipher, c.key, c.iv), "");
        EXPECT_EQ(TryAesCbcDecrypt(c.cipher, c.key, c.iv), std::nullopt);
    }
    // An empty result is a clear sign of failure here, because padding makes every successful
    // cipher at least 16 bytes long.
    EXPECT_EQ(AesCbcEncrypt("x", "short", kIv), "");
    EXPECT_EQ(AesCbcEncrypt("x", kKey256, "short"), "");
}

TEST(DigestTest, KnownVectors) {
    // The digest of empty input is a regular value, not a failure; the hex digits are in lower
    // case.
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
