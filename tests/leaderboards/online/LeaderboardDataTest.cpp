// The online boards' cache and the chunked, shared reads of the data access,
// on a headless engine (for the frame that drops a finished read) and a fake
// clock (for the cache's age).

#include "leaderboards/online/LeaderboardData.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardSystem.h"

namespace leaderboards {
namespace {

// The score is the rank written as text, so rank 10 gets "10"; the last member stays null because
// these tests look at rank and user alone.
LeaderboardUserEntry Entry(int rank, const std::string& user) { return {rank, user, std::to_string(rank), nullptr}; }

using ChunkResponse = LeaderboardResponse<LeaderboardUserEntries>;

// Nothing is sent over the network: a read that would go out is noted in `sent` and stays pending
// until the test completes it through Answer. That lets a test look at the state between the
// question and the answer.
class LeaderboardDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateScene("start");
        auto& assets = e.Assets();
        // The config is not handed to any of the objects below, yet changing its cachingAmount
        // changes the chunks, so the name it is created under matters.
        config = assets.Create<ZamrockGameConfig_Leaderboard>(ZamrockGameConfig_Leaderboard::ASSET_NAME);
        time = assets.Create<framework::IntVariable>("Time");
        region = assets.Create<framework::IntVariable>("Region");
        config->selectedTimeVariable = time;
        config->selectedRegionVariable = region;
        system = assets.Create<LeaderboardSystem>("LeaderboardSystem");
        cache = assets.Create<LeaderboardCaching>("LeaderboardCaching");
        data = assets.Create<LeaderboardData>("LeaderboardData");
        // System, cache and data refer to one another, so all links are set before Initialize
        // runs.
        cache->leaderboardSystem = system;
        data->leaderboardSystem = system;
        data->leaderboardCaching = cache;
        system->leaderboardCaching = cache;
        // The clock reads `now` at each call, so a test moves time by assigning to it.
        cache->SetClock([this] { return now; });
        // The pending read passed as second argument is ignored; Answer finds it again by its key.
        data->chunkSender = [this](const GetPlayersByRankRequestInfo& key, std::shared_ptr<LeaderboardData::ChunkRead>) {
            sent.push_back(key);
        };
        // This leaves the cache marked EXPIRED, the state in which each test starts.
        system->Initialize();
    }
    void TearDown() override {
        // Routines still scheduled are dropped before the engine is replaced, so none left by one
        // test runs in the next.
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
    }
    void Frame() { engine::Engine::Current().Loop().RunFrame(); }

    // Reads `index` and keeps what it completes with ("none" or the user).
    std::vector<std::string>& Read(int index) {
        // A std::map keeps references to its values valid when others are added, so both the
        // callback and the caller can hold this one. Reading the same index again appends to the
        // same vector.
        auto& got = results[index];
        data->GetData(index, [&got](const std::optional<LeaderboardUserEntry>& e) { got.push_back(e ? e->user : "none"); });
        return got;
    }
    void Answer(const GetPlayersByRankRequestInfo& key, int code, LeaderboardUserEntries entries) {
        auto pending = data->PendingChunk(key);
        // A failed ASSERT leaves this helper but not the test that called it; here it prevents the
        // use of a null read when the key has none pending.
        ASSERT_TRUE(pending);
        // The waiting callbacks run inside Complete, so a test can check its results right after
        // Answer.
        pending->Complete(ChunkResponse(code, std::move(entries)));
    }

    ZamrockGameConfig_Leaderboard* config = nullptr;
    framework::IntVariable* time = nullptr;
    framework::IntVariable* region = nullptr;
    LeaderboardSystem* system = nullptr;
    LeaderboardCaching* cache = nullptr;
    LeaderboardData* data = nullptr;
    double now = 100.0;
    std::vector<GetPlayersByRankRequestInfo> sent;
    std::map<int, std::vector<std::string>> results;
};

TEST_F(LeaderboardDataTest, IndexesFallInChunksOfTheCachingAmount) {
    struct Case {
        int index, min, max;
    };
    // Max is the Min of the next chunk, so index 800 belongs to 800-1600. Index -1 shows that the
    // division rounds down: rounding towards zero would put it in 0-800 instead of -800 to 0.
    const Case cases[] = {{0, 0, 800}, {799, 0, 800}, {800, 800, 1600}, {1599, 800, 1600}, {-1, -800, 0}};
    for (const Case& c : cases) {
        const auto key = data->GetIntervalForIndex(c.index);
        EXPECT_EQ(key.Min, c.min) << c.index;
        EXPECT_EQ(key.Max, c.max) << c.index;
    }
    config->cachingAmount = 0;  // never a division by zero
    // With an amount of 0, index 5 starts its own chunk, as it would with chunks of one.
    EXPECT_EQ(data->GetIntervalForIndex(5).Min, 5);
}

