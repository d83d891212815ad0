/*
 * Answers requests for the entry at an index of the selected board, from the cache when it can and
 * otherwise by reading the whole chunk of ranks around it. Requests for the same chunk share one
 * pending read, kept in getPlayersByRankRequests_ under its range, period and region. The answer
 * is stored in the cache, each waiting caller is served from there, and the key goes a frame
 * later. Player counts take a simpler path: one read per call, neither shared nor cached. The
 * sending itself is left to chunkSender and countSender.
 */
#include "leaderboards/online/LeaderboardData.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"
#include "services/backend/ResponseStatusCodes.h"
#include "services/cloudsave/AuthSystem.h"

namespace leaderboards {

namespace {
constexpr int kOk = static_cast<int>(services::ResponseStatusCodes::Ok);
}

void LeaderboardData::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_leaderboardSystem", leaderboardSystem);
    v.Field("_authSystem", authSystem);
    v.Field("_leaderboardCaching", leaderboardCaching);
}

// Zero, or a missing system, configuration or variable, means World; any other value means Region.
// SelectedTime follows the same pattern with AllTime and Month.
RegionType LeaderboardData::SelectedRegion() const {
    ZamrockGameConfig_Leaderboard* config = leaderboardSystem ? leaderboardSystem->config() : nullptr;
    const bool regional = config && config->selectedRegionVariable && config->selectedRegionVariable->Value() != 0;
    return regional ? RegionType::Region : RegionType::World;
}

KeyType LeaderboardData::SelectedTime() const {
    ZamrockGameConfig_Leaderboard* config = leaderboardSystem ? leaderboardSystem->config() : nullptr;
    const bool monthly = config && config->selectedTimeVariable && config->selectedTimeVariable->Value() != 0;
    return monthly ? KeyType::Month : KeyType::AllTime;
}

GetPlayersByRankRequestInfo LeaderboardData::GetIntervalForIndex(int index) const {
    ZamrockGameConfig_Leaderboard* config = leaderboardSystem ? leaderboardSystem->config() : nullptr;
    // A chunk of fewer than one rank would divide by zero.
    const int amount = std::max(1, config ? config->CachingAmount() : ZamrockGameConfig_Leaderboard().CachingAmount());
    // Rounds down for negative indexes too, where plain division would round towards zero. With an
    // amount of 50, index 120 gives [100, 150), -1 gives -50 / 50 = -1 and so [-50, 0), and -51
    // gives [-100, -50).
    const long long min = static_cast<long long>(amount) * (index >= 0 ? index / amount : (index - amount + 1) / amount);
    return {static_cast<int>(min), static_cast<int>(min + amount), SelectedTime(), SelectedRegion()};
}

void LeaderboardData::GetData(int index, EntryResult done) {
    if (leaderboardCaching) {
        // The checked read also resets an old cache, so the chunk read that follows a miss starts
        // a new age. On a hit, done runs before this method returns.
        if (auto entry = leaderboardCaching->TryGetData(SelectedRegion(), SelectedTime(), index)) {
            done(entry);
            return;
        }
    }
    ReadChunk(index, std::move(done));
}

void LeaderboardData::ForceUpdateData(int index, EntryResult done) {
    // ClearCache drops nothing, so older entries stay until the answer overwrites them rank by
    // rank. If the same chunk is already pending, this joins that read and sends no second one.
    if (leaderboardCaching) leaderboardCaching->ClearCache();
    ReadChunk(index, std::move(done));
}

void LeaderboardData::ReadChunk(int index, EntryResult done) {
    const GetPlayersByRankRequestInfo key = GetIntervalForIndex(index);
    // operator[] adds an empty pointer for a new key, which is how the first reader is told from
    // those that join.
    std::shared_ptr<ChunkRead>& read = getPlayersByRankRequests_[key];
    const bool fresh = !read;
    if (fresh) read = std::make_shared<ChunkRead>();
    std::shared_ptr<ChunkRead> waited = read;
    // The key is captured, not worked out again, so an answer that comes after the player has
    // switched boards is still stored under the board it was asked for.
    waited->Then([this, key, index, done = std::move(done)](const LeaderboardResponse<LeaderboardUserEntries>& response) {
        if (response.ResponseCode() != kOk || !response.Data() || !leaderboardCaching) {
            done(std::nullopt);
            return;
        }
        leaderboardCaching->CacheEntries(key.Region, key.Time, *response.Data());
        // Read without the age check: TryGetData could find the cache old and empty it, losing the
        // entries just stored. An index that the answer did not cover gives none.
        done(leaderboardCaching->GetData(key.Region, key.Time, index));
    });
    if (!fresh) return;
    // The first reader also arranges for the key to go once the answer is in.
    // Held weakly: a read kept by its own continuation would never be freed
    // when no answer comes.
    waited->Then([this, key, weak = std::weak_ptr<ChunkRead>(waited)](const auto&) {
        if (std::shared_ptr<ChunkRead> read = weak.lock())
            engine::RoutineScheduler::Main().Start(RemoveKeyAtEndOfFrame(key, read));
    });
    // Sent last, so that a sender that answers at once finds both continuations in place.
    if (chunkSender) chunkSender(key, waited);
}

// Takes its parameters by value because the coroutine goes on after its caller has returned. The
// key outlives the answer until the next frame, so a request made in between finds this read and
// sends nothing.
engine::Routine LeaderboardData::RemoveKeyAtEndOfFrame(GetPlayersByRankRequestInfo key,
                                                       std::shared_ptr<ChunkRead> read) {
    co_await engine::NextFrame();
    const auto found = getPlayersByRankRequests_.find(key);
    // Erases only its own read; a newer one under the same key stays.
    if (found != getPlayersByRankRequests_.end() && found->second == read) getPlayersByRankRequests_.erase(found);
}

void LeaderboardData::GetPlayersCount(std::function<void(std::optional<int>)> done) {
    auto read = std::make_shared<CountRead>();
    countRequests_.push_back(read);
    read->Then([this, weak = std::weak_ptr<CountRead>(read),
                done = std::move(done)](const LeaderboardResponse<int>& response) {
        // The list keeps the read alive until its answer, and the weak pointer avoids a read that
        // owns itself. It leaves the list before done runs, so done no longer sees it in
        // PendingCounts.
        if (std::shared_ptr<CountRead> self = weak.lock()) std::erase(countRequests_, self);
        // A failed count becomes none, so callers do not meet the -1 that stands for failure in
        // the response.
        done(response.ResponseCode() == kOk ? std::optional<int>(response.Data()) : std::nullopt);
    });
    if (countSender) countSender(read);
}

void LeaderboardData::GetCurrentPlayerData(EntryResult done) { done(std::nullopt); }

// Null when no read is held under the key; an answered read is still found until its key is
// removed.
std::shared_ptr<LeaderboardData::ChunkRead> LeaderboardData::PendingChunk(const GetPlayersByRankRequestInfo& key) const {
    const auto found = getPlayersByRankRequests_.find(key);
    return found == getPlayersByRankRequests_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<LeaderboardData::CountRead>> LeaderboardData::PendingCounts() const {
    return countRequests_;
}

}  // namespace leaderboards
