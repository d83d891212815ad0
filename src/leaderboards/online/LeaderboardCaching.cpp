/*
 * Keeps board entries in two maps, rank to entry and user id to rank, which CacheEntry fills
 * together and a reset empties together. lastCachedTime_ covers both: it is EXPIRED, RESET or the
 * second at which the first entry after a reset came in. A lookup by user takes the rank from the
 * index and then reads by rank, so both kinds of lookup answer from the same stored entries.
 */
#include "leaderboards/online/LeaderboardCaching.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"

namespace leaderboards {

void LeaderboardCaching::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_leaderboardSystem", leaderboardSystem);
}

void LeaderboardCaching::Initialize() {
    dataCached_.clear();
    playersRankCached_.clear();
    lastCachedTime_ = EXPIRED;
}

std::int64_t LeaderboardCaching::Now() const {
    const double seconds = clock_ ? clock_() : engine::Engine::Current().Loop().GetTime().realtimeSinceStartup;
    return static_cast<std::int64_t>(std::llround(seconds));
}

int LeaderboardCaching::RefreshDuration() const {
    ZamrockGameConfig_Leaderboard* config = leaderboardSystem ? leaderboardSystem->config() : nullptr;
    // Without a system or a configuration, the duration of a default-made configuration applies.
    return config ? config->RefreshDuration() : ZamrockGameConfig_Leaderboard().RefreshDuration();
}

bool LeaderboardCaching::IsOldData(RegionType, KeyType, int) const {
    // With a duration of 60 and the age started at second 10, second 70 is still fresh and 71 is
    // old. An entry added at 50 goes at 71 too, as later entries do not extend the age.
    return Now() - lastCachedTime_ > RefreshDuration();
}

std::optional<LeaderboardUserEntry> LeaderboardCaching::TryGetData(RegionType region, KeyType key, int index) {
    if (IsOldData(region, key, index)) {
        // RESET lets the next CacheEntry start a new age. Until then the check can find the cache
        // old again, which only clears empty maps.
        lastCachedTime_ = RESET;
        dataCached_.clear();
        playersRankCached_.clear();
    }
    return GetData(region, key, index);
}

std::optional<LeaderboardUserEntry> LeaderboardCaching::TryGetData(RegionType region, KeyType key,
                                                                   const std::string& userId) {
    const auto board = playersRankCached_.find({region, key});
    if (board == playersRankCached_.end()) return std::nullopt;
    const auto rank = board->second.find(userId);
    if (rank == board->second.end()) return std::nullopt;
    // The rank goes in by value, so it stays usable when the checked read clears the map it came
    // from.
    return TryGetData(region, key, rank->second);
}

std::optional<LeaderboardUserEntry> LeaderboardCaching::GetData(RegionType region, KeyType key, int index) const {
    const auto board = dataCached_.find({region, key});
    if (board == dataCached_.end()) return std::nullopt;
    const auto entry = board->second.find(index);
    if (entry == board->second.end()) return std::nullopt;
    return entry->second;
}

std::optional<LeaderboardUserEntry> LeaderboardCaching::GetData(RegionType region, KeyType key,
                                                                const std::string& userId) const {
    const auto board = playersRankCached_.find({region, key});
    if (board == playersRankCached_.end()) return std::nullopt;
    const auto rank = board->second.find(userId);
    if (rank == board->second.end()) return std::nullopt;
    return GetData(region, key, rank->second);
}

bool LeaderboardCaching::ContainsData(const Board& board, int index) const {
    const auto found = dataCached_.find(board);
    return found != dataCached_.end() && found->second.count(index) > 0;
}

void LeaderboardCaching::CacheEntries(RegionType region, KeyType key, const std::vector<LeaderboardUserEntry>& entries) {
    for (const auto& entry : entries) CacheEntry(region, key, entry);
}

void LeaderboardCaching::CacheEntry(RegionType region, KeyType key, const LeaderboardUserEntry& entry) {
    // Only RESET is replaced. Entries cached while the age is still EXPIRED leave it so, and the
    // next checked read drops them.
    if (lastCachedTime_ == RESET) lastCachedTime_ = Now();
    dataCached_[{region, key}][entry.rank] = entry;
    playersRankCached_[{region, key}][entry.user] = entry.rank;
}

}  // namespace leaderboards