TEST_F(LeaderboardDataTest, TheSelectionVariablesPickTheBoard) {
    struct Case {
        int time, region;
        KeyType key;
        RegionType where;
    };
    // The last row holds values outside the list: time -1 gives Month, as 3 does, and not AllTime,
    // and region 7 gives Region, as 1 does.
    const Case cases[] = {{0, 0, KeyType::AllTime, RegionType::World},
                          {3, 0, KeyType::Month, RegionType::World},
                          {0, 1, KeyType::AllTime, RegionType::Region},
                          {-1, 7, KeyType::Month, RegionType::Region}};
    for (const Case& c : cases) {
        time->SetValue(c.time);
        region->SetValue(c.region);
        EXPECT_EQ(data->SelectedTime(), c.key) << c.time;
        EXPECT_EQ(data->SelectedRegion(), c.where) << c.region;
    }
}

TEST_F(LeaderboardDataTest, ReadsOfOneChunkShareOnePendingRead) {
    // Indexes 10 and 20 both lie in 0-800, so the second read joins the first and one send is
    // noted.
    auto& ten = Read(10);
    auto& twenty = Read(20);
    ASSERT_EQ(sent.size(), 1u);
    // The two variables were not set, and their initial values select AllTime and World.
    const GetPlayersByRankRequestInfo key{0, 800, KeyType::AllTime, RegionType::World};
    EXPECT_EQ(sent[0], key);
    EXPECT_TRUE(ten.empty());
    // One answer completes both reads, each with the entry whose rank equals its index.
    Answer(key, 200, std::vector{Entry(10, "u10"), Entry(20, "u20")});
    EXPECT_EQ(ten, std::vector<std::string>{"u10"});
    EXPECT_EQ(twenty, std::vector<std::string>{"u20"});
    // Now served from the cache, no read.
    EXPECT_EQ(Read(10), (std::vector<std::string>{"u10", "u10"}));
    EXPECT_EQ(Read(30), std::vector<std::string>{"none"});  // the stored answer has no rank 30
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LeaderboardDataTest, AnotherBoardOrChunkIsAnotherRead) {
    Read(10);
    Read(900);
    // The board is part of the key, so index 10 is sent again for Month although 0-800 of AllTime
    // is still pending.
    time->SetValue(3);
    Read(10);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], (GetPlayersByRankRequestInfo{800, 1600, KeyType::AllTime, RegionType::World}));
    EXPECT_EQ(sent[2], (GetPlayersByRankRequestInfo{0, 800, KeyType::Month, RegionType::World}));
}

