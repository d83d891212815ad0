// The online leaderboard service in the running game: start-up never waits
// for it, and its initializer's failsafe marks it started.

#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardSystem.h"

namespace leaderboards {
namespace {

class LeaderboardStartTest : public app::testing::GameFixture {};

TEST_F(LeaderboardStartTest, StartUpDoesNotWaitAndTheFailsafeMarksTheServiceStarted) {
    auto* system = Asset<LeaderboardSystem>("LeaderboardSystem");
    ASSERT_TRUE(system && system->config() && system->leaderboardCaching && system->leaderboardData);
    EXPECT_EQ(system->config()->CachingAmount(), 800);
    // The menu comes before the failsafe's 5 s (300 frames).
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 280));
    EXPECT_FALSE(system->Initialized());
    ASSERT_TRUE(RunUntil([&] { return system->Initialized(); }, 400));
    EXPECT_TRUE(system->wasForceInit());
    EXPECT_EQ(system->leaderboardCaching->LastCachedTime(), LeaderboardCaching::EXPIRED);
}

}  // namespace
}  // namespace leaderboards
