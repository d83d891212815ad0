// When each kind of wait and scheduled call fires, under a fixed 1/60 s step.
// Frame N is the N-th Advance; frame 0 means "inside Start".

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Signal.h"
#include "engine/RoutineTestClock.h"

using namespace engine;
using routine_test::StepClock;

namespace {

// Shared between a waiting routine, which records when it resumed, and the test, which sets the
// flag, signal or handle being waited on. Routines hold it by reference, so it must exist for as
// long as they can resume.
struct Probe {
    // Must be set before the routine starts: Mark dereferences it unchecked, and a wait that is
    // already satisfied gets there inside Start.
    const int* frame = nullptr;
    // -1 means not resumed yet; 0 is a real result, for a routine that got through its wait inside
    // Start.
    int resumedAt = -1;
    bool flag = false;
    Signal signal;
    RoutineHandle other;

    void Mark() { resumedAt = *frame; }
};

// The routines down to AwaitOther that take a Probe are free functions, so the case table can hold
// them as plain function pointers.
Routine AwaitNextFrame(Probe& p) {
    co_await NextFrame();
    p.Mark();
}
Routine AwaitHalfSecond(Probe& p) {
    co_await WaitSeconds(0.5);
    p.Mark();
}
Routine AwaitNoTime(Probe& p) {
    // A zero wait still suspends, so Mark runs in pass 1 and not in Start.
    co_await WaitSeconds(0.0);
    p.Mark();
}
Routine AwaitHalfRealSecond(Probe& p) {
    co_await WaitRealSeconds(0.5);
    p.Mark();
}
Routine AwaitFlag(Probe& p) {
    co_await WaitUntil([&p] { return p.flag; });
    p.Mark();
}
Routine AwaitSignal(Probe& p) {
    // A signal that is already set lets the routine go straight on, giving frame 0.
    co_await p.signal;
    p.Mark();
}
// 0.25 s is 15 frames; used both as a nested child and as a separately started routine.
Routine QuarterSecond() { co_await WaitSeconds(0.25); }
Routine AwaitChild(Probe& p) {
    co_await QuarterSecond();
    p.Mark();
}
Routine AwaitOther(Probe& p) {
    co_await p.other;
    p.Mark();
}

TEST(RoutineWait, ResumesOnTheExpectedFrame) {
    struct Case {
        const char* name;
        float timeScale;
        // Plain function pointers suffice because the lambdas in the table capture nothing. A null
        // setup or trigger means there is none.
        Routine (*make)(Probe&);
        void (*setup)(Probe&, RoutineScheduler&);  // before the routine starts
        int triggerAfter;                            // frame after which `trigger` runs
        void (*trigger)(Probe&);
        int expected;                                // -1: not within the run
    };
    const auto setFlag = [](Probe& p) { p.flag = true; };
    const auto setSignal = [](Probe& p) { p.signal.Set(); };
    // Scaled waits take seconds * 60 / timeScale frames: 0.5 s is 30 at full speed and 60 at half
    // speed. At scale 0 scaled time stands still, so the wait does not end, while the real-time
    // wait still takes 30.
    const std::vector<Case> cases = {
        {"next frame", 1.f, AwaitNextFrame, nullptr, 0, nullptr, 1},
        {"0.5 s scaled", 1.f, AwaitHalfSecond, nullptr, 0, nullptr, 30},
        {"0.5 s scaled at half speed", 0.5f, AwaitHalfSecond, nullptr, 0, nullptr, 60},
        {"0.5 s scaled while paused", 0.f, AwaitHalfSecond, nullptr, 0, nullptr, -1},
        {"0.5 s real while paused", 0.f, AwaitHalfRealSecond, nullptr, 0, nullptr, 30},
        {"0 s still waits a frame", 1.f, AwaitNoTime, nullptr, 0, nullptr, 1},
        {"predicate made true", 1.f, AwaitFlag, nullptr, 10, setFlag, 11},
        {"predicate already true", 1.f, AwaitFlag, [](Probe& p, RoutineScheduler&) { p.flag = true; }, 0, nullptr, 0},
        {"predicate never true", 1.f, AwaitFlag, nullptr, 0, nullptr, -1},
        {"signal set", 1.f, AwaitSignal, nullptr, 20, setSignal, 21},
        {"signal already set", 1.f, AwaitSignal, [](Probe& p, RoutineScheduler&) { p.signal.Set(); }, 0, nullptr, 0},
        {"signal set and reset before the pass", 1.f, AwaitSignal, nullptr, 5,
         [](Probe& p) {
             // Set has to release the routine already waiting, even though Reset follows before
             // the next pass. If the pass merely looked at the signal's current state, it would
             // find it unset and the routine would go on waiting instead of resuming in frame 6.
             p.signal.Set();
             p.signal.Reset();
         },
         6},
        {"nested child", 1.f, AwaitChild, nullptr, 0, nullptr, 15},
        {"other routine", 1.f, AwaitOther,
         [](Probe& p, RoutineScheduler& s) { p.other = s.Start(QuarterSecond()); }, 0, nullptr, 15},
        {"other routine already ended", 1.f, AwaitOther,
         [](Probe& p, RoutineScheduler& s) { p.other = s.CallNextFrame([] {}); s.Stop(p.other); }, 0, nullptr, 0},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineScheduler scheduler;
        StepClock clock(scheduler);
        clock.timeScale = c.timeScale;
        Probe probe;
        probe.frame = &clock.frame;
        // Runs before Start so that the flag, signal or handle is in place at the first await. It
        // also puts the "other routine" ahead in the pass, and the waiter resumes in the same pass
        // 15 in which the other ends.
        if (c.setup) c.setup(probe, scheduler);
        scheduler.Start(c.make(probe));
        // Stops at the first resumption or after 120 frames; the longest expected wait is 60, so
        // -1 means the wait did not end.
        for (int f = 0; f < 120 && probe.resumedAt < 0; ++f) {
            // Runs between passes: with triggerAfter 10 the flag turns true once frame 10 is over,
            // and pass 11 is the first to see it.
            if (c.trigger && clock.frame == c.triggerAfter) c.trigger(probe);
            clock.Step();
        }
        EXPECT_EQ(probe.resumedAt, c.expected);
    }
}

TEST(RoutineWait, ScheduledCallsFireOnTheExpectedFrames) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<RoutineHandle(RoutineScheduler&, std::function<void()>)> schedule;
        int frames;
        // Frames on which the callback runs, in order; empty if it does not run.
        std::vector<int> expected;
    };
    // A periodic call first fires after one full period, at 30 and not at 0. A period of zero
    // fires once per pass.
    const std::vector<Case> cases = {
        {"next frame", 1.f, [](RoutineScheduler& s, auto fn) { return s.CallNextFrame(fn); }, 120, {1}},
        {"delayed 0.5 s", 1.f, [](RoutineScheduler& s, auto fn) { return s.CallDelayed(0.5, fn); }, 120, {30}},
        {"delayed 0.5 s at half speed", 0.5f, [](RoutineScheduler& s, auto fn) { return s.CallDelayed(0.5, fn); }, 120, {60}},
        {"delayed 0.5 s while paused", 0.f, [](RoutineScheduler& s, auto fn) { return s.CallDelayed(0.5, fn); }, 120, {}},
        {"delayed 0.5 s real while paused", 0.f,
         [](RoutineScheduler& s, auto fn) { return s.CallDelayed(0.5, fn, true); }, 120, {30}},
        {"periodic 0.5 s", 1.f, [](RoutineScheduler& s, auto fn) { return s.CallPeriodic(0.5, fn); }, 120, {30, 60, 90, 120}},
        {"periodic 0.5 s real while paused", 0.f,
         [](RoutineScheduler& s, auto fn) { return s.CallPeriodic(0.5, fn, true); }, 120, {30, 60, 90, 120}},
        {"periodic every frame", 1.f, [](RoutineScheduler& s, auto fn) { return s.CallPeriodic(0.0, fn); }, 3, {1, 2, 3}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineScheduler scheduler;
        StepClock clock(scheduler);
        clock.timeScale = c.timeScale;
        std::vector<int> fired;
        const RoutineHandle handle = c.schedule(scheduler, [&] { fired.push_back(clock.frame); });
        // Returns from the whole test on failure, so the cases after it do not run.
        ASSERT_TRUE(handle.IsValid());
        clock.Step(c.frames);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST(RoutineWait, PeriodicCallKeepsItsPhaseAndSkipsMissedBeats) {
    RoutineScheduler scheduler;
    StepClock clock(scheduler);
    int calls = 0;
    // 0.04 s is 2.4 frames: resetting the period at each call would give 20
    // calls a second instead of 25.
    const RoutineHandle handle = scheduler.CallPeriodic(0.04, [&] { ++calls; });
    clock.Step(60);
    // Beats fall due at 2.4, 4.8, 7.2, 9.6 and 12 frames, so the calls land on passes 3, 5, 8, 10
    // and 12: five calls in 12 frames, 25 in 60.
    EXPECT_EQ(calls, 25);
    // The second part reuses the counter, so the first call must be gone.
    scheduler.Stop(handle);

    // After a one-second hitch a 0.1 s period fires once, then resumes its beat.
    calls = 0;
    scheduler.CallPeriodic(0.1, [&] { ++calls; });
    // One pass covers ten periods of 0.1 s but makes a single call.
    clock.Step(1, 1.f);
    EXPECT_EQ(calls, 1);
    clock.Step(5);  // 0.083 s
    EXPECT_EQ(calls, 1);
    // Six frames after the hitch make 0.1 s, one full period, so the beat counts on from the
    // hitch.
    clock.Step(1);  // 0.1 s
    EXPECT_EQ(calls, 2);
}

TEST(RoutineWait, NestedRoutinesRunInlineAndFreeTheirFrames) {
    RoutineScheduler scheduler;
    StepClock clock(scheduler);
    std::vector<int> log;
    // Entries are a code for the place plus the frame: 201 is the leaf's second step in frame 1.
    // The frame comes in by reference so that the value read after a wait is the current one.
    const auto leaf = [](std::vector<int>& out, const int& frame) -> Routine {
        out.push_back(100 + frame);
        co_await NextFrame();
        out.push_back(200 + frame);
    };
    const auto middle = [&leaf](std::vector<int>& out, const int& frame) -> Routine {
        // The second leaf starts as soon as the first has ended, within the same pass, which is
        // why 101 follows 201.
        co_await leaf(out, frame);
        co_await leaf(out, frame);
        out.push_back(300 + frame);
    };
    const auto root = [&middle](std::vector<int>& out, const int& frame) -> Routine {
        co_await middle(out, frame);
        out.push_back(400 + frame);
    };
    const RoutineHandle handle = scheduler.Start(root(log, clock.frame));
    EXPECT_EQ(log, (std::vector<int>{100}));  // first step reaches the innermost child at once
    // Pass 1 ends the first leaf and starts the second; pass 2 ends the second leaf, then middle,
    // then root. The third pass has nothing left to do.
    clock.Step(3);
    // Each child resumes the parent in the pass it ends.
    EXPECT_EQ(log, (std::vector<int>{100, 201, 101, 202, 302, 402}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST(RoutineWait, ChildExceptionReachesTheParent) {
    routine_test::LogCapture capture;
    RoutineScheduler scheduler;
    StepClock clock(scheduler);
    std::string caught;
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child broke");
    };
    const auto parent = [&]() -> Routine {
        try {
            // The child fails in pass 1, and its exception comes out of this await, inside the
            // parent's try block.
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
        // Placed after the handler because co_await is not allowed inside a catch block. It keeps
        // the parent running past pass 1, so the test can tell a parent that survived from one
        // that ended.
        co_await NextFrame();
    };
    const RoutineHandle handle = scheduler.Start(parent());
    clock.Step();
    EXPECT_EQ(caught, "child broke");
    EXPECT_TRUE(scheduler.IsRunning(handle));
    // The parent caught the exception, so the scheduler has nothing to report.
    EXPECT_TRUE(capture.errors.empty());
    clock.Step();
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

}  // namespace
