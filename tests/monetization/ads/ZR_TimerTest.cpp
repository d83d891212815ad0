/*
 * Takes one ZR_Timer through the states that decide whether it counts, from not yet started to
 * paused, stopped and reset, letting 60 frames pass and then reading TimePassed. The steps share
 * that timer, so each later check depends on the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "monetization/ads/ZR_Timer.h"
#include "services/connectivity/ConnectivityFixture.h"

namespace monetization {
namespace {

class ZR_TimerTest : public services::testing::ConnectivityFixture {};

// One second of 60 frames holds seven slow passes: seven steps of 1/7 s.
TEST_F(ZR_TimerTest, CountsSlowStepsWhileStartedAndUnpausedAndKeepsItsCountWhenStopped) {
    ZR_Timer timer;
    Frames(60);
    EXPECT_FLOAT_EQ(timer.TimePassed, 0.f) << "nothing before Start";
    timer.Start();
    EXPECT_TRUE(timer.Started);
    Frames(60);
    EXPECT_NEAR(timer.TimePassed, 1.f, ZR_Timer::kStep + 1e-4f);
    const float oneSecond = timer.TimePassed;
    // Time arrives in whole steps, so the total divided by kStep must lie close to an integer. The
    // slack of one step above covers where the frames fall against the ticks.
    EXPECT_NEAR(oneSecond / ZR_Timer::kStep, std::round(oneSecond / ZR_Timer::kStep), 1e-3f) << "whole steps";
    timer.Pause();
    Frames(60);
    EXPECT_FLOAT_EQ(timer.TimePassed, oneSecond) << "paused: nothing added";
    timer.Unpause();
    timer.AddTime(10.f);
    timer.Stop();
    EXPECT_FALSE(timer.Started);
    Frames(60);
    EXPECT_FLOAT_EQ(timer.TimePassed, oneSecond + 10.f) << "stopped: the count stays";
    timer.Pause();
    timer.Start();
    EXPECT_FLOAT_EQ(timer.TimePassed, 0.f);
    EXPECT_TRUE(timer.Paused()) << "Start keeps the pause";
    timer.Unpause();
    Frames(60);
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.TimePassed, 0.f);
    Frames(60);
    EXPECT_GT(timer.TimePassed, 0.5f) << "Reset leaves the tick running";
}

}  // namespace
}  // namespace monetization
