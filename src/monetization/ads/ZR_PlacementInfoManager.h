#pragma once
// The price floors of our units' waterfall placements, downloaded once per
// start from the maker's configuration endpoint: host + "/api/meta-data/" +
// the app identifier with "." replaced by "-". The document travels as the
// Base64 of its AES-256-CBC ciphertext (PKCS7), the key being the 32
// characters of the encryption key and the IV its first 16. Deciphered, it
// is {"<unit id>": {"<network>|<placement id>": floor, ...}, ...}.
//
// Host and key are deployment settings ("_host", "_encryptionKey"), shipped
// empty: then no request is made, which is logged once. A key that is not 32
// printable ASCII characters switches the download off the same way.
//
// The document is outside input: one that does not decode, decipher, read as
// UTF-8 JSON of that form, or holds a floor that is not a finite number, or
// an entry key without "|", leaves the table as it was; the log names the
// reason, never the document or the key. A failed request keeps it too; there
// is no retry before the next start.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace monetization {

class ZR_PlacementInfoManager : public engine::Asset {
    VIALMIX_TYPE(ZR_PlacementInfoManager, engine::Asset)
public:
    static constexpr const char* kPathPrefix = "/api/meta-data/";
    static constexpr std::size_t kKeyLength = 32;
    static constexpr std::size_t kIvLength = 16;

    struct Info_AdPlacement {
        std::string network;
        std::string placement_id;
        float floor = 0.f;
        int index = 0;  // 1-based position among the unit's entries in the document
    };
    // Per unit id, its placements in document order (a repeated placement id
    // is kept once, the first).
    using Table = std::map<std::string, std::vector<Info_AdPlacement>>;

    class Info_AdUnits {
    public:
        static std::string UsedKey(std::string_view encryptionKey);
        static std::string UsedIv(std::string_view encryptionKey);
        // Base64 → ciphertext → plaintext; nullopt with `why` set when it fails.
        static std::optional<std::string> AesDecryption(std::string_view text, std::string_view encryptionKey,
                                                        std::string& why);
        static std::optional<std::string> DecryptStringFromBytes_Aes(std::string_view cipher, std::string_view key,
                                                                     std::string_view iv, std::string& why);
        // The table of a document; empty for an empty text; nullopt with `why` when it does not read.
        static std::optional<Table> FromJson(std::string_view text, std::string_view encryptionKey, std::string& why);
        // 32 printable ASCII characters.
        static bool IsUsableKey(std::string_view encryptionKey);
    };

    // Data: "_host", "_encryptionKey" (deployment settings).
    void Fields(engine::FieldVisitor& v) override;

    std::string Link() const;
    // Starts the download (a routine on the main scheduler).
    void Sync();
    float GetExactCpm(const std::string& adUnitId, const std::string& placementId) const;
    // The floor predicted for a load that took `index` network responses; -1
    // for the top or bottom line, beyond the table, or an unknown unit.
    float GetPredictedCpm(const std::string& adUnitId, int index) const;

    const Table& ADUnitsInfo() const { return table_; }
    // A table already at hand (tests of the ads that read the floors).
    void SetTable(Table table) { table_ = std::move(table); }
    // Whether a download replaced the table; how many downloads have ended.
    bool Synced() const { return synced_; }
    int FinishedDownloads() const { return finished_; }

    std::string host;
    std::string encryptionKey;

private:
    engine::Routine Download();
    void LogOffOnce(const std::string& why);

    Table table_;
    bool synced_ = false;
    int finished_ = 0;
    bool offLogged_ = false;
};

}  // namespace monetization
