#pragma once
// The entries of every online board seen, by board (region, period) and rank,
// with an index from user id to rank. The whole cache has one age: the first
// entry cached after a reset starts it, and a read with the age check
// (TryGetData) made more than the configuration's refresh duration later
// empties the cache before it answers. Reads without the check (GetData) and
// a user lookup that finds nothing never reset.
//
// Initialize (at the leaderboard service's start) leaves the cache empty with
// an expired age, so its first checked read resets it. Ages are worked out in
// 64 bits: the expired start is the smallest 32-bit integer. Main thread.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "leaderboards/online/LeaderboardKey.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace leaderboards {

class LeaderboardSystem;

class LeaderboardCaching : public engine::Asset {
    VIALMIX_TYPE(LeaderboardCaching, engine::Asset)
public:
    static constexpr std::int64_t EXPIRED = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t RESET = -1;
    using Board = std::pair<RegionType, KeyType>;

    LeaderboardCaching() = default;
    explicit LeaderboardCaching(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_leaderboardSystem" (for the refresh duration).
    void Fields(engine::FieldVisitor& v) override;

    void Initialize();
    std::optional<LeaderboardUserEntry> TryGetData(RegionType region, KeyType key, int index);
    std::optional<LeaderboardUserEntry> TryGetData(RegionType region, KeyType key, const std::string& userId);
    std::optional<LeaderboardUserEntry> GetData(RegionType region, KeyType key, int index) const;
    std::optional<LeaderboardUserEntry> GetData(RegionType region, KeyType key, const std::string& userId) const;
    // Whether the cache is older than the refresh duration (one age for all boards).
    bool IsOldData(RegionType region, KeyType key, int index) const;
    bool ContainsData(const Board& board, int index) const;
    void CacheEntries(RegionType region, KeyType key, const std::vector<LeaderboardUserEntry>& entries);
    void CacheEntry(RegionType region, KeyType key, const LeaderboardUserEntry& entry);
    // Kept for the screens; dropping happens only by age.
    void ClearCache() {}

    std::int64_t LastCachedTime() const { return lastCachedTime_; }
    // Whole seconds of real time since start-up; tests give a fake clock.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    LeaderboardSystem* leaderboardSystem = nullptr;

private:
    std::int64_t Now() const;
    int RefreshDuration() const;

    std::map<Board, std::map<int, LeaderboardUserEntry>> dataCached_;
    std::map<Board, std::map<std::string, int>> playersRankCached_;
    std::int64_t lastCachedTime_ = EXPIRED;
    std::function<double()> clock_;
};

}  // namespace leaderboards
