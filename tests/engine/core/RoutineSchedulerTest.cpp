// Starting, stopping, owners, failures, the slow segment and frame lifetime.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/RoutineTestClock.h"
#include "engine/core/Signal.h"

using namespace engine;
using routine_test::LogCapture;
using routine_test::StepClock;

namespace {

// Counts live frames: one lives in every running routine below.
struct FrameCounter {
    // Binds the member to the caller's counter, so the count outlives the frame that holds this
    // object.
    explicit FrameCounter(int& live) : live(live) { ++live; }
    ~FrameCounter() { --live; }
    int& live;
};

// Counts its resumptions until stopped.
Routine Ticker(int& ticks, int& live) {
    // Lives in the coroutine frame. The loop below has no exit, so the count falls when the
    // scheduler destroys the frame, not by the body returning.
    FrameCounter alive(live);
    for (;;) {
        // Waiting before counting keeps the first step, which runs inside Start, out of the total:
        // after Start and Step(2), ticks is 2.
        co_await NextFrame();
        ++ticks;
    }
}

Routine Forever(int& live) {
    FrameCounter alive(live);
    // The predicate stays false, so this routine ends only by being stopped, or by its parent's
    // frame or its scheduler going away.
    co_await WaitUntil([] { return false; });
}

class Toggle : public Object {
public:
    bool enabled = true;
    // Overrides the query by which the scheduler judges an owner. A plain flag lets a test switch
    // an owner off and on without building a scene.
    bool IsActiveAndEnabled() const override { return IsAlive() && enabled; }
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // Declared before clock because members are constructed in order and clock's initializer uses
    // it.
    RoutineScheduler scheduler;
    StepClock clock{scheduler};
    int live = 0;
};

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartAndLaterStartsWaitForTheNextAdvance) {
    std::vector<std::string> log;
    // The name is taken by value because it is read again after the wait: parameters are copied
    // into the coroutine frame. The capture is not; it stays in the lambda object, so these
    // lambdas are named locals that outlive the routines they make.
    const auto child = [&log](std::string name) -> Routine {
        log.push_back(name + " first");
        co_await NextFrame();
        log.push_back(name + " second");
    };
    const auto parent = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("parent resumed");
        // Runs the child up to its first wait before returning, so "started first" is logged
        // within this pass. The child's second step has to wait for the next one.
        scheduler.Start(child("started"));
        // Scheduled after the child, so in the next pass it fires after the child's second step.
        scheduler.CallNextFrame([&log] { log.push_back("called"); });
    };
    scheduler.Start(parent());
    // The parent has already run inside Start, but reached its wait before logging.
    EXPECT_TRUE(log.empty());
    clock.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent resumed", "started first"}));
    clock.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent resumed", "started first", "started second", "called"}));
    // Parent, child and call have all finished, and finished entries no longer count.
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopByHandleEndsRoutinesAndCalls) {
    int ticks = 0;
    bool called = false;
    const RoutineHandle ticker = scheduler.Start(Ticker(ticks, live));
    // 0.1 s is about six frames, so the call is still pending when it is stopped after two.
    const RoutineHandle delayed = scheduler.CallDelayed(0.1, [&] { called = true; });
    clock.Step(2);
    EXPECT_TRUE(scheduler.Stop(ticker));
    EXPECT_TRUE(scheduler.Stop(delayed));
    EXPECT_EQ(live, 0);  // freed at once
    // Stop reports whether it ended something: a handle already stopped and a default-constructed
    // one both give false.
    EXPECT_FALSE(scheduler.Stop(ticker));
    EXPECT_FALSE(scheduler.Stop(RoutineHandle{}));
    // Runs far past the delay, so a call that survived its Stop would show up here.
    clock.Step(20);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(called);
}

// "fader" begins with "fade" and must survive, which shows that the whole tag is compared and not
// a prefix.
TEST_F(RoutineSchedulerTest, StopByTagStopsOnlyThatTag) {
    int a = 0, b = 0, untagged = 0;
    scheduler.Start(Ticker(a, live), "fade");
    scheduler.Start(Ticker(a, live), "fade");
    scheduler.Start(Ticker(b, live), "fader");
    scheduler.Start(Ticker(untagged, live));
    clock.Step();
    EXPECT_EQ(scheduler.StopByTag("fade"), 2);
    EXPECT_EQ(scheduler.StopByTag(""), 0);
    EXPECT_EQ(scheduler.StopByTag("fade"), 0);
    clock.Step(3);
    // Both "fade" tickers add to the same counter, so the single pass before the stop gives 2. The
    // survivors reach 1 + 3 = 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(untagged, 4);
    EXPECT_EQ(live, 2);
}

