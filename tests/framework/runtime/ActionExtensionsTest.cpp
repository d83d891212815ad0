/*
 * Checks how an action calls its listeners: in the order they were added, each with the full
 * arguments, and not at all when none is attached. A listener that throws ends the call, and the
 * exception reaches whoever fired.
 */
#include "framework/runtime/ActionExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

TEST(ActionExtensions, FireCallsTargetsInOrderOrNothing) {
    Action<int, std::string, double, char> empty;
    ActionExtensions::Fire(empty, 1, std::string("a"), 2.0, 'c');  // nothing attached: nothing happens
    std::function<void()> none;
    ActionExtensions::Fire(none);

    std::vector<std::string> journal;
    Action<int, std::string, double, char> four;
    four += [&](int i, std::string s, double, char c) { journal.push_back("1:" + std::to_string(i) + s + c); };
    four += [&](int, std::string, double d, char) { journal.push_back("2:" + std::to_string(int(d))); };
    four += [&](int, std::string, double, char) { journal.push_back("3"); };
    ActionExtensions::Fire(four, 7, std::string("x"), 9.0, 'z');
    EXPECT_EQ(journal, (std::vector<std::string>{"1:7xz", "2:9", "3"}));
}

TEST(ActionExtensions, RemovalTakesTheLatestEqualAndThrowsPropagate) {
    std::vector<int> journal;
    Action<> action;
    // Named so that the same listener can be added twice and later passed to the removal.
    Listener<> one([&] { journal.push_back(1); });
    action += one;
    action += [&] { throw std::runtime_error("stop"); };
    action += one;
    EXPECT_THROW(ActionExtensions::Fire(action), std::runtime_error);
    EXPECT_EQ(journal, std::vector<int>{1});

    action -= one;  // the later registration goes; the throwing one stays in front of nothing
    EXPECT_EQ(action.Count(), 2u);
    journal.clear();
    EXPECT_THROW(ActionExtensions::Fire(action), std::runtime_error);
    // Shows which copy was removed: with the earlier one gone, the throwing listener would run
    // first and the journal would stay empty.
    EXPECT_EQ(journal, std::vector<int>{1});
    action.Clear();
    EXPECT_FALSE(action);
}

}  // namespace
}  // namespace framework
