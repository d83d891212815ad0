// The simulated leaderboard in the running game on the headless backend.

#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "platform/AnalyticsClient.h"

namespace leaderboards {
namespace {

class LeaderboardEndToEndTest : public app::testing::GameFixture {
protected:
    static FakeLeaderboardCaching* Store() { return Asset<FakeLeaderboardCaching>("FakeLeaderboardCaching"); }
    // Picks the progress events out of everything the analytics client has recorded. That record
    // is shared, so a test clears it before the stretch it wants to look at.
    static std::vector<platform::AnalyticsEvent> Progress() {
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == FakeLeaderboardController::kProgressEvent) out.push_back(e);
        return out;
    }
    // Waits until the given level is on the board, which means the levels before it have been won:
    // WinUpTo(4) returns once level 3 is done and level 4 has started.
    bool WinUpTo(int level) {
        return RunUntil([level] { return PlayingLevel() == level && Screen() == "GameplayState"; }, 60 * 120, true);
    }
};

TEST_F(LeaderboardEndToEndTest, TheFirstNonTutorialWinMovesTheStoredPlayerAndAReplayDoesNot) {
    platform::AnalyticsClient::Instance().Clear();
    // The store may not exist yet in the first frames, so the pointer is tested before it is
    // asked.
    ASSERT_TRUE(RunUntil([] { return Store() && Store()->IsInitialized(); }, 600));
    // Ranks count from zero, so 49 is place 50, and a smaller number is a better place.
    const int start = Store()->CurrentUserRank();
    EXPECT_EQ(start, 49) << "shown at the start position, 50";
    EXPECT_EQ(Store()->Entries().size(), 65u);
    // The name is copied because the store is looked up anew after the restart further down.
    const std::string name = Store()->CurrentUser()->name;

    ASSERT_TRUE(WinUpTo(3)) << "the tutorial levels won";
    EXPECT_TRUE(Progress().empty()) << "tutorial levels move nobody";
    EXPECT_EQ(Store()->CurrentUserRank(), start);

    ASSERT_TRUE(WinUpTo(4)) << "level 3 won";
    const auto events = Progress();
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0].params;
    ASSERT_EQ(p.size(), 5u);
    // The parameters are read by position: the rank before, the rank after, then at 3 the event
    // number and at 4 the level that was won.
    EXPECT_EQ(std::get<long long>(p[0].second), start);
    EXPECT_LT(std::get<long long>(p[1].second), start);
    EXPECT_EQ(std::get<long long>(p[3].second), 1) << "the first event";
    EXPECT_EQ(std::get<long long>(p[4].second), 3);
    const int moved = Store()->CurrentUserRank();
    EXPECT_LT(moved, start);

    // A replay of level 3 from the next start (the way back to an older level
    // until the level map lands): the play button plays the playing level.
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    // The condition is never true, so this just lets five frames pass, and its result is not
    // checked.
    RunUntil([] { return false; }, 5);  // the change is saved
    NewProcess();
    platform::AnalyticsClient::Instance().Clear();
    ASSERT_TRUE(RunUntil([] { return Store() && Store()->IsInitialized(); }, 600));
    ASSERT_NE(Store()->CurrentUser(), nullptr);
    EXPECT_EQ(Store()->CurrentUserRank(), moved) << "the moved list was saved";
    EXPECT_EQ(Store()->CurrentUser()->name, name);
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_LeaderboardEventId")->Value(), 1)
        << "the running event carries on";

    ASSERT_TRUE(WinUpTo(3)) << "level 3 on the board again";
    // The current level stays at 4 while level 3 is played. That gap is what makes the coming win
    // a replay.
    ASSERT_EQ(Asset<framework::IntVariable>("PlayerData_CurrentLevel")->Value(), 4);
    ASSERT_TRUE(WinUpTo(4)) << "level 3 replayed";
    EXPECT_TRUE(Progress().empty()) << "a replay moves nobody";
    EXPECT_EQ(Store()->CurrentUserRank(), moved);
}

}  // namespace
}  // namespace leaderboards
