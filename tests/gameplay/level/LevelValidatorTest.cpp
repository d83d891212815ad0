/*
 * Checks the rules a board must meet, mostly through tables that pair a board with the one fault
 * LevelValidator::Check should report. The first table covers plain bottles of four entries, the
 * second the 8-entry form with hidden layers that overrides may use, where IsValidLevel has to
 * agree with Check. The last test calls single rules directly, including their boundary values.
 */
#include "gameplay/level/LevelValidator.h"

#include <gtest/gtest.h>

namespace gameplay {
namespace {

using B = std::vector<std::vector<int>>;

// An empty bottle. Entries run from the top down, so in a part-filled bottle the zeros come first:
// {0, 1, 2, 2} is well formed, {1, 0, 2, 2} has a layer floating over a gap.
const std::vector<int> E4{0, 0, 0, 0};

TEST(LevelValidatorTest, RulesTable) {
    struct Case {
        const char* name;
        B bottles;
        LevelFault expected;
    };
    // Some rows break more than one rule and so fix the order of the checks. With colour 13,
    // colour 1 also occurs only three times, yet the bottle fault is the one reported. The row
    // without an empty bottle passes because its four zeros, one per bottle, are enough free
    // space.
    const std::vector<Case> cases = {
        {"tutorial board", {{1, 1, 2, 2}, {2, 2, 1, 1}, E4}, LevelFault::None},
        {"part-filled bottles", {{0, 1, 2, 2}, {0, 2, 1, 1}, {0, 0, 1, 2}, E4}, LevelFault::None},
        {"one bottle", {E4}, LevelFault::BottleCount},
        {"fifteen bottles", B(15, E4), LevelFault::BottleCount},
        {"three entries", {{1, 1, 2}, {2, 2, 1, 1}, E4}, LevelFault::BadBottle},
        {"colour 13", {{13, 13, 13, 13}, {1, 1, 1, 2}, E4}, LevelFault::BadBottle},
        {"floating layer", {{1, 0, 2, 2}, {0, 2, 1, 1}, {0, 0, 1, 2}, E4}, LevelFault::BadBottle},
        {"layer above two empty slots", {{0, 1, 0, 0}, {2, 2, 1, 1}, {0, 2, 2, 1}, E4}, LevelFault::BadBottle},
        {"hidden in a 4-entry bottle", {{-1, 1, 2, 2}, {2, 2, 1, 1}, E4}, LevelFault::BadBottle},
        {"colour three times", {{1, 1, 2, 2}, {2, 2, 1, 3}, E4}, LevelFault::ColorCount},
        {"colour five times", {{1, 1, 1, 1}, {1, 2, 2, 2}, {0, 0, 0, 2}, E4}, LevelFault::ColorCount},
        {"last palette colour three times", {{2, 12, 12, 12}, {0, 2, 2, 2}, E4}, LevelFault::ColorCount},
        {"last palette colour four times", {{12, 12, 2, 2}, {2, 2, 12, 12}, E4}, LevelFault::None},
        {"one colour only, sorted when read", {{1, 1, 1, 1}, E4}, LevelFault::None},
        {"no empty entry", {{1, 1, 2, 2}, {2, 2, 1, 1}}, LevelFault::NoEmptySlot},
        {"empties but no empty bottle", {{0, 1, 2, 2}, {0, 2, 1, 1}, {0, 3, 3, 1}, {0, 3, 3, 2}}, LevelFault::None},
        {"sorted when read", {{1, 1, 1, 1}, {2, 2, 2, 2}, E4}, LevelFault::None},
        {"split colour", {{0, 0, 1, 1}, {0, 0, 1, 1}, {2, 2, 2, 2}, E4}, LevelFault::None},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelValidator::Check(c.bottles), c.expected) << c.name;
}

TEST(LevelValidatorTest, OverrideTable) {
    // 8-entry bottles: entries 0..3 as shown (-1 hidden), 4..7 the real colours.
    const std::vector<int> hidden{3, -1, -1, -1, 3, 5, 7, 2};
    // Completes the real layers of `hidden`: colours 3, 5, 7 and 2 occur three times each here and
    // once there, which makes four of each.
    const B rest{{3, 3, 3, 5}, {5, 5, 7, 7}, {7, 2, 2, 2}, E4, E4};
    // Puts one bottle in front of `rest`, so the rows below differ in their first bottle only.
    auto with = [&](std::vector<int> first) {
        B b{std::move(first)};
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    struct Case {
        const char* name;
        B bottles;
        LevelFault expected;
    };
    // A shown entry must be -1 or equal the real colour four places later: in {3, 4, -1, -1, 3, 5,
    // 7, 2} the shown 4 stands against a real 5. The miscounted row ends in 7 instead of 2, giving
    // five layers of colour 7 and three of colour 2.
    const std::vector<Case> cases = {
        {"hidden layers", with(hidden), LevelFault::None},
        {"hidden top", with({-1, -1, -1, -1, 3, 5, 7, 2}), LevelFault::HiddenTop},
        {"hidden over a real empty", with({3, -1, -1, -1, 3, 5, 7, 0}), LevelFault::BadBottle},
        {"shown differs from real", with({3, 4, -1, -1, 3, 5, 7, 2}), LevelFault::BadBottle},
        {"layer above two empty slots", with({0, 3, 0, 0}), LevelFault::BadBottle},
        {"shown -2", with({3, -2, -1, -1, 3, 5, 7, 2}), LevelFault::BadBottle},
        {"shown 13", with({13, -1, -1, -1, 13, 5, 7, 2}), LevelFault::BadBottle},
        {"real -1", with({3, -1, -1, -1, 3, -1, 7, 2}), LevelFault::BadBottle},
        {"real empties after layers", with({3, 5, 0, 0, 3, 5, 0, 0}), LevelFault::BadBottle},
        {"seven entries", with({3, -1, -1, -1, 3, 5, 7}), LevelFault::BadBottle},
        {"real colours miscounted", with({3, -1, -1, -1, 3, 5, 7, 7}), LevelFault::ColorCount},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelValidator::Check(c.bottles), c.expected) << c.name;
        OverwroteLevel o{7, 0, c.bottles};
        EXPECT_EQ(LevelValidator::IsValidLevel(o), c.expected == LevelFault::None) << c.name;
    }
    // An override without any bottle list is refused, not treated as an empty board.
    EXPECT_FALSE(LevelValidator::IsValidLevel(OverwroteLevel{7, 0, std::nullopt}));
}

TEST(LevelValidatorTest, SingleRules) {
    // The accepted range is 2 to 14 bottles, tested on both sides of each end.
    EXPECT_FALSE(LevelValidator::IsValidNumberOfBottles(1));
    EXPECT_TRUE(LevelValidator::IsValidNumberOfBottles(2));
    EXPECT_TRUE(LevelValidator::IsValidNumberOfBottles(14));
    EXPECT_FALSE(LevelValidator::IsValidNumberOfBottles(15));
    // Two empty entries in all: 0 occurs, but fewer than four times.
    EXPECT_FALSE(LevelValidator::IsValidNumberOfColors(B{{0, 1, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 2}}));
    EXPECT_FALSE(LevelValidator::HasEmptyColors(B{{1, 1, 2, 2}, {2, 2, 1, 1}}));
    EXPECT_TRUE(LevelValidator::IsValidTopColor(B{{1, 1, 2, 2}}));
    // The top is the first entry, and a hidden one breaks the rule even though the real colours
    // behind it are known.
    EXPECT_FALSE(LevelValidator::IsValidTopColor(B{{-1, 1, 2, 2, 1, 1, 2, 2}}));

    EXPECT_TRUE(LevelValidator::HasInvisibleColors(LevelModel{0, {{{3, -1, -1, -1, 3, 5, 7, 2}}}}));
    EXPECT_FALSE(LevelValidator::HasInvisibleColors(LevelModel{0, {{{1, 1, 2, 2}}}}));
    EXPECT_FALSE(LevelValidator::HasInvisibleColors(LevelModel{}));
}

}  // namespace
}  // namespace gameplay
