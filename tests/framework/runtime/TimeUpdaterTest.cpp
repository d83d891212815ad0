/*
 * Tests a shared ticker that calls its subscribers about once a second, driven by simulated
 * frames. A counting timer notes the frame number of each call, which lets the tests measure
 * spacing without a real clock. The fixture clears the shared instance once the engine is up and
 * again before the engine goes down. Timestamps come from a cloud clock that the updater reaches
 * through a config asset.
 */
#include "framework/runtime/TimeUpdater.h"

#include <gtest/gtest.h>

#include "../systems/SystemsTestSupport.h"
#include "engine/core/SceneObject.h"
#include "framework/runtime/LogCapture.h"

namespace framework {
namespace {

struct CountingTimer : ITimerUpdater {
    std::vector<long long> tickFrames;
    // Optional; it runs after the frame is noted, so a timer can change the subscriber list in the
    // middle of a tick.
    std::function<void()> onTick;
    void Update() override {
        tickFrames.push_back(engine::Engine::Current().GetTime().frameCount);
        if (onTick) onTick();
    }
};

class TimeUpdaterTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TimeUpdater::ResetForTests();
    }
    void TearDown() override {
        TimeUpdater::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(TimeUpdaterTest, TicksOnceASecondWhileATimerIsSubscribed) {
    // No updater was placed in the scene: the first request makes one on its own object, and later
    // requests return the same one.
    TimeUpdater* updater = TimeUpdater::Instance();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->Owner()->Name(), "Time Updater");
    EXPECT_EQ(TimeUpdater::Instance(), updater);
    Frame();  // the made object wakes

    CountingTimer timer;
    EXPECT_FALSE(updater->IsTicking());
    updater->Subscribe(&timer);
    EXPECT_TRUE(updater->IsTicking());
    // At 60 frames a second this is three seconds plus ten spare frames, which absorb a late tick
    // without making room for a fourth.
    Frames(60 * 3 + 10);
    ASSERT_EQ(timer.tickFrames.size(), 3u);
    for (std::size_t i = 1; i < timer.tickFrames.size(); ++i)
        EXPECT_NEAR(timer.tickFrames[i] - timer.tickFrames[i - 1], 60, 9);  // slow passes are ~1/7 s apart
    // With its last subscriber gone the updater stops, so two more seconds add no tick.
    updater->Unsubscribe(&timer);
    EXPECT_FALSE(updater->IsTicking());
    Frames(120);
    EXPECT_EQ(timer.tickFrames.size(), 3u);
}

TEST_F(TimeUpdaterTest, DoubleSubscribeWarnsAndSelfUnsubscribeDefersTheNext) {
    testing::LogCapture log;
    TimeUpdater* updater = TimeUpdater::Instance();
    Frame();
    CountingTimer first, second, third;
    first.onTick = [&] { updater->Unsubscribe(&first); };
    updater->Subscribe(&first);
    updater->Subscribe(&second);
    updater->Subscribe(&third);
    // The repeat is logged and not stored. Were it stored, the list left after first removes
    // itself would be second, third, second, and the last entry would be ticked in that same pass.
    updater->Subscribe(&second);
    EXPECT_NE(std::find(log.crash.begin(), log.crash.end(), ": Timer already subscribed!"), log.crash.end());
    Frames(70);
    EXPECT_EQ(first.tickFrames.size(), 1u);
    EXPECT_EQ(second.tickFrames.size(), 0u);  // shifted into first's place during the tick
    EXPECT_EQ(third.tickFrames.size(), 1u);
    // In the next pass second stands at the front of the list and gets its tick.
    Frames(60);
    EXPECT_EQ(second.tickFrames.size(), 1u);
}

TEST_F(TimeUpdaterTest, SecondInstanceDestroysItselfAndStampsFollowTheCloudClock) {
    testing::LogCapture log;
    TimeUpdater* updater = TimeUpdater::Instance();
    Frame();
    engine::SceneObject* extra = engine::NewObject("Another");
    extra->AddComponent<TimeUpdater>();
    Frame();
    EXPECT_NE(std::find(log.crash.begin(), log.crash.end(),
                        ": Destroying this instance of TimeUpdater because I found another one."),
              log.crash.end());
    EXPECT_EQ(TimeUpdater::Instance(), updater);

    auto* cloud = Assets().Create<CloudTimeSystem>("CloudTimeSystem");
    cloud->SetClockForTests([] { return 1'000'000; }, [] { return 3600; });
    // Made while the updater is already running and never handed to it, so the updater has to look
    // it up itself.
    Assets().Create<TimeUpdaterConfig>("TimeUpdaterConfig")->cloudTimeSystem = cloud;
    EXPECT_EQ(updater->GetTimestamp(engine::DateTimeKind::Utc), 1'000'000);
    EXPECT_EQ(updater->GetTimestamp(engine::DateTimeKind::Unspecified), 1'000'000);
    // Local adds the clock's offset: 1,000,000 + 3,600 = 1,003,600. The other two kinds return the
    // clock's value as it is.
    EXPECT_EQ(updater->GetTimestamp(engine::DateTimeKind::Local), 1'003'600);
}

}  // namespace
}  // namespace framework