TEST_F(RoutineSchedulerTest, OwnerThatIsDisabledOrDestroyedStopsItsRoutines) {
    auto kept = std::make_unique<Toggle>();
    auto disabled = std::make_unique<Toggle>();
    auto destroyed = std::make_unique<Toggle>();
    int keptTicks = 0, disabledTicks = 0, destroyedTicks = 0;
    // The braces leave the tag at its default; the owner is the third argument.
    scheduler.Start(Ticker(keptTicks, live), {}, kept.get());
    scheduler.Start(Ticker(disabledTicks, live), {}, disabled.get());
    scheduler.Start(Ticker(destroyedTicks, live), {}, destroyed.get());
    clock.Step(2);

    disabled->enabled = false;
    // Deletes the owner while its routine is still waiting, so the next pass has to notice the
    // death without help from the object.
    destroyed.reset();
    clock.Step();  // stopped here without being resumed
    // Enabling the owner again does not bring the routine back: it was ended, not paused. Its
    // count stays at 2 while the kept one reaches 2 + 1 + 2 = 5.
    disabled->enabled = true;
    clock.Step(2);
    EXPECT_EQ(keptTicks, 5);
    EXPECT_EQ(disabledTicks, 2);
    EXPECT_EQ(destroyedTicks, 2);
    EXPECT_EQ(live, 1);

    // The first step still runs at once when started for an inactive owner.
    disabled->enabled = false;
    bool firstStep = false;
    const auto routine = [&]() -> Routine {
        firstStep = true;
        co_await NextFrame();
        // Reached only if the pass resumes the routine before it checks the owner.
        ADD_FAILURE() << "resumed although its owner is disabled";
    };
    const RoutineHandle handle = scheduler.Start(routine(), {}, disabled.get());
    EXPECT_TRUE(firstStep);
    clock.Step();
    // The owner check happens in the pass, so the handle goes dead here and not in Start.
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST_F(RoutineSchedulerTest, StopAllOwnedByStopsOnlyThatOwner) {
    Toggle first, second;
    int firstTicks = 0, secondTicks = 0;
    scheduler.Start(Ticker(firstTicks, live), "x", &first);
    scheduler.Start(Ticker(firstTicks, live), {}, &first);
    scheduler.Start(Ticker(secondTicks, live), "x", &second);
    // Both routines of the first owner go although only one has a tag, while the second owner's
    // routine with that same tag stays.
    EXPECT_EQ(scheduler.StopAllOwnedBy(&first), 2);
    EXPECT_EQ(scheduler.StopAllOwnedBy(nullptr), 0);
    clock.Step();
    // Stopped before any pass, so neither got beyond its first step.
    EXPECT_EQ(firstTicks, 0);
    EXPECT_EQ(secondTicks, 1);
}

TEST_F(RoutineSchedulerTest, ExceptionEndsOnlyItsRoutineAndIsLogged) {
    // Has to exist before the routines start, because throwsAtOnce already logs inside Start.
    LogCapture capture;
    int ticks = 0;
    scheduler.Start(Ticker(ticks, live));
    const auto throwsLater = [&]() -> Routine {
        FrameCounter alive(live);
        co_await WaitSeconds(0.05);
        throw std::runtime_error("bottle fell over");
    };
    const auto throwsAtOnce = []() -> Routine {
        throw std::logic_error("no step");
        // Not reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the plain call throwsAtOnce() before Start was entered, and the test would check nothing
        // about Start.
        co_return;
    };
    int predicateCalls = 0;
    const auto badPredicate = [&]() -> Routine {
        co_await WaitUntil([&]() -> bool {
            // The first call comes when the wait begins, inside Start; the second comes in pass 1
            // and throws there, out of the scheduler's own check and not out of the routine's
            // body.
            if (++predicateCalls == 2) throw std::runtime_error("predicate broke");
            return false;
        });
    };

    const RoutineHandle later = scheduler.Start(throwsLater(), "pour");
    const RoutineHandle atOnce = scheduler.Start(throwsAtOnce());  // must not escape Start
    EXPECT_FALSE(scheduler.IsRunning(atOnce));
    const RoutineHandle predicate = scheduler.Start(badPredicate());
    // 0.02 s is 1.2 frames, so this fails in pass 2, between the predicate in pass 1 and the 0.05
    // s wait at about pass 3.
    scheduler.CallDelayed(0.02, [] { throw std::runtime_error("call broke"); });
    clock.Step(10);

    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(scheduler.IsRunning(later));
    EXPECT_FALSE(scheduler.IsRunning(predicate));
    // What remains is the ticker, which counted all ten passes despite the four failures around
    // it.
    EXPECT_EQ(scheduler.Count(), 1u);
    EXPECT_EQ(live, 1);
    // An assertion that returns, since the lines below index the vector. The entries follow the
    // time of failure, not the order of the Start calls.
    ASSERT_EQ(capture.errors.size(), 4u);
    EXPECT_NE(capture.errors[0].find("no step"), std::string::npos);
    EXPECT_NE(capture.errors[1].find("predicate broke"), std::string::npos);
    EXPECT_NE(capture.errors[2].find("call broke"), std::string::npos);
    EXPECT_NE(capture.errors[3].find("bottle fell over"), std::string::npos);
    EXPECT_NE(capture.errors[3].find("pour"), std::string::npos);  // the tag names the routine
}

TEST_F(RoutineSchedulerTest, RoutineStoppedFromInsideAStepEndsAtItsNextWait) {
    int after = 0;
    // Captured by reference and assigned only when Start returns. The body reads it after its
    // first wait, by which time it is set.
    RoutineHandle self;
    const auto stopsItself = [&]() -> Routine {
        FrameCounter alive(live);
        co_await NextFrame();
        // The frame is still executing, so it cannot be destroyed at this point; the stop takes
        // effect at the next wait, and the second increment is not reached.
        scheduler.Stop(self);
        ++after;  // the step runs on to its next wait
        co_await NextFrame();
        ++after;
    };
    self = scheduler.Start(stopsItself());
    int ticks = 0;
    const RoutineHandle victim = scheduler.Start(Ticker(ticks, live));
    scheduler.CallNextFrame([&] { scheduler.Stop(victim); });  // later in the pass than the victim
    clock.Step(3);
    EXPECT_EQ(after, 1);
    // The victim was started before the call, so pass 1 resumes it once and then the call stops
    // it.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, SlowSegmentRunsAboutSevenPassesASecond) {
    std::vector<int> passes;
    const RoutineHandle handle = scheduler.CallOnSlowUpdate([&] { passes.push_back(clock.frame); });
    clock.Step(600);  // 10 s
    // 7 passes a second over 600 / 60 = 10 seconds.
    EXPECT_EQ(passes.size(), 70u);
    for (std::size_t i = 1; i < passes.size(); ++i) {
        const int gap = passes[i] - passes[i - 1];
        // One period is 60 / 7, about 8.57 frames, so whole-frame gaps alternate between 8 and 9.
        EXPECT_TRUE(gap == 8 || gap == 9) << "gap " << gap << " at pass " << i;
    }
    // Measured on unscaled time: pausing the game does not stop it.
    clock.timeScale = 0.f;
    passes.clear();
    clock.Step(60);
    EXPECT_EQ(passes.size(), 7u);

    // At 20 frames a second it still averages 7 a second, at most one per frame.
    passes.clear();
    // 200 frames of 0.05 s are again 10 seconds; a period is now about 2.86 frames.
    clock.Step(200, 1.f / 20.f);
    EXPECT_EQ(passes.size(), 70u);
    // A long hitch gives one pass, not a burst.
    passes.clear();
    // Two seconds cover 14 periods, yet a single pass runs.
    clock.Step(1, 2.f);
    EXPECT_EQ(passes.size(), 1u);
    // 8 / 60 is 0.133 s against a period of 0.143 s. Where the beat falls after the hitch decides
    // whether one more pass fits, hence an upper bound and not an exact count.
    clock.Step(8);  // under one period: nothing owed is made up
    EXPECT_LE(passes.size(), 2u);

    const std::size_t before = passes.size();
    EXPECT_TRUE(scheduler.Stop(handle));
    clock.Step(20);
    EXPECT_EQ(passes.size(), before);
}

TEST_F(RoutineSchedulerTest, SlowRoutineWaitingOneSecondTicksOncePerSecond) {
    std::vector<int> ticks;
    const auto tick = [&]() -> Routine {
        for (;;) {
            co_await WaitSeconds(1.0);
            ticks.push_back(clock.frame);
        }
    };
    // The owner is spelled out as an empty handle because the segment comes after it in the
    // argument list.
    scheduler.Start(tick(), "timers", Handle<Object>{}, RoutineScheduler::Segment::SlowUpdate);
    clock.Step(600);
    // The first tick lands on the seventh slow pass; later ones follow a second
    // after the previous tick, rounded up to a slow pass.
    ASSERT_GE(ticks.size(), 8u);
    // With the longest gap of 69 frames the ticks fall at 60, 129 and so on to 543, which is 8;
    // with the shortest of 60 they reach frame 600, which is 10.
    ASSERT_LE(ticks.size(), 10u);
    EXPECT_EQ(ticks.front(), 60);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], 60);
        // 60 frames of waiting plus at most one slow gap of 9 frames.
        EXPECT_LE(ticks[i] - ticks[i - 1], 69);
    }
}

