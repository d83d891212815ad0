/*
 * Checks the collection helpers on small literal inputs and, where a result is random, on
 * properties that hold whatever is drawn. The fixture seeds the engine's generator and captures
 * the log; warnings_ is a live view of the captured entries, so they pile up within a test until
 * it clears them. A bad input shows up as an empty optional, a logged warning or an exception, and
 * the tests pin down which one each helper uses. One test also runs two threads against a single
 * list guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "framework/extensions/AngleExtensions.h"
#include "framework/extensions/ArgumentError.h"
#include "framework/extensions/ArrayExtensions.h"
#include "framework/extensions/DictionaryExtensions.h"
#include "framework/extensions/EnumerableExtensions.h"
#include "framework/extensions/GenericExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/OrderedDictionary.h"
#include "framework/runtime/LogCapture.h"

namespace framework {
namespace {

// The warnings of these operations go through the log facade at level 0: to
// the crash log as ": " + message and never to the console.
class CollectionExtensionsTest : public ::testing::Test {
protected:
    // The fixed seed makes the draws of a test independent of which tests ran before it.
    void SetUp() override { engine::Random::InitState(1234); }
    // Runs after each test of the fixture, so a helper that starts writing to the console fails
    // here even if its own test doesn't look.
    void TearDown() override { EXPECT_TRUE(log_.console.empty()); }
    testing::LogCapture log_;
    // Refers to the captured log itself, so clear() empties the capture and not a copy.
    std::vector<std::string>& warnings_ = log_.crash;
};

TEST_F(CollectionExtensionsTest, DistinctPicksAlwaysEnd) {
    struct Case {
        std::vector<int> list;
        int objects;
        // The smaller of the requested count and the number of different values: {1, 1, 2} asked
        // for 5 gives 2.
        size_t expected;
        // True when the pick comes up short. Asking three values for 3 is an exact fit and stays
        // silent, while four 7s hold a single distinct value and can't supply 2.
        bool warns;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 3, 3, false},
        {{1, 2, 3}, 3, 3, false},
        {{7, 7, 7, 7}, 2, 1, true},  // would draw 7 for ever
        {{1, 1, 2}, 5, 2, true},
        {{}, 1, 0, true},
        {{1, 2}, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Without this, a warning from an earlier case would make a silent case look as if it had
        // warned.
        warnings_.clear();
        const std::vector<int> picked = ListExtensions::Random(c.list, c.objects);
        EXPECT_EQ(picked.size(), c.expected);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size()) << "picks are distinct";
        for (int p : picked) EXPECT_TRUE(ArrayExtensions::Contains(c.list, p));
        EXPECT_EQ(!warnings_.empty(), c.warns);
    }
    // Two distinct values are asked for and exactly two exist, so the repeated 4 must not use up a
    // place.
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{4, 4, 5}, 2).size(), 2u);
}

TEST_F(CollectionExtensionsTest, SinglePicksAndShuffle) {
    const std::vector<int> v{1, 2, 3, 4};
    std::set<int> seen;
    // With even draws, the chance that one of four values is missing after 200 draws is about 4 *
    // 0.75^200, which is negligible. The dereference relies on v not being empty.
    for (int i = 0; i < 200; ++i) seen.insert(*ListExtensions::Random(v));
    EXPECT_EQ(seen.size(), 4u);
    // The predicate leaves one candidate, so the result doesn't depend on the draw.
    EXPECT_EQ(ListExtensions::Random(v, [](int x) { return x == 3; }), 3);
    EXPECT_FALSE(ArrayExtensions::Random(std::vector<int>{}).has_value());
    // A count of one also shows that the 201 successful picks above logged nothing. The array form
    // reports an empty input with the list form's text.
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], std::string(": ") + ListExtensions::kEmptyPickWarning);

    // Sorting the shuffled copy must give back v, which is already ascending. This proves that no
    // element is lost or doubled, not that the order changed.
    std::vector<int> shuffled = EnumerableExtensions::Shuffle(v);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, v);
}

TEST_F(CollectionExtensionsTest, SmallOperations) {
    EXPECT_EQ(ArrayExtensions::RemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    // An index equal to the size is already out of range.
    EXPECT_THROW(ArrayExtensions::RemoveAt(std::vector<int>{1}, 1), std::out_of_range);
    // The last argument decides whether the upper bound itself is excluded: 5 in 1 to 5 passes
    // with false and fails with true.
    EXPECT_TRUE(GenericExtensions::IsBetween(5, 1, 5, false));
    EXPECT_FALSE(GenericExtensions::IsBetween(5, 1, 5, true));
    EXPECT_FALSE(GenericExtensions::IsBetween(0, 1, 5, false));
    // Angles above 180 lose one turn, 270 - 360 = -90 and 540 - 360 = 180; 180 itself and negative
    // angles stay as they are.
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(270.f), -90.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(-270.f), -270.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(180.f), 180.f);
    EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(540.f), 180.f);
}

TEST_F(CollectionExtensionsTest, ListEditsAndMembership) {
    std::vector<std::string> list;
    ListExtensions::AddUnique(list, std::vector<std::string>{"a", "a", "b"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"})) << "duplicates within the other list are added once";
    ListExtensions::AddUnique(list, std::string("b"));
    ListExtensions::AddUnique(list, std::string("c"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));

    std::vector<int> numbers{1, 2, 1, 3, 1};
    ListExtensions::RemoveExisting(numbers, 1);
    EXPECT_EQ(numbers, (std::vector<int>{2, 1, 3, 1})) << "only the first occurrence goes";
    // The list is {2, 1, 3, 1} here. The two 1s in the argument account for both that remain, and
    // the 7, which isn't in the list, is passed over.
    ListExtensions::RemoveExistings(numbers, {1, 1, 7});
    EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
    // Comparing addresses shows that the items are appended in place and the same vector is
    // returned, so calls can be chained.
    EXPECT_EQ(&ListExtensions::WithItems(numbers, {4, 5}), &numbers);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 5}));

    struct Case {
        const char* name;
        std::vector<int> items;
        bool all, any;
    };
    // The list is {2, 3, 4, 5} by now. With no items asked for, "all" holds, as nothing is
    // missing, and "any" fails, as nothing can match.
    const Case cases[] = {
        {"no items", {}, true, false},
        {"all present", {5, 2}, true, true},
        {"some present", {2, 9}, false, true},
        {"none present", {8, 9}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListExtensions::HasAll(numbers, c.items), c.all);
        EXPECT_EQ(ListExtensions::HasAny(numbers, c.items), c.any);
    }
    const std::vector<int> empty;
    // A null list counts as having no items. The type is spelled out because nullptr gives the
    // compiler nothing to deduce it from.
    EXPECT_FALSE(ListExtensions::HasItems<int>(nullptr));
    EXPECT_FALSE(ListExtensions::HasItems(&empty));
    EXPECT_TRUE(ListExtensions::HasItems(&numbers));
    // Covers the whole test: removing the absent 7 and adding the duplicate "b" are not worth a
    // warning.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(CollectionExtensionsTest, SwapsOnlyInsideAndWarnsOtherwise) {
    struct Case {
        const char* name;
        std::size_t x, y;
        std::vector<int> expected;
        // The exact log entry, or null when the swap must stay silent. The entry gives both
        // indexes in call order and the count; with three elements the last valid index is 2, so 3
        // is refused.
        const char* warning;
    };
    const Case cases[] = {
        {"both inside", 0, 2, {3, 2, 1}, nullptr},
        {"same index", 1, 1, {1, 2, 3}, nullptr},
        {"index equal to the count", 1, 3, {1, 2, 3}, ": Could not swap indexes: [1, 3]. List count too low: [3]."},
        {"first index too large", 7, 0, {1, 2, 3}, ": Could not swap indexes: [7, 0]. List count too low: [3]."},
    };
    for (const Case& c : cases) {
        // Both forms run through the same cases, so they must agree down to the warning text.
        for (bool asArray : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (asArray ? " (array)" : " (list)"));
            warnings_.clear();
            std::vector<int> v{1, 2, 3};
            // The passed vector comes back by reference even when the swap is refused and its
            // contents stay untouched.
            std::vector<int>& same = asArray ? ArrayExtensions::SwapObjectsAtIndexes(v, c.x, c.y)
                                             : ListExtensions::SwapObjectsAtIndexes(v, c.x, c.y);
            EXPECT_EQ(&same, &v);
            EXPECT_EQ(v, c.expected);
            EXPECT_EQ(warnings_, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        }
    }
}

TEST_F(CollectionExtensionsTest, ThreadsTakingFromOneListEachGetDifferentItems) {
    std::vector<int> list(2000);
    // Each value equals its starting position, which lets the checks below detect both duplicates
    // and changes of order.
    for (int i = 0; i < 2000; ++i) list[static_cast<std::size_t>(i)] = i;
    std::mutex lock;
    std::vector<int> taken[2];
    // Two threads taking 1000 each use up exactly 2000 items, so no call meets an empty list. Each
    // thread fills its own vector; just the list and the mutex are shared.
    auto take = [&](std::vector<int>& into) {
        for (int i = 0; i < 1000; ++i) into.push_back(ListExtensions::GetAndRemoveFirst(list, lock));
    };
    // std::thread copies its arguments, so std::ref is needed for the results to land in taken.
    std::thread a(take, std::ref(taken[0])), b(take, std::ref(taken[1]));
    // Both joins must come before the reads below, or the checks would race with the threads.
    a.join();
    b.join();
    EXPECT_TRUE(list.empty());
    std::set<int> all(taken[0].begin(), taken[0].end());
    all.insert(taken[1].begin(), taken[1].end());
    // 2000 takes giving 2000 different values means that no item was handed out twice.
    EXPECT_EQ(all.size(), 2000u);
    EXPECT_TRUE(std::is_sorted(taken[0].begin(), taken[0].end())) << "each thread takes from the front";
}

TEST_F(CollectionExtensionsTest, ArrayLookupsAndTwoDimensionalPicks) {
    const std::vector<int> array{4, 8, 15, 16};
    EXPECT_EQ(ArrayExtensions::Find(array, 15), 15);
    // A miss is an empty optional, so it can't be confused with a stored value.
    EXPECT_EQ(ArrayExtensions::Find(array, 23), std::nullopt);
    std::vector<int> visited;
    ArrayExtensions::ForEach(array, [&](int v) { visited.push_back(v); });
    EXPECT_EQ(visited, array);

    const std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
    std::set<int> seen;
    // A vector of rows selects the form that returns a single cell, not a row.
    for (int i = 0; i < 300; ++i) seen.insert(*ArrayExtensions::Random(grid));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6})) << "every cell can come up";
    // Rows of unequal length are an error, whereas a grid without rows just gives no pick.
    EXPECT_THROW(ArrayExtensions::Random(std::vector<std::vector<int>>{{1, 2}, {3}}), ArgumentError);
    EXPECT_EQ(ArrayExtensions::Random(std::vector<std::vector<int>>{}), std::nullopt);

    // Drops anything the grid picks logged, so the comparison below sees the short-array warning
    // alone.
    warnings_.clear();
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{1}, 2).size(), 1u);
    EXPECT_EQ(warnings_, std::vector<std::string>{std::string(": ") + ArrayExtensions::kShortArrayWarning})
        << "the array form names the array";
}

TEST_F(CollectionExtensionsTest, DictionaryHelpers) {
    std::vector<int> target{1};
    const std::vector<int> source{2, 3};
    DictionaryExtensions::AddRange(&target, &source);
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3}));
    // Caught by hand instead of with EXPECT_THROW because the parameter name has to be checked
    // too; ADD_FAILURE covers a call that returns normally.
    try {
        DictionaryExtensions::AddRange<std::vector<int>>(nullptr, &source);
        ADD_FAILURE() << "no error for a missing target";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "target");
    }
    try {
        DictionaryExtensions::AddRange<std::vector<int>, std::vector<int>>(&target, nullptr);
        ADD_FAILURE() << "no error for a missing source";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }

    OrderedDictionary<std::string, int> ordered{{"b", 1}};
    const OrderedDictionary<std::string, int> more{{"z", 26}, {"b", 9}, {"a", 2}};
    DictionaryExtensions::AddUnique(&ordered, &more);
    EXPECT_EQ(ordered, (OrderedDictionary<std::string, int>{{"b", 1}, {"z", 26}, {"a", 2}}))
        << "kept keys keep their values; new ones follow in the source's order";
    // Unlike AddRange, a null source is accepted here and changes nothing.
    DictionaryExtensions::AddUnique<OrderedDictionary<std::string, int>>(&ordered, nullptr);
    EXPECT_EQ(ordered.size(), 3u);
    std::map<std::string, int> sorted{{"a", 1}};
    const std::map<std::string, int> sortedMore{{"a", 5}, {"c", 3}};
    DictionaryExtensions::AddUnique(&sorted, &sortedMore);
    EXPECT_EQ(sorted, (std::map<std::string, int>{{"a", 1}, {"c", 3}}));

    const OrderedDictionary<std::string, double> values{{"coins", 120}, {"speed", 2.5}};
    // Entries are separated by a line break and each value stands in square brackets; the double
    // 120 prints without a decimal part.
    EXPECT_EQ(DictionaryExtensions::Jsonize(values), "{\"coins\": [120]\n\"speed\": [2.5]}");
    EXPECT_EQ(DictionaryExtensions::Print(values), "coins: 120\nspeed: 2.5");
    const OrderedDictionary<std::string, std::string> texts{{"lang", "German"}, {"level", "12"}};
    EXPECT_EQ(DictionaryExtensions::Print(texts), "lang: German\nlevel: 12");
}

TEST_F(CollectionExtensionsTest, WeightedPickFollowsTheRunningSum) {
    const std::vector<std::pair<char, float>> items{{'a', 1.f}, {'b', 0.f}, {'c', 3.f}};
    const auto weight = [](const std::pair<char, float>& i) { return i.second; };
    struct Case {
        // Fraction of the total weight. 0.25 of 4 is 1, which the running sum reaches at 'a';
        // 0.2501 of 4 is 1.0004, which it reaches at 'c'.
        double r;
        char expected;
    };
    // total 4: 'a' while 4r <= 1, then 'c'; 'b' (weight 0 after 'a') never.
    const Case cases[] = {{0.0, 'a'}, {0.1, 'a'}, {0.25, 'a'}, {0.2501, 'c'}, {0.9999, 'c'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(EnumerableExtensions::PickByWeight(items, weight, c.r)->first, c.expected);
    }
    // A leading item of weight 0 can still be picked: for r = 0 the target is 0, and the running
    // sum is there at once.
    const std::vector<std::pair<char, float>> zeroFirst{{'z', 0.f}, {'y', 2.f}};
    EXPECT_EQ(EnumerableExtensions::PickByWeight(zeroFirst, weight, 0.0)->first, 'z');
    EXPECT_EQ(EnumerableExtensions::PickByWeight(std::vector<std::pair<char, float>>{}, weight, 0.5), std::nullopt);

    std::map<char, int> counts;
    // Weights 1 and 3 lead to roughly 100 and 300 of 400 picks, so the comparison below has a wide
    // margin.
    for (int i = 0; i < 400; ++i) ++counts[EnumerableExtensions::GetRandomElementByWeight(items, weight)->first];
    EXPECT_EQ(counts.count('b'), 0u);
    EXPECT_GT(counts['c'], counts['a']);
}

TEST_F(CollectionExtensionsTest, GenericMembershipAndOneElementCollections) {
    const int five = 5;
    EXPECT_TRUE(GenericExtensions::Has(&five, std::vector<int>{1, 5}));
    EXPECT_FALSE(GenericExtensions::Has(&five, std::vector<int>{1, 2}));
    try {
        // The value is passed by pointer, which is how a missing one can be reported under its
        // parameter name.
        GenericExtensions::Has<int>(nullptr, {1});
        ADD_FAILURE() << "no error for a missing source";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
    EXPECT_EQ(GenericExtensions::InArray(7), std::vector<int>{7});
    EXPECT_EQ(GenericExtensions::InList(std::string("x")), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace framework
