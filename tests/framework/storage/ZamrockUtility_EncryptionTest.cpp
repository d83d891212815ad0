/*
 * Tests the encryption tool by round trips, against the plain AES-CBC helper, and with input it
 * cannot read. Encrypt and DecryptFromBytes handle raw cipher bytes, while EncryptToString and
 * DecryptFromString handle their Base64 text. Decryption returns an optional: nullopt means
 * failure, whereas an empty string is a valid result. The tool sets itself up on first use, so no
 * test initializes it beforehand.
 */
#include "framework/storage/ZamrockUtility_Encryption.h"

#include <gtest/gtest.h>

#include "engine/io/Crypto.h"
#include "framework/runtime/LogCapture.h"

namespace framework {
namespace {

TEST(ZamrockUtility_Encryption, RoundTripsTextWithTheProjectSettings) {
    ZamrockUtility_Encryption encryption;
    // The empty text enciphers to one block of padding and must come back as
    // "", not as nothing to read.
    const std::string texts[] = {"{\"Coins\":\"120\"}", "Grüße, čaj, 水, 🍾", std::string(1000, 'x'), ""};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.empty() ? std::string("empty text") : text.substr(0, 20));
        const std::string cipher = encryption.Encrypt(text);
        ASSERT_FALSE(cipher.empty());
        EXPECT_NE(cipher, text);
        EXPECT_EQ(encryption.DecryptFromBytes(cipher), text);
        EXPECT_EQ(encryption.DecryptFromString(encryption.EncryptToString(text)), text);
        // A line break at the end of the text, as a text file may have, must not spoil decoding
        // when the second argument is true.
        EXPECT_EQ(encryption.DecryptFromString(encryption.EncryptToString(text) + "\r\n", true), text);
    }
}

TEST(ZamrockUtility_Encryption, DecryptsBeforeInitializeWithHalvesJoinedInOrder) {
    // The halves join to a 32-byte key and a 16-byte initialization vector, the size of one AES
    // block. Four different letters make a wrong order show up as a failed decryption.
    const std::string k1(16, 'a'), k2(16, 'b'), v1(8, 'c'), v2(8, 'd');
    const std::string cipher = engine::crypto::AesCbcEncrypt("hello", k1 + k2, v1 + v2);
    ZamrockUtility_Encryption encryption;
    encryption.SetKeyPieces(k1, k2, v1, v2);
    EXPECT_FALSE(encryption.initialized());
    EXPECT_EQ(encryption.DecryptFromBytes(cipher), "hello");
    EXPECT_TRUE(encryption.initialized());
    // New pieces must also take effect on a tool that has already initialized itself.
    encryption.SetKeyPieces(k2, k1, v1, v2);  // halves swapped: another key
    EXPECT_EQ(encryption.DecryptFromBytes(cipher), std::nullopt);
}

TEST(ZamrockUtility_Encryption, BadInputGivesNothingAndNeverThrows) {
    ZamrockUtility_Encryption right;
    ZamrockUtility_Encryption wrong;
    // The pieces have the usual lengths, so failures with this tool come from the key's content
    // and not from its size.
    wrong.SetKeyPieces(std::string(16, '1'), std::string(16, '2'), std::string(8, '3'), std::string(8, '4'));
    const std::string cipher = right.Encrypt("{\"a\":1} with some length to it");
    const std::string base64 = engine::crypto::Base64Encode(cipher);
    struct Case {
        const char* name;
        ZamrockUtility_Encryption* tool;
        std::string text;
        bool asBase64;
    };
    // The text is 30 bytes long and pads to 32 cipher bytes, or 44 Base64 characters. Cutting one
    // byte leaves 31, which is not a whole number of blocks; cutting three characters leaves 41,
    // which is not a multiple of four. The plain text row is exactly 16 bytes, so it passes a
    // length check and has to fail later.
    const std::vector<Case> cases = {
        {"not base64", &right, "not base64 at all!", true},
        {"truncated base64", &right, base64.substr(0, base64.size() - 3), true},
        {"empty", &right, "", true},
        {"wrong key", &wrong, base64, true},
        {"wrong length", &right, cipher.substr(0, cipher.size() - 1), false},
        {"wrong key bytes", &wrong, cipher, false},
        {"plain text as bytes", &right, "0123456789abcdef", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> out;
        EXPECT_NO_THROW(out = c.asBase64 ? c.tool->DecryptFromString(c.text) : c.tool->DecryptFromBytes(c.text));
        EXPECT_EQ(out, std::nullopt);
    }
}

TEST(ZamrockUtility_Encryption, MissingSettingsLogAndDecipherNothing) {
    testing::LogCapture log;
    ZamrockUtility_Encryption encryption;
    encryption.SetSettingsFile("/nonexistent/GameConfig_Encryption.json");
    // An empty result is a clear sign of failure, because even an empty text enciphers to one
    // block.
    EXPECT_TRUE(encryption.Encrypt("x").empty());
    EXPECT_EQ(encryption.DecryptFromString("AAAAAAAAAAAAAAAAAAAAAA=="), std::nullopt);
    ASSERT_FALSE(log.crash.empty());
    EXPECT_NE(log.crash.front().find("Encryption settings cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace framework
