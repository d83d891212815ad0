/*
 * Checks that sets of heuristic weights survive being stored as JSON text and that the best set
 * can be picked from them. One test writes a set collection through one variable, reads the text
 * into a second and compares items and smallest entry, then tries empty and incomplete text. The
 * other loads the data folder and compares its smallest set with the default weights in code. Both
 * create or find their assets through the current engine, which is reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/HeuristicAdjustmentsVariable.h"

namespace gameplay {
namespace {

// Starts from the default weights, so sets differ only in the three arguments. The tests use
// sameColor as a tag to tell which set came out.
HeuristicAdjustment Weights(float moves, float duration, int sameColor) {
    HeuristicAdjustment a = Heuristic::DEFAULT_ADJUSTMENT;
    a.moves = moves;
    a.duration = duration;
    a.hasSameColor = sameColor;
    return a;
}

class HeuristicAdjustmentsVariableTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(HeuristicAdjustmentsVariableTest, WeightSetsTravelAsTheirJsonArrayAndTheSmallestLeads) {
    HeuristicAdjustmentSet sets;
    sets.Add(Weights(40.f, 0.2f, 1));
    sets.Add(Weights(38.f, 0.5f, 2));
    sets.Add(Weights(37.99f, 0.1f, 3));  // within 0.1 of 38 moves but quicker: the smallest
    auto* variable = engine::Engine::Current().Assets().Create<HeuristicAdjustmentsVariable>("HeuristicAdjustments");
    // The variable gets its own copy, which leaves the local sets as the independent reference for
    // the comparisons below.
    variable->SetValue(std::make_shared<HeuristicAdjustmentSet>(sets));
    const std::string text = variable->Serialized_Save();
    EXPECT_EQ(text, sets.ToJson());
    for (const char* field : {"\"moves\"", "\"duration\"", "\"hasSameColor\"", "\"hasOtherColor\"", "\"splitColor\"",
                              "\"firstBottleEmptiness\"", "\"positionPriority\""})
        EXPECT_NE(text.find(field), std::string::npos) << field;

    auto* read = engine::Engine::Current().Assets().Create<HeuristicAdjustmentsVariable>("Read");
    read->Serialized_Load(text);
    ASSERT_EQ(read->Set().Items().size(), 3u) << "every set is kept";
    EXPECT_EQ(read->Set().Items(), sets.Items());
    // Tag 3 is the set with 37.99 moves and 0.1 duration.
    EXPECT_EQ(read->Set().Min()->hasSameColor, 3);

    for (const char* none : {"", "null"}) {
        // The variable still holds three sets from the load above, so an empty result also shows
        // that loading replaces the old value.
        read->Serialized_Load(std::string(none));
        EXPECT_TRUE(read->Set().Empty()) << "'" << none << "'";
    }
    EXPECT_THROW(read->Serialized_Load(std::string(R"([{"moves": 1}])")), std::invalid_argument)
        << "a set missing its weights is refused, so the store falls back to the default";
}

TEST_F(HeuristicAdjustmentsVariableTest, ShippedDataHoldsTheDefaultWeights) {
    auto& assets = engine::Engine::Current().Assets();
    assets.LoadFolder(std::string(VIALMIX_SOURCE_DIR) + "/assets/data");
    auto* variable = assets.Find<HeuristicAdjustmentsVariable>("HeuristicAdjustments");
    ASSERT_NE(variable, nullptr);
    // Checked first because the next line dereferences the smallest set, which an empty collection
    // would not have.
    ASSERT_TRUE(variable->Set().Min());
    EXPECT_EQ(*variable->Set().Min(), Heuristic::DEFAULT_ADJUSTMENT);
    ASSERT_TRUE(variable->DefaultValue());
    EXPECT_EQ(variable->DefaultValue()->Items(), variable->Set().Items());
}

}  // namespace
}  // namespace gameplay
