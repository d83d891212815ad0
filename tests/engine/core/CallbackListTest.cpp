#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"

namespace {

using engine::CallbackList;

// What listeners do to the list while it raises: each case's first raise
// and the raise after it, as the listeners record them.
TEST(CallbackList, ChangesDuringARaiseFollowTheSnapshotRules) {
    struct Case {
        const char* name;
        std::vector<std::string> firstRaise, secondRaise;
    };
    const Case cases[] = {
        {"add", {"a", "b"}, {"a", "b", "late"}},
        {"remove a later one", {"a"}, {"a"}},
        {"remove itself", {"a", "b"}, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        CallbackList<> list;
        std::vector<std::string> heard;
        int b = 0;
        int a = 0;
        bool added = false;
        a = list.Add([&] {
            heard.push_back("a");
            if (name == "add" && !added) {
                added = true;
                list.Add([&] { heard.push_back("late"); });
            }
            if (name == "remove a later one") list.Remove(b);
            if (name == "remove itself") list.Remove(a);
        });
        b = list.Add([&] { heard.push_back("b"); });
        list.Raise();
        EXPECT_EQ(heard, c.firstRaise);
        heard.clear();
        list.Raise();
        EXPECT_EQ(heard, c.secondRaise);
    }
}

// A raise inside a raise (of the same kind of list) walks its own copy: the
// outer one goes on with its listeners afterwards.
TEST(CallbackList, NestedRaisesKeepTheirOwnListeners) {
    CallbackList<int> outer, inner;
    std::vector<std::string> heard;
    inner.Add([&](int v) { heard.push_back("inner " + std::to_string(v)); });
    outer.Add([&](int v) {
        heard.push_back("outer1 " + std::to_string(v));
        inner.Raise(v + 1);
        outer.Add([&](int) { heard.push_back("never in this raise"); });
    });
    outer.Add([&](int v) { heard.push_back("outer2 " + std::to_string(v)); });
    outer.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"outer1 1", "inner 2", "outer2 1"}));
}

// A listener may destroy the list it is called from (a button whose click
// closes its screen); the rest of that raise still runs, and what the
// listeners hold is released once it ends.
TEST(CallbackList, AListenerMayDestroyItsList) {
    auto list = std::make_unique<CallbackList<>>();
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    std::vector<std::string> heard;
    list->Add([&] {
        heard.push_back("first");
        list.reset();
    });
    list->Add([&heard, held] { heard.push_back("second " + std::to_string(*held)); });
    held.reset();
    list->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second 7"}));
    EXPECT_TRUE(watch.expired());
}

// A listener that throws ends the raise and lets go of its copy of the list
// all the same; the next raise starts clean.
TEST(CallbackList, AThrowingListenerLeavesTheNextRaiseWhole) {
    auto list = std::make_unique<CallbackList<>>();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    int calls = 0;
    bool thrown = false;
    list->Add([&calls, &thrown, held] {
        ++calls;
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("boom");
        }
    });
    list->Add([&] { ++calls; });
    held.reset();
    EXPECT_THROW(list->Raise(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    list->Raise();
    EXPECT_EQ(calls, 3);
    list.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