TEST_F(LeaderboardDataTest, AFailedChunkIsReadAgainAFrameLater) {
    auto& got = Read(10);
    const GetPlayersByRankRequestInfo key{0, 800, KeyType::AllTime, RegionType::World};
    // A failed answer reaches the callback as no entry and puts nothing in the cache, which is why
    // index 10 is sent again further down.
    Answer(key, -2, std::nullopt);
    EXPECT_EQ(got, std::vector<std::string>{"none"});
    Read(10);  // same frame: the finished read answers at once
    EXPECT_EQ(got, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(sent.size(), 1u);
    // The finished read is dropped by the frame loop and not by Complete. Until that has happened,
    // reads of the chunk get the failed answer and send nothing.
    Frame();
    Frame();
    EXPECT_FALSE(data->PendingChunk(key));
    Read(10);
    EXPECT_EQ(sent.size(), 2u);
    Answer(key, 200, std::vector{Entry(10, "u10")});
    // `got` refers to the vector for index 10, so it also receives what the later reads complete
    // with.
    EXPECT_EQ(got.back(), "u10");
}

TEST_F(LeaderboardDataTest, ForceUpdateAlwaysReadsTheChunk) {
    Read(10);
    const GetPlayersByRankRequestInfo key{0, 800, KeyType::AllTime, RegionType::World};
    Answer(key, 200, std::vector{Entry(10, "old")});
    // The frames drop the first read, so the pending chunk that the second Answer finds is the
    // forced one.
    Frame();
    Frame();
    std::string got;
    // Rank 10 is already cached as "old", and a plain read would return that; the forced one sends
    // again and waits for the new answer.
    data->ForceUpdateData(10, [&](const auto& e) { got = e ? e->user : "none"; });
    EXPECT_EQ(sent.size(), 2u);
    Answer(key, 200, std::vector{Entry(10, "new")});
    EXPECT_EQ(got, "new");
}

TEST_F(LeaderboardDataTest, CountAndCurrentPlayer) {
    std::vector<std::optional<int>> counts;
    // Count reads are not shared as chunk reads are: two calls make two pending reads.
    data->GetPlayersCount([&](std::optional<int> n) { counts.push_back(n); });
    data->GetPlayersCount([&](std::optional<int> n) { counts.push_back(n); });
    // This is a list of its own, so completing the first read does not shift the second, although
    // both leave PendingCounts.
    auto pending = data->PendingCounts();
    ASSERT_EQ(pending.size(), 2u);
    pending[0]->Complete(LeaderboardResponse<int>(200, 42));
    // A failed count arrives as nullopt, so the -1 in the response never reaches the caller as a
    // number.
    pending[1]->Complete(LeaderboardResponse<int>(-4, -1));
    EXPECT_EQ(counts, (std::vector<std::optional<int>>{42, std::nullopt}));
    EXPECT_TRUE(data->PendingCounts().empty());

    bool answered = false;
    // In this set-up the callback runs before the call returns, and with no entry.
    data->GetCurrentPlayerData([&](const auto& e) { answered = !e; });
    EXPECT_TRUE(answered);
}

TEST_F(LeaderboardDataTest, TheCacheEmptiesOnceOlderThanTheRefreshDuration) {
    const auto board = std::make_pair(RegionType::World, KeyType::AllTime);
    // After the start the cache is expired: the first checked read resets it.
    EXPECT_EQ(cache->LastCachedTime(), LeaderboardCaching::EXPIRED);
    EXPECT_FALSE(cache->TryGetData(board.first, board.second, 1));
    EXPECT_EQ(cache->LastCachedTime(), LeaderboardCaching::RESET);

    now = 1000.4;
    // The time is kept in whole seconds, so 1000.4 is stored as 1000.
    cache->CacheEntry(board.first, board.second, Entry(1, "a"));
    EXPECT_EQ(cache->LastCachedTime(), 1000);
    now = 1100.0;
    cache->CacheEntry(board.first, board.second, Entry(2, "b"));
    EXPECT_EQ(cache->LastCachedTime(), 1000);  // the first entry starts the age

    // The age is 1600 - 1000 = 600, which still counts as fresh; one second later, at 601, the
    // cache is old.
    now = 1600.0;
    EXPECT_TRUE(cache->TryGetData(board.first, board.second, 2));
    EXPECT_FALSE(cache->IsOldData(board.first, board.second, 0)) << "600 s old is not yet old";
    now = 1601.0;
    EXPECT_TRUE(cache->IsOldData(board.first, board.second, 0));
    EXPECT_TRUE(cache->GetData(board.first, board.second, 2)) << "an unchecked read does not reset";
    // TryGetData checks the age first and empties the whole cache when it is old, so rank 1 is
    // gone as well. GetData above skips that check and still finds the entry.
    EXPECT_FALSE(cache->TryGetData(board.first, board.second, 2));
    EXPECT_FALSE(cache->ContainsData(board, 1));
    EXPECT_EQ(cache->LastCachedTime(), LeaderboardCaching::RESET);

    now = 2000.0;
    // After a reset the next entry stored starts a new age, here at 2000.
    cache->CacheEntry(board.first, board.second, Entry(3, "c"));
    EXPECT_EQ(cache->LastCachedTime(), 2000);
}

TEST_F(LeaderboardDataTest, TheServiceStartEmptiesTheCache) {
    // This read finds nothing; it is made to take the cache from EXPIRED to RESET before an entry
    // goes in.
    cache->TryGetData(RegionType::World, KeyType::Day, 0);
    cache->CacheEntry(RegionType::World, KeyType::Day, Entry(1, "a"));
    // Starting the service a second time drops the entry and marks the cache EXPIRED again,
    // whatever its age.
    system->Initialize();
    EXPECT_FALSE(cache->GetData(RegionType::World, KeyType::Day, 1));
    EXPECT_EQ(cache->LastCachedTime(), LeaderboardCaching::EXPIRED);
}

TEST_F(LeaderboardDataTest, AUserMovedToAnotherRankIsIndexedAtTheNewOne) {
    cache->TryGetData(RegionType::World, KeyType::Day, 0);
    cache->CacheEntries(RegionType::World, KeyType::Day, {Entry(5, "x")});
    auto moved = Entry(9, "x");
    // Storing "x" at rank 9 repoints the lookup by user, but the lookup by rank is not tidied, so
    // ranks 5 and 9 both give an entry.
    cache->CacheEntries(RegionType::World, KeyType::Day, {moved});
    EXPECT_EQ(cache->GetData(RegionType::World, KeyType::Day, std::string("x"))->rank, 9);
    EXPECT_EQ(cache->TryGetData(RegionType::World, KeyType::Day, std::string("x"))->rank, 9);
    EXPECT_TRUE(cache->GetData(RegionType::World, KeyType::Day, 5)) << "the old rank stays until a reset";
    EXPECT_FALSE(cache->GetData(RegionType::World, KeyType::Day, std::string("nobody")));
    EXPECT_FALSE(cache->GetData(RegionType::Region, KeyType::Day, 9)) << "boards are apart";
}

}  // namespace
}  // namespace leaderboards
