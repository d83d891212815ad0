// Weight tuning: a pass measures one new weight set over a level range, its
// averages over every level of the range; sets equal to a stored one are
// drawn again; a stopped pass gives nothing to store.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "gameplay/solver/HeuristicAdjuster.h"

namespace gameplay {
namespace {

// Solves in 8 pours once trimmed.
const Grid kEasy = {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};

class HeuristicTuning : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        tool = engine::NewObject("Tools")->AddComponent<HeuristicAdjuster>();
        tool->Seed(3);
        tool->constructLevel = [this](int level) -> std::optional<Grid> {
            solved.push_back(level);
            if (level == missing) return std::nullopt;
            return kEasy;
        };
    }
    void TearDown() override { engine::Engine::Reset(); }
    // Every range but hasSameColor's fixed; hasSameColor draws 1 or 2.
    void NarrowRanges() {
        tool->splitColorRange = {30, 30};
        tool->firstBottleEmptinessRange = {6, 7};
        tool->hasOtherColorRange = {15, 16};
        tool->hasSameColorRange = {1, 3};
        tool->positionPriorityRange = {5, 6};
    }

    HeuristicAdjuster* tool = nullptr;
    std::vector<int> solved;
    int missing = -1;
};

TEST_F(HeuristicTuning, APassAveragesOverEveryLevelOfTheRange) {
    struct Case {
        int start, max, missing;
        float moves;
        int measured;
    };
    const Case cases[] = {
        {100, 200, -1, 8.f, 101},        // 808 pours over 101 levels
        {100, 102, 101, 16.f / 3.f, 3},  // a level without a record adds no pours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        solved.clear();
        tool->startLevel = c.start;
        tool->maxLevel = c.max;
        missing = c.missing;
        std::optional<HeuristicAdjustment> a = tool->RunPass({});
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(static_cast<int>(solved.size()), c.measured);
        EXPECT_EQ(solved.front(), c.start);
        EXPECT_EQ(solved.back(), c.max);
        EXPECT_EQ(tool->LevelsMeasured(), c.measured);
        EXPECT_FLOAT_EQ(a->moves, c.moves);
        EXPECT_GE(a->duration, 0.f);
    }
}

TEST_F(HeuristicTuning, DrawsFollowTheRangesAndAvoidStoredSets) {
    NarrowRanges();
    HeuristicAdjustmentSet stored;
    std::optional<HeuristicAdjustment> first = tool->GenerateParameters(stored);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->splitColor, 30);  // an empty range draws its start
    EXPECT_EQ(first->firstBottleEmptiness, 6);
    EXPECT_EQ(first->hasOtherColor, 15);
    // Running sums from the last entry down.
    EXPECT_EQ(first->positionPriority, (std::array<int, 4>{20, 15, 10, 5}));
    stored.Add(*first);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        tool->Seed(seed);
        std::optional<HeuristicAdjustment> next = tool->GenerateParameters(stored);
        ASSERT_TRUE(next.has_value());
        EXPECT_NE(next->hasSameColor, first->hasSameColor) << seed;
    }
    // Moves and duration play no part in the comparison.
    HeuristicAdjustment other = *first;
    other.moves = 99;
    other.hasSameColor = 3 - first->hasSameColor;
    stored.Add(other);
    EXPECT_TRUE(HeuristicAdjuster::ContainsParamsValues(stored, other));
    other.positionPriority[0] += 1;
    EXPECT_FALSE(HeuristicAdjuster::ContainsParamsValues(stored, other));
    // Both sets of the ranges stored: nothing new can be drawn, and a pass ends.
    EXPECT_FALSE(tool->GenerateParameters(stored).has_value());
    EXPECT_FALSE(tool->RunPass(stored).has_value());
}

TEST_F(HeuristicTuning, NothingToStoreFromAStoppedOrEmptyPass) {
    tool->startLevel = 100;
    tool->maxLevel = 200;
    tool->constructLevel = [this](int level) -> std::optional<Grid> {
        if (level == 150) tool->StopAdjusting();
        return kEasy;
    };
    EXPECT_FALSE(tool->RunPass({}).has_value());
    tool->maxLevel = 100;
    EXPECT_FALSE(tool->RunPass({}).has_value());
}

}  // namespace
}  // namespace gameplay
