/*
 * Turns the country codes and avatar ids of entries into names of registered sprites. Both lookups
 * check the text first, so one that fails the character test never reaches the catalog, and both
 * answer nothing when the catalog has no such sprite. Flags also go through one process-wide
 * cache, which keeps each result until ClearCache.
 */
#include "leaderboards/simulated/LeaderboardSprites.h"

#include <unordered_map>

#include "engine/render/SpriteCatalog.h"

namespace leaderboards {

namespace {

// Compares ranges instead of calling isalpha, so the locale plays no part and a negative char is
// simply not a letter.
bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct FlagCache {
    std::unordered_map<std::string, std::optional<std::string>> byCode;
    std::size_t catalogReads = 0;
};
FlagCache& Cache() {
    static FlagCache cache;
    return cache;
}

std::optional<std::string> Registered(std::string name) {
    if (!engine::SpriteCatalog::Main().Find(name)) return std::nullopt;
    return name;
}

}  // namespace

bool LeaderboardSprites::IsCountryCode(std::string_view code) {
    return code.size() == 2 && AsciiLetter(code[0]) && AsciiLetter(code[1]);
}

bool LeaderboardSprites::IsAvatarId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!AsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '-') return false;
    return true;
}

std::optional<std::string> LeaderboardSprites::Flag(std::string_view code) {
    if (!IsCountryCode(code)) return std::nullopt;
    FlagCache& cache = Cache();
    std::string key(code);
    // Upper-cased so that "de", "De" and "DE" share one cache entry and all look for "flag_DE".
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (auto it = cache.byCode.find(key); it != cache.byCode.end()) return it->second;
    ++cache.catalogReads;
    auto found = Registered(kFlagPrefix + key);
    cache.byCode.emplace(std::move(key), found);
    return found;
}

std::optional<std::string> LeaderboardSprites::Avatar(std::string_view id) {
    if (!IsAvatarId(id)) return std::nullopt;
    return Registered(std::string(id));
}

std::size_t LeaderboardSprites::FlagCatalogReads() { return Cache().catalogReads; }

void LeaderboardSprites::ClearCache() {
    Cache().byCode.clear();
    Cache().catalogReads = 0;
}

}  // namespace leaderboards
