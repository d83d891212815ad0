#pragma once
// The online boards' data access for the screens: entries by rank of the
// selected board, the player count and the current player's entry, each
// answered later through a continuation on the main thread.
//
// A rank missing from the cache is read with its whole chunk: ranks
// [a * floor(index / a), that + a) for a = the configuration's CachingAmount.
// Every reader of one chunk of one board waits on the same pending read,
// which the sender (ChunkSender, set by whoever sends the range request)
// completes with the request's response. A 200 caches the entries and answers
// each reader with its own rank; any other code answers none. One frame after
// a chunk read completes its key is dropped (RemoveKeyAtEndOfFrame), so a
// failed or aged chunk is read again instead of reusing the old answer.
//
// The selected board: period Month when selectedTimeVariable is not 0, else
// AllTime; region Region when selectedRegionVariable is not 0, else World.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "leaderboards/online/GetPlayersByRankRequest.h"
#include "leaderboards/online/GetPlayersByRankRequestInfo.h"
#include "leaderboards/online/LeaderboardResponse.h"
#include "leaderboards/online/PendingRead.h"

namespace services {
class AuthSystem;
}

namespace leaderboards {

class LeaderboardCaching;
class LeaderboardSystem;

class LeaderboardData : public engine::Asset {
    VIALMIX_TYPE(LeaderboardData, engine::Asset)
public:
    using EntryResult = std::function<void(const std::optional<LeaderboardUserEntry>&)>;
    using ChunkRead = PendingRead<LeaderboardResponse<LeaderboardUserEntries>>;
    using CountRead = PendingRead<LeaderboardResponse<int>>;
    // Sends the range (or count) request whose response completes the read.
    using ChunkSender = std::function<void(const GetPlayersByRankRequestInfo&, std::shared_ptr<ChunkRead>)>;
    using CountSender = std::function<void(std::shared_ptr<CountRead>)>;

    LeaderboardData() = default;
    explicit LeaderboardData(std::string name) : engine::Asset(std::move(name)) {}

    // Data: "_leaderboardSystem", "_authSystem", "_leaderboardCaching".
    void Fields(engine::FieldVisitor& v) override;

    RegionType SelectedRegion() const;
    KeyType SelectedTime() const;
    LeaderboardCaching* CachingSystem() const { return leaderboardCaching; }

    void GetData(int index, EntryResult done);
    void ForceUpdateData(int index, EntryResult done);
    void GetPlayersCount(std::function<void(std::optional<int>)> done);
    // No player entry is read yet: completes at once with none.
    void GetCurrentPlayerData(EntryResult done);

    GetPlayersByRankRequestInfo GetIntervalForIndex(int index) const;
    // The pending read stored under `key`, or null.
    std::shared_ptr<ChunkRead> PendingChunk(const GetPlayersByRankRequestInfo& key) const;
    // The count reads still waiting, oldest first.
    std::vector<std::shared_ptr<CountRead>> PendingCounts() const;

    ChunkSender chunkSender;
    CountSender countSender;

    LeaderboardSystem* leaderboardSystem = nullptr;
    services::AuthSystem* authSystem = nullptr;
    LeaderboardCaching* leaderboardCaching = nullptr;

private:
    void ReadChunk(int index, EntryResult done);
    engine::Routine RemoveKeyAtEndOfFrame(GetPlayersByRankRequestInfo key, std::shared_ptr<ChunkRead> read);

    std::map<GetPlayersByRankRequestInfo, std::shared_ptr<ChunkRead>> getPlayersByRankRequests_;
    std::vector<std::shared_ptr<CountRead>> countRequests_;
};

}  // namespace leaderboards