TEST_F(RoutineSchedulerTest, ClearAndDestructionFreeEveryFrame) {
    int ticks = 0;
    Signal never;
    const auto waitsOnChild = [&]() -> Routine {
        FrameCounter alive(live);
        co_await Forever(live);
    };
    const auto waitsOnSignal = [&]() -> Routine {
        FrameCounter alive(live);
        co_await never;
    };
    scheduler.Start(Ticker(ticks, live), "a");
    scheduler.Start(waitsOnChild());
    // Placed in the slow segment so that Clear is tested on both segments.
    scheduler.Start(waitsOnSignal(), {}, Handle<Object>{}, RoutineScheduler::Segment::SlowUpdate);
    scheduler.CallPeriodic(1.0, [] {});
    // One ticker, two for the parent and its nested child, one for the signal waiter. The periodic
    // call has no FrameCounter.
    EXPECT_EQ(live, 4);
    clock.Step();
    scheduler.Clear();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
    clock.Step();
    // Counted in the pass before Clear; the pass after it finds nothing to resume.
    EXPECT_EQ(ticks, 1);

    // A routine that starts another while being freed leaves nothing behind.
    {
        RoutineScheduler local;
        const auto restarter = [&]() -> Routine {
            // Sits in the coroutine frame, so its destructor calls Start while the scheduler is
            // being destroyed. It keeps its own references because the restarter lambda, declared
            // after the scheduler, is already gone by then.
            struct Restart {
                RoutineScheduler& s;
                int& live;
                ~Restart() { s.Start(Forever(live)); }
            } restart{local, live};
            co_await NextFrame();
        };
        local.Start(waitsOnChild());
        local.Start(restarter());
        // The parent and child of waitsOnChild; restarter itself is not counted.
        EXPECT_EQ(live, 2);
    }
    // Any frame left over from the Start in the destructor would keep this above zero.
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineSchedulerTest, AdvanceFromInsideAPassIsRefused) {
    LogCapture capture;
    int ticks = 0;
    scheduler.Start(Ticker(ticks, live));
    const auto nested = [&]() -> Routine {
        co_await NextFrame();
        // Called in the middle of a pass: it logs one error and resumes nobody, so the ticker
        // stays at 1.
        scheduler.Advance(Time{});
    };
    scheduler.Start(nested());
    clock.Step();
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(capture.errors.size(), 1u);

    // Outside a pass it is allowed, and the routine whose step called it is skipped.
    int resumed = 0;
    const auto advancesInFirstStep = [&]() -> Routine {
        // This first step runs inside Start with no pass under way, so a real pass happens: the
        // ticker goes to 2. The calling routine is still executing and cannot be resumed by it.
        scheduler.Advance(Time{});
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    };
    scheduler.Start(advancesInFirstStep());
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(resumed, 0);
    clock.Step();
    EXPECT_EQ(resumed, 1);
}

TEST(RoutineSchedulerMain, IsOneProcessWideInstance) {
    RoutineScheduler& main = RoutineScheduler::Main();
    EXPECT_EQ(&main, &RoutineScheduler::Main());
    bool called = false;
    // The call refers to a local while the shared scheduler outlives this test, so it has to fire
    // before the test returns.
    main.CallNextFrame([&] { called = true; });
    Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.f / 60.f;
    main.Advance(time);
    EXPECT_TRUE(called);
}

}  // namespace
