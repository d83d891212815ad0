// Random developer positions: the layer pool, the empty slots and the board
// they make, and the requests no board can hold.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "gameplay/solver/CustomPositionGenerator.h"

namespace gameplay {
namespace {

// Resets the engine around each test, so no scene, object or asset carries over. The scene is
// created before the object that holds the generator, and the pointer is set anew per test and not
// deleted here.
class CustomPosition : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        generator = engine::NewObject("Board")->AddComponent<CustomPositionGenerator>();
    }
    void TearDown() override { engine::Engine::Reset(); }
    CustomPositionGenerator* generator = nullptr;
};

TEST_F(CustomPosition, SixBottlesTwoEmptyThreeColours) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Four of the six bottles are full, so the pool must hold 4 * 4 = 16 layers. Counts in
        // multiples of 4 let each colour fill whole bottles.
        generator->GenerateColors(6 - 2, 3, 12);
        int layers = 0;
        for (const auto& [index, count] : generator->Colors()) {
            layers += count;
            EXPECT_EQ(count % 4, 0);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 12);
        }
        EXPECT_EQ(layers, 16);
        // An upper bound, not an equality: a seed whose pool holds fewer than three colours still
        // passes.
        EXPECT_LE(generator->Colors().size(), 3u);
        // Two empty bottles are worth 2 * 4 = 8 slots. They may be spread over several bottles, at
        // most 4 in each, so the sum is checked and not which bottles are empty.
        generator->SelectEmptyBottles(6, 2);
        int empty = 0;
        for (const auto& [bottle, slots] : generator->EmptyBottles()) {
            empty += slots;
            EXPECT_LE(slots, 4);
            EXPECT_LT(bottle, 6);
        }
        EXPECT_EQ(empty, 8);
        // The board: empty slots first in each bottle, then the pool's layers.
        const std::vector<BottlesModel> bottles = generator->FillBottles(6);
        std::map<int, int> placed;
        int emptyPlaced = 0;
        for (const BottlesModel& b : bottles) {
            ASSERT_EQ(b.Colors.size(), 4u);
            bool seenLayer = false;
            for (int v : b.Colors) {
                // The pool accepts index 0, but on the board 0 means an empty slot. A layer
                // written as a bare 0 would be counted here and push the total past 8.
                if (v == 0) {
                    EXPECT_FALSE(seenLayer) << "an empty slot under a layer";
                    ++emptyPlaced;
                } else {
                    seenLayer = true;
                    ++placed[v];
                }
            }
        }
        EXPECT_EQ(emptyPlaced, 8);
        for (const auto& [colour, count] : placed) EXPECT_EQ(count % 4, 0) << colour;
        // Filling uses up the pool, so each seed has to generate its colours again before the next
        // board.
        EXPECT_TRUE(generator->Colors().empty());
    }
}

TEST_F(CustomPosition, MoreColoursThanThePaletteReuseColours) {
    engine::Random::InitState(3);
    // Five full bottles need 20 layers, but the palette has two colours for the five requested, so
    // the pool ends with two entries that share all 20.
    generator->GenerateColors(5, 5, 2);
    int layers = 0;
    for (const auto& [index, count] : generator->Colors()) layers += count;
    EXPECT_EQ(layers, 20);
    EXPECT_EQ(generator->Colors().size(), 2u);
}

TEST_F(CustomPosition, RequestsNoBoardCanHoldAreRefused) {
    auto* colors = engine::Engine::Current().Assets().Create<ColorsHandler>("Colors");
    colors->SetAvailableColors({{1, 0, 0, 1}, {0, 1, 0, 1}});
    generator->colorsHandler = colors;
    // Each row breaks one rule while the palette holds two colours, so the reason found belongs to
    // that row's numbers. An empty reply would fail too, since the reason is searched for inside
    // it.
    const struct {
        int bottles, empty, colours;
        const char* reason;
    } cases[] = {
        {0, 0, 2, "No bottles"},
        {4, 5, 2, "cannot hold 5 empty bottles"},
        {4, -1, 2, "cannot hold -1 empty bottles"},
        {4, 1, 0, "At least one colour"},
    };
    for (const auto& c : cases) {
        const std::string refused = generator->GeneratePosition(c.bottles, c.empty, c.colours);
        EXPECT_NE(refused.find(c.reason), std::string::npos) << refused;
    }
    // The generator already points at this handler, so emptying it is enough. The request 4, 1, 2
    // breaks none of the rules above, which leaves the palette as the cause.
    colors->SetAvailableColors({});
    EXPECT_NE(generator->GeneratePosition(4, 1, 2).find("palette is empty"), std::string::npos);
}

}  // namespace
}  // namespace gameplay
