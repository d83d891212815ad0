/*
 * Runs countdown timers with start and end stamps, and simple timers with a length in seconds,
 * against a fake clock driven by simulated frames. A running countdown is subscribed to the shared
 * once-a-second updater, and its remaining time is the end stamp less the clock's present value.
 * The fixture therefore connects clock, config and updater before a test makes its timers.
 * Notifications of changed values can arrive a frame late, so tests step a frame before they count
 * them.
 */
#include "framework/runtime/TimerVariable.h"

#include <gtest/gtest.h>

#include "../systems/SystemsTestSupport.h"
#include "framework/runtime/LogCapture.h"
#include "framework/runtime/SimpleTimerVariable.h"

namespace framework {
namespace {

constexpr std::int64_t kBase = 1'700'000'000;

class TimerTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TimeUpdater::ResetForTests();
        // The cast in the clock drops fractions, so it reads kBase until game time reaches one
        // full second. The zero offset makes local time equal to UTC.
        auto* cloud = Assets().Create<CloudTimeSystem>("CloudTimeSystem");
        // The fake clock follows game time from kBase.
        cloud->SetClockForTests([] { return kBase + static_cast<std::int64_t>(engine::Engine::Current().GetTime().time); },
                                [] { return 0; });
        Assets().Create<TimeUpdaterConfig>("TimeUpdaterConfig")->cloudTimeSystem = cloud;
    }
    void TearDown() override {
        TimeUpdater::ResetForTests();
        EngineFixture::TearDown();
    }
    // Offsets are seconds from kBase. Timer(-10, 15, 10) began ten seconds before the base, ends
    // fifteen after it and warns when ten or fewer remain.
    TimerVariable* Timer(std::int64_t startOffset, std::int64_t endOffset, std::int64_t limit) {
        // The counter gives every timer its own name and key, so two timers in one test do not
        // share a saved value.
        const std::string name = "PlayerData_EventTimer" + std::to_string(++made_);
        auto* t = Assets().Create<TimerVariable>(name);
        t->SetKey(name);
        auto record = std::make_shared<TimerData>();
        record->StartTimestamp = kBase + startOffset;
        record->EndTimestamp = kBase + endOffset;
        record->DateTimeKind = 1;
        t->SetDefault(record);
        t->onTimeAboutToEndLimit = limit;
        return t;
    }
    int made_ = 0;
};

TEST_F(TimerTest, CountdownTicksWarnsOnceReachesZeroAndStops) {
    TimerVariable* timer = Timer(-10, 15, 10);
    int starts = 0, aboutToEnd = 0, stops = 0;
    std::vector<std::int64_t> shown;
    timer->OnStart += [&] { ++starts; };
    timer->OnAboutToEnd += [&] { ++aboutToEnd; };
    timer->OnStop += [&] { ++stops; };
    timer->OnDisplayValueChanged += [&] { shown.push_back(timer->Value()->RemainingTime); };
    timer->Start();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->Value()->RemainingTime, 15);
    Frame();  // the start's own change notifications arrive
    shown.clear();

    // Three ticks bring the remaining time from 15 to about 12, still above the limit of 10, so no
    // warning yet.
    Frames(60 * 3 + 10);
    EXPECT_EQ(shown.size(), 3u);  // one tick a second
    EXPECT_EQ(aboutToEnd, 0);
    // About seven seconds have now passed and some 8 remain, so the limit was crossed on the way.
    Frames(60 * 4);
    EXPECT_EQ(aboutToEnd, 1);  // at the first tick with 10 or fewer seconds left
    // This runs to about 19 seconds, past the end at 15: the warning must not repeat, and the stop
    // must come once.
    Frames(60 * 12);
    EXPECT_EQ(aboutToEnd, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_FALSE(TimeUpdater::Instance()->IsTicking());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 1], 0);  // the last tick shows 0 twice
    EXPECT_EQ(shown[shown.size() - 2], 0);
    // A tick can land after the end stamp, so the remaining time has to be held at zero rather
    // than go negative.
    for (std::int64_t s : shown) EXPECT_GE(s, 0);
    EXPECT_EQ(timer->DisplayValue(), "00:00");

    // An expired record must be reset before a new run.
    timer->SetDefault(std::make_shared<TimerData>(TimerData{kBase, kBase + 1000, 1, 0}));
    // Reset takes up the new default, which ends 1000 seconds after the base. With about 19 gone,
    // some 980 remain, so the ticks below stay far from the limit and the warning count does not
    // move.
    timer->Reset();
    timer->Start();
    EXPECT_TRUE(timer->IsRunning());
    Frames(70);
    EXPECT_EQ(aboutToEnd, 1);
    // Pausing takes the timer off the updater's list, and unpausing puts it back.
    timer->Pause();
    EXPECT_FALSE(TimeUpdater::Instance()->IsSubscribed(timer));
    timer->Unpause();
    EXPECT_TRUE(TimeUpdater::Instance()->IsSubscribed(timer));
    timer->Stop();
}

TEST_F(TimerTest, ExpiredStartLogsAndRaisesNothing) {
    testing::LogCapture log;
    TimerVariable* timer = Timer(-100, -5, 10);
    // Gives the timer its value before the start, so the text can be read here and compared with
    // the logged one.
    timer->SetDefaultValue();
    const std::string text = timer->Serialized().value_or("");
    int starts = 0;
    timer->OnStart += [&] { ++starts; };
    timer->Start();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_NE(std::find(log.crash.begin(), log.crash.end(), ": Timer expired. Value: " + text), log.crash.end());

    // This window is still open, so the missing start is the one reason for Pause to do nothing.
    TimerVariable* idle = Timer(0, 100, 10);
    bool paused = false;
    idle->OnPause += [&](bool p) { paused = p; };
    idle->Pause();  // not running: nothing
    EXPECT_FALSE(paused);
    EXPECT_FALSE(idle->IsPaused());
}

TEST_F(TimerTest, SimpleTimerTextsAndASingleFinish) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // From one day up the text gives whole days and drops the rest: 90,061 seconds is "1 day".
    // Below that it is hours, minutes and seconds: 3,725 is 01:02:05.
    const std::vector<Case> cases = {
        {86400 + 3600 + 61, "1 day"}, {2 * 86400 + 5, "2 days"}, {3600 + 125, "01:02:05"}, {59, "00:00:59"}};
    for (const Case& c : cases) {
        SimpleTimerVariable timer;
        timer.StartWithInitialTime(c.seconds, [] {});
        EXPECT_EQ(timer.DisplayValue(), c.text) << c.seconds;
        EXPECT_TRUE(timer.IsCounting());
    }

    SimpleTimerVariable timer;
    int finished = 0;
    Frames(30);  // half a second in: the truncated start lies in the past
    // A length of zero is over by the first check. The 200 frames allow several more checks, so a
    // count of one shows that the callback does not repeat.
    timer.StartWithInitialTime(0, [&] { ++finished; });
    Frames(200);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer.IsCounting());

    SimpleTimerVariable two;
    // The counter is shared with the timer above, so this finish takes it from 1 to 2. Four
    // seconds leave room for the two-second length and a late tick.
    two.StartWithInitialTime(2, [&] { ++finished; });
    Frames(60 * 4);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace framework
