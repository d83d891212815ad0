/*
 * Downloads an encrypted table of placement price floors and answers floor lookups from it. Sync
 * checks the settings and starts Download, which passes the response body to FromJson; that
 * deciphers the text through AesDecryption and builds a new table. Download replaces table_ only
 * after the whole document has been read, so a bad entry halfway through leaves no mixture of old
 * and new floors. GetExactCpm and GetPredictedCpm read whatever table_ holds at the time and
 * return -1 when they have no floor to give.
 */
#include "monetization/ads/ZR_PlacementInfoManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/RoutineScheduler.h"
#include "engine/io/Crypto.h"
#include "engine/io/TextClasses.h"
#include "engine/net/HttpRequest.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "platform/AppIdentity.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ZR_PlacementInfoManager);

namespace {
constexpr const char* kLogPrefix = "Placement floors: ";
constexpr float kNone = -1.f;
}  // namespace

std::string ZR_PlacementInfoManager::Info_AdUnits::UsedKey(std::string_view encryptionKey) {
    return std::string(encryptionKey);
}

// The substring is shorter than an IV if the key is too short, which is why Sync tests the key
// with IsUsableKey before a download starts.
std::string ZR_PlacementInfoManager::Info_AdUnits::UsedIv(std::string_view encryptionKey) {
    return std::string(encryptionKey.substr(0, kIvLength));
}

