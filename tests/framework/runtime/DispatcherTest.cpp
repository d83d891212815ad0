#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace framework {
namespace {

using Strings = std::vector<std::string>;

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { Dispatcher::ResetForTests(); }
    void TearDown() override { Dispatcher::ResetForTests(); }
    engine::Time frame;
};

TEST_F(DispatcherTest, ActionsFromTwoThreadsKeepTheirPerThreadOrder) {
    Dispatcher dispatcher;
    constexpr int kPerThread = 500;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence), written on the main thread only
    auto producer = [&](int thread) {
        for (int i = 0; i < kPerThread; ++i) Dispatcher::RunOnMain([&ran, thread, i] { ran.emplace_back(thread, i); });
    };
    std::thread a(producer, 0), b(producer, 1);
    a.join();
    b.join();
    dispatcher.Update(frame);
    ASSERT_EQ(ran.size(), 2u * kPerThread);
    int next[2] = {0, 0};
    for (auto [thread, i] : ran) EXPECT_EQ(i, next[thread]++);
}

TEST_F(DispatcherTest, ActionQueuedDuringADrainRunsInThatDrainAfterTheOthers) {
    Dispatcher dispatcher;
    Strings journal;
    Dispatcher::RunOnMain([&] {
        journal.push_back("first");
        Dispatcher::RunOnMain([&] {
            journal.push_back("nested");
            Dispatcher::RunOnMain([&] { journal.push_back("nested twice"); });
        });
        dispatcher.Drain();  // re-entrant drain: does nothing, no deadlock
    });
    Dispatcher::RunOnMain([&] { journal.push_back("second"); });
    dispatcher.Update(frame);
    EXPECT_EQ(journal, (Strings{"first", "second", "nested", "nested twice"}));
}

TEST_F(DispatcherTest, AnotherThreadQueueingDuringADrainIsNotBlockedAndRunsNextDrain) {
    Dispatcher dispatcher;
    Strings journal;
    Dispatcher::RunOnMain([&] {
        // The main thread waits for a worker that itself queues work: holding the
        // queue's lock during actions would deadlock here.
        std::thread worker([&] { Dispatcher::RunOnMain([&] { journal.push_back("from worker"); }); });
        worker.join();
        journal.push_back("waited");
    });
    dispatcher.Update(frame);
    EXPECT_EQ(journal, Strings{"waited"});
    dispatcher.Update(frame);
    EXPECT_EQ(journal, (Strings{"waited", "from worker"}));
}

TEST_F(DispatcherTest, ThrowingActionIsLoggedAndTheDrainGoesOn) {
    testing::LogCapture capture;
    Dispatcher dispatcher;
    Strings journal;
    Dispatcher::RunOnMain([&] { journal.push_back("a"); });
    Dispatcher::RunOnMain([] { throw std::runtime_error("bad action"); });
    Dispatcher::RunOnMain([] { throw 42; });
    Dispatcher::RunOnMain([&] { journal.push_back("b"); });
    EXPECT_NO_THROW(dispatcher.Update(frame));
    EXPECT_EQ(journal, (Strings{"a", "b"}));
    EXPECT_EQ(capture.exceptions, Strings{"bad action"});
    ASSERT_EQ(capture.console.size(), 2u);
    EXPECT_EQ(capture.console[0], "E|std::runtime_error: bad action");
    EXPECT_EQ(capture.console[1].substr(0, 2), "E|");

    // The queue still works afterwards.
    Dispatcher::RunOnMain([&] { journal.push_back("c"); });
    dispatcher.Update(frame);
    EXPECT_EQ(journal.back(), "c");
}

TEST_F(DispatcherTest, BackKeyFiresOnceAfterTheDrain) {
    Dispatcher dispatcher;
    Strings journal;
    bool backDown = false;
    dispatcher.SetBackKeySource([&] { return backDown; });

    backDown = true;
    dispatcher.Update(frame);  // no listener: nothing happens

    dispatcher.OnBackPressed += [&] { journal.push_back("back"); };
    Dispatcher::RunOnMain([&] { journal.push_back("queued"); });
    dispatcher.Update(frame);
    EXPECT_EQ(journal, (Strings{"queued", "back"}));

    backDown = false;
    dispatcher.Update(frame);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(DispatcherTest, WorkQueuedBeforeADispatcherExistsIsDeliveredOnceOneAppears) {
    EXPECT_FALSE(Dispatcher::Exists());
    int runs = 0;
    Dispatcher::RunOnMain([&] { ++runs; });
    {
        Dispatcher first;
        EXPECT_TRUE(Dispatcher::Exists());
        EXPECT_EQ(Dispatcher::Instance(), &first);
        Dispatcher duplicate;  // not the instance: its drain does nothing
        EXPECT_EQ(Dispatcher::Instance(), &first);
        duplicate.Update(frame);
        EXPECT_EQ(runs, 0);
        first.Update(frame);
        EXPECT_EQ(runs, 1);
        Dispatcher::RunOnMain([&] { ++runs; });
    }
    EXPECT_FALSE(Dispatcher::Exists());
    Dispatcher later;
    later.Update(frame);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace framework
