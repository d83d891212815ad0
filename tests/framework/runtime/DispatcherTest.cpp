/*
 * Checks the queue that carries work from any thread to the main thread. RunOnMain stores an
 * action, and an enabled dispatcher in the scene drains the queue during a frame, then looks at
 * the back key. The queue does not belong to one dispatcher, so work outlives it and waits for the
 * next. Tests therefore queue first, run a frame, and only then look at the journal.
 */
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace framework {
namespace {

using Strings = std::vector<std::string>;

// A fresh headless engine with one dispatcher in a scene; frames run the real loop.
class DispatcherTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process, so it is reset as well as the engine; otherwise
    // actions left by one test could run in the next, with references to locals that are gone.
    void SetUp() override {
        Dispatcher::ResetForTests();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
    }
    void TearDown() override {
        engine::Engine::Reset();
        Dispatcher::ResetForTests();
    }
    static Dispatcher& AddDispatcher(const char* name = "Dispatcher") {
        return *engine::NewObject(name)->AddComponent<Dispatcher>();
    }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
};

TEST_F(DispatcherTest, ActionsFromTwoThreadsKeepTheirPerThreadOrder) {
    AddDispatcher();
    constexpr int kPerThread = 500;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence), written on the main thread only
    auto producer = [&](int thread) {
        // The action runs after the loop has moved on, so thread and i are captured by value; ran
        // is captured by reference and outlives the frame.
        for (int i = 0; i < kPerThread; ++i) Dispatcher::RunOnMain([&ran, thread, i] { ran.emplace_back(thread, i); });
    };
    std::thread a(producer, 0), b(producer, 1);
    // Both joins come before the frame, so all 1000 actions are queued when the drain starts.
    a.join();
    b.join();
    Frame();
    ASSERT_EQ(ran.size(), 2u * kPerThread);
    int next[2] = {0, 0};
    // The two threads may interleave in any way; the check only asks that each thread's own
    // numbers come out as 0, 1, 2 and so on.
    for (auto [thread, i] : ran) EXPECT_EQ(i, next[thread]++);
}

TEST_F(DispatcherTest, ActionQueuedDuringADrainRunsInThatDrainAfterTheOthers) {
    Dispatcher& dispatcher = AddDispatcher();
    Strings journal;
    Dispatcher::RunOnMain([&] {
        journal.push_back("first");
        // Work queued by a running action goes behind what is already waiting, so second comes
        // before nested, and nested twice comes last, all in one frame.
        Dispatcher::RunOnMain([&] {
            journal.push_back("nested");
            Dispatcher::RunOnMain([&] { journal.push_back("nested twice"); });
        });
        dispatcher.Drain();  // re-entrant drain: does nothing, no deadlock
    });
    Dispatcher::RunOnMain([&] { journal.push_back("second"); });
    Frame();
    EXPECT_EQ(journal, (Strings{"first", "second", "nested", "nested twice"}));
}

TEST_F(DispatcherTest, AnotherThreadQueueingDuringADrainIsNotBlockedAndRunsNextDrain) {
    AddDispatcher();
    Strings journal;
    Dispatcher::RunOnMain([&] {
        // The main thread waits for a worker that itself queues work: holding the
        // queue's lock during actions would deadlock here.
        std::thread worker([&] { Dispatcher::RunOnMain([&] { journal.push_back("from worker"); }); });
        worker.join();
        journal.push_back("waited");
    });
    Frame();
    // The worker's action was queued before the drain ended, yet it is left for the next frame,
    // unlike work queued by the main thread itself.
    EXPECT_EQ(journal, Strings{"waited"});
    Frame();
    EXPECT_EQ(journal, (Strings{"waited", "from worker"}));
}

TEST_F(DispatcherTest, ThrowingActionIsLoggedAndTheDrainGoesOn) {
    testing::LogCapture capture;
    AddDispatcher();
    Strings journal;
    Dispatcher::RunOnMain([&] { journal.push_back("a"); });
    Dispatcher::RunOnMain([] { throw std::runtime_error("bad action"); });
    // An int is not a std::exception, so it leaves nothing in the exception list, only an error
    // line on the console. The drain has to catch both kinds to reach b.
    Dispatcher::RunOnMain([] { throw 42; });
    Dispatcher::RunOnMain([&] { journal.push_back("b"); });
    EXPECT_NO_THROW(Frame());
    EXPECT_EQ(journal, (Strings{"a", "b"}));
    EXPECT_EQ(capture.exceptions, Strings{"bad action"});
    ASSERT_EQ(capture.console.size(), 2u);
    EXPECT_EQ(capture.console[0], "E|std::runtime_error: bad action");
    EXPECT_EQ(capture.console[1].substr(0, 2), "E|");

    // The queue still works afterwards.
    Dispatcher::RunOnMain([&] { journal.push_back("c"); });
    Frame();
    EXPECT_EQ(journal.back(), "c");
}

TEST_F(DispatcherTest, BackKeyFiresOnceAfterTheDrain) {
    Dispatcher& dispatcher = AddDispatcher();
    Strings journal;
    bool backDown = false;
    // Replaces the engine's input with a flag the test controls.
    dispatcher.SetBackKeySource([&] { return backDown; });

    backDown = true;
    Frame();  // no listener: nothing happens

    dispatcher.OnBackPressed += [&] { journal.push_back("back"); };
    Dispatcher::RunOnMain([&] { journal.push_back("queued"); });
    // The flag is still true from the frame before. The listener was attached before the action
    // was queued, but the action runs first because the key is looked at after the drain.
    Frame();
    EXPECT_EQ(journal, (Strings{"queued", "back"}));

    backDown = false;
    Frame();
    EXPECT_EQ(journal.size(), 2u);
}

// Follows one counter through the life of two dispatchers: it stays still while none exists or the
// only one is disabled, and rises by one for each action once draining resumes.
TEST_F(DispatcherTest, WorkQueuedBeforeADispatcherExistsIsDeliveredOnceOneAppears) {
    EXPECT_FALSE(Dispatcher::Exists());
    int runs = 0;
    Dispatcher::RunOnMain([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 0);

    Dispatcher& first = AddDispatcher("first");
    EXPECT_TRUE(Dispatcher::Exists());
    Frame();
    EXPECT_EQ(runs, 1);

    // Disabled: stops draining; queued work waits.
    first.SetEnabled(false);
    Dispatcher::RunOnMain([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 1);
    first.SetEnabled(true);
    Frame();
    EXPECT_EQ(runs, 2);

    // Gone: work waits for the next dispatcher.
    first.Owner()->Destroy();
    Frame();
    EXPECT_FALSE(Dispatcher::Exists());
    Dispatcher::RunOnMain([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 2);
    AddDispatcher("later");
    Frame();
    EXPECT_EQ(runs, 3);
}

TEST_F(DispatcherTest, BackKeyFromTheEngineInput) {
    Dispatcher& dispatcher = AddDispatcher();
    int backs = 0;
    dispatcher.OnBackPressed += [&] { ++backs; };
    engine::Engine::Current().Headless()->InjectBackKey();
    Frame();
    // The second frame shows that one injected press is not reported again.
    Frame();
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace framework