// Length counts bytes. A byte above 0x7f fails whether char is signed (negative, below 0x20) or
// unsigned (above 0x7e). A space passes.
bool ZR_PlacementInfoManager::Info_AdUnits::IsUsableKey(std::string_view encryptionKey) {
    return encryptionKey.size() == kKeyLength &&
           std::all_of(encryptionKey.begin(), encryptionKey.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

std::optional<std::string> ZR_PlacementInfoManager::Info_AdUnits::DecryptStringFromBytes_Aes(std::string_view cipher,
                                                                                              std::string_view key,
                                                                                              std::string_view iv,
                                                                                              std::string& why) {
    std::optional<std::string> plain = engine::crypto::TryAesCbcDecrypt(cipher, key, iv);
    if (!plain) {
        why = "it cannot be deciphered with the key";
        return std::nullopt;
    }
    // A wrong key can by chance leave valid padding, so the text is checked too. The decoding
    // serves only as a test; the bytes themselves are returned.
    if (!engine::TextClasses::DecodeUtf8(*plain)) {
        why = "the deciphered text is not UTF-8";
        return std::nullopt;
    }
    return plain;
}

std::optional<std::string> ZR_PlacementInfoManager::Info_AdUnits::AesDecryption(std::string_view text,
                                                                                 std::string_view encryptionKey,
                                                                                 std::string& why) {
    const std::string cipher = engine::crypto::Base64Decode(text);
    // An empty result stands for failure. An empty input does not get here from FromJson, which
    // returns before deciphering.
    if (cipher.empty()) {
        why = "it is not Base64";
        return std::nullopt;
    }
    return DecryptStringFromBytes_Aes(cipher, UsedKey(encryptionKey), UsedIv(encryptionKey), why);
}

std::optional<ZR_PlacementInfoManager::Table> ZR_PlacementInfoManager::Info_AdUnits::FromJson(
    std::string_view text, std::string_view encryptionKey, std::string& why) {
    Table table;
    // An empty text counts as read, not as a failure: Download then stores an empty table, and
    // lookups give -1.
    if (text.empty()) return table;
    const std::optional<std::string> plain = AesDecryption(text, encryptionKey, why);
    if (!plain) return std::nullopt;
    // A unit named twice keeps its first entry: the reader drops the later ones.
    std::set<std::string> seenUnits;
    // Depth 1 is a key directly inside the root object, that is a unit id. Entry keys lie at depth
    // 2 and pass, so two units may use the same entry key. Returning false drops the key with its
    // value.
    const auto firstUnitWins = [&seenUnits](int depth, nlohmann::ordered_json::parse_event_t event,
                                            nlohmann::ordered_json& parsed) {
        if (event == nlohmann::ordered_json::parse_event_t::key && depth == 1)
            return seenUnits.insert(parsed.get<std::string>()).second;
        return true;
    };
    // The ordered type keeps document order, on which index and the first-entry rule depend; the
    // default json type would sort the keys. The final false makes a syntax error give a discarded
    // value instead of an exception.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*plain, firstUnitWins, false);
    if (document.is_discarded() || !document.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    for (const auto& [unitId, entries] : document.items()) {
        if (!entries.is_object()) {
            why = "the entry of a unit is not an object";
            return std::nullopt;
        }
        // Creates the unit even when it has no entries, so an empty list is possible and
        // GetPredictedCpm tests for it.
        std::vector<Info_AdPlacement>& placements = table[unitId];
        int index = 0;
        for (const auto& [entryKey, floor] : entries.items()) {
            // Counts entries later dropped as repeats as well: "a|x", "b|x", "a|y" keep x with
            // index 1 and y with index 3.
            ++index;
            const std::size_t bar = entryKey.find('|');
            if (bar == std::string::npos) {
                why = "an entry key has no \"|\"";
                return std::nullopt;
            }
            // Floors are stored as float, so the narrowed value is tested too: 1e39 is finite as a
            // double but beyond the range of float.
            if (!floor.is_number() || !std::isfinite(floor.get<double>()) ||
                !std::isfinite(static_cast<float>(floor.get<double>()))) {
                why = "a floor is not a finite number";
                return std::nullopt;
            }
            // With a second "|", the placement id is the text between the two.
            const std::size_t end = entryKey.find('|', bar + 1);
            // For "net|abc|z", bar is 3 and end is 7, so the length is 3 and the id "abc". Without
            // a second bar, npos makes substr take the rest.
            const std::size_t idLength = end == std::string::npos ? end : end - bar - 1;
            Info_AdPlacement info{entryKey.substr(0, bar), entryKey.substr(bar + 1, idLength),
                                  static_cast<float>(floor.get<double>()), index};
            // Compares the placement id alone, so the same id under another network is a repeat.
            const bool known = std::any_of(placements.begin(), placements.end(), [&info](const Info_AdPlacement& p) {
                return p.placement_id == info.placement_id;
            });
            if (!known) placements.push_back(std::move(info));
        }
    }
    return table;
}

void ZR_PlacementInfoManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_host", host);
    v.Field("_encryptionKey", encryptionKey);
}

// The identifier a.b.c becomes a-b-c. The path prefix begins with a slash, so host is expected
// without one at its end.
std::string ZR_PlacementInfoManager::Link() const {
    std::string app = platform::kAppIdentifier;
    std::replace(app.begin(), app.end(), '.', '-');
    return host + kPathPrefix + app;
}

// One flag serves all the reasons: after the first message, a different reason is not logged
// either.
void ZR_PlacementInfoManager::LogOffOnce(const std::string& why) {
    if (offLogged_) return;
    offLogged_ = true;
    framework::Log::Message(std::string(kLogPrefix) + "no download: " + why + ".");
}

void ZR_PlacementInfoManager::Sync() {
    if (host.empty()) return LogOffOnce("the setting _host of " + Name() + " is empty");
    // Tested before IsUsableKey, which would also reject an empty key but with a less exact
    // message.
    if (encryptionKey.empty()) return LogOffOnce("the setting _encryptionKey of " + Name() + " is empty");
    if (!Info_AdUnits::IsUsableKey(encryptionKey))
        return LogOffOnce("the setting _encryptionKey of " + Name() + " is not 32 printable ASCII characters");
    engine::RoutineScheduler::Main().Start(Download(), {},
                                           engine::Handle<engine::Object>(framework::Dispatcher::Instance()));
}

engine::Routine ZR_PlacementInfoManager::Download() {
    auto request = engine::HttpRequest::Create(Link());
    request->Send();
    co_await *request;
    // Counted before the result is looked at, so failed downloads are included; synced_ is set
    // only after a table is stored.
    ++finished_;
    if (request->Result() != engine::HttpResult::Success) {
        framework::Log::Warning(std::string(kLogPrefix) + "download failed (" + request->Error() +
                                "); the floors kept");
        co_return;
    }
    std::string why;
    std::optional<Table> table = Info_AdUnits::FromJson(request->Body(), encryptionKey, why);
    if (!table) {
        framework::Log::Warning(std::string(kLogPrefix) + "the document was not read (" + why + "); the floors kept");
        co_return;
    }
    // Replaces the table as a whole: a unit absent from the new document loses its floors.
    table_ = std::move(*table);
    synced_ = true;
}

float ZR_PlacementInfoManager::GetExactCpm(const std::string& adUnitId, const std::string& placementId) const {
    const auto unit = table_.find(adUnitId);
    if (unit == table_.end()) return kNone;
    for (const auto& p : unit->second)
        if (p.placement_id == placementId) return p.floor;
    return kNone;
}

// Sorts a copy by falling floor, since table_ keeps document order. Floors 5, 3, 8, 1 become 8, 5,
// 3, 1: index 2 gives 5 and index 3 gives 3, while 1 (top), 4 (bottom) and anything outside give
// -1. A unit with fewer than three placements therefore has no prediction.
float ZR_PlacementInfoManager::GetPredictedCpm(const std::string& adUnitId, int index) const {
    const auto unit = table_.find(adUnitId);
    if (unit == table_.end() || unit->second.empty()) return kNone;
    std::vector<Info_AdPlacement> sorted = unit->second;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Info_AdPlacement& a, const Info_AdPlacement& b) { return a.floor > b.floor; });
    const long i = static_cast<long>(index) - 1;
    const long n = static_cast<long>(sorted.size());
    if (i <= 0 || i >= n - 1) return kNone;
    return sorted[static_cast<std::size_t>(i)].floor;
}

}  // namespace monetization
