/*
 * Checks the pouring, inversion, undo and level-parsing rules on plain layer data, without a scene
 * or a running frame. Layer arrays are written bottom first with 0 for an empty slot, while level
 * entries are written top first, so the parsing tests also check the reversal. Bottles with hidden
 * layers keep two arrays in step, shown and real, where a shown -1 marks a hidden layer. The
 * tables compare whole bottles after each operation, so a layer changed by mistake fails as surely
 * as a wrong count.
 */
#include "gameplay/bottle/BottleRules.h"

#include <gtest/gtest.h>

namespace gameplay {
namespace {

// The last non-zero entry is the top: B({1, 2, 0, 0}) shows colour 2 on top and has room for two
// more.
BottleLayers B(LayerArray bottomFirst) { return BottleLayers::FromColors(bottomFirst); }

TEST(BottleRules, PourTable) {
    struct Case {
        const char* name;
        LayerArray source, target;
        int amount;
        LayerArray sourceAfter, targetAfter;
    };
    // A pour moves the smaller of the source's top run and the target's room, provided the target
    // is empty or its top colour matches. In the first case the run is 3 and the room 2, so two
    // layers move and one layer of colour 2 stays behind.
    const std::vector<Case> cases = {
        {"run of 3 into room 2 moves 2", {1, 2, 2, 2}, {3, 2, 0, 0}, 2, {1, 2, 0, 0}, {3, 2, 2, 2}},
        {"empty target takes any colour", {1, 5, 0, 0}, {0, 0, 0, 0}, 1, {1, 0, 0, 0}, {5, 0, 0, 0}},
        {"whole run into empty", {4, 4, 4, 0}, {0, 0, 0, 0}, 3, {0, 0, 0, 0}, {4, 4, 4, 0}},
        {"full target refuses its own colour", {2, 0, 0, 0}, {2, 2, 2, 2}, 0, {2, 0, 0, 0}, {2, 2, 2, 2}},
        {"other top colour refused", {1, 2, 0, 0}, {3, 0, 0, 0}, 0, {1, 2, 0, 0}, {3, 0, 0, 0}},
        {"empty source moves nothing", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"matching top, room 1", {6, 6, 0, 0}, {1, 1, 6, 0}, 1, {6, 0, 0, 0}, {1, 1, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BottleLayers s = B(c.source), t = B(c.target);
        // Both queries come before Pour, which changes the two bottles they look at.
        EXPECT_EQ(PourAmount(s, t), c.amount);
        EXPECT_EQ(CanPour(s, t), c.amount > 0);
        EXPECT_EQ(Pour(s, t), c.amount);
        EXPECT_EQ(s, B(c.sourceAfter));
        EXPECT_EQ(t, B(c.targetAfter));
    }
}

TEST(BottleRules, TopRunRoomAndFilled) {
    struct Case {
        const char* name;
        LayerArray layers;
        int top, run, room;
        bool filled, full;
    };
    // An empty bottle counts as filled but not as full; three layers of one colour are neither,
    // because a slot is still open.
    const std::vector<Case> cases = {
        {"empty", {0, 0, 0, 0}, 0, 0, 4, true, false},
        {"one colour, full", {3, 3, 3, 3}, 3, 4, 0, true, true},
        {"one colour, three layers", {3, 3, 3, 0}, 3, 3, 1, false, false},
        {"full, run of three over another colour", {1, 2, 2, 2}, 2, 3, 0, false, false},
        {"run of one over another colour", {2, 1, 2, 0}, 2, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BottleLayers b = B(c.layers);
        EXPECT_EQ(TopColor(b), c.top);
        EXPECT_EQ(TopRun(b), c.run);
        EXPECT_EQ(Room(b), c.room);
        EXPECT_EQ(IsFilled(b), c.filled);
        EXPECT_EQ(IsFull(b), c.full);
    }
    // Empty bottles don't hold a board back, but one lone layer does, even with nothing to sort it
    // from.
    EXPECT_TRUE(IsBoardSolved({B({1, 1, 1, 1}), B({0, 0, 0, 0})}));
    EXPECT_FALSE(IsBoardSolved({B({1, 1, 1, 1}), B({2, 0, 0, 0})}));
}

TEST(BottleRules, InversionRoundTrip) {
    struct Case {
        const char* name;
        LayerArray before, after;
        int run;
    };
    const int A = 1, Bc = 2, C = 3;
    // Inversion lifts the bottom run above the other layers and leaves empty slots at the top: {1,
    // 2, 3, 0} becomes {2, 3, 1, 0}.
    const std::vector<Case> cases = {
        {"bottom run of two, full", {A, A, Bc, C}, {Bc, C, A, A}, 2},
        {"bottom run of one, three layers", {A, Bc, C, 0}, {Bc, C, A, 0}, 1},
        {"bottom run of three", {A, A, A, Bc}, {Bc, A, A, A}, 3},
        {"two layers", {A, Bc, 0, 0}, {Bc, A, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BottleLayers b = B(c.before);
        ASSERT_TRUE(CanInvert(b));
        EXPECT_EQ(InvertColors(b), c.run);
        EXPECT_EQ(b, B(c.after));
        // The run length has to be kept from the inversion, as the result alone can't tell it: by
        // the same rule {1, 2, 1, 0} becomes {2, 1, 1, 0}, whose top run is 2 although only one
        // layer moved.
        RevertColorsInversion(b, c.run);
        EXPECT_EQ(b, B(c.before));

        LayerArray raw = c.before;
        EXPECT_EQ(InvertColors(raw), c.run);
        EXPECT_EQ(raw, c.after);
        RevertColorsInversion(raw, c.run);
        EXPECT_EQ(raw, c.before);
    }
    EXPECT_FALSE(CanInvert(B({2, 2, 2, 0})));
    EXPECT_FALSE(CanInvert(B({0, 0, 0, 0})));
    // Distinct colours are counted, not runs: colour 1 appears in two separate places and counts
    // once.
    EXPECT_EQ(CountDifferentColors(B({1, 2, 1, 0})), 2);
}

TEST(BottleRules, HiddenLayersRevealAndKeepRealColours) {
    // Level entries top first: top shows 3, three hidden layers 5, 7, 2 beneath.
    const std::vector<int> entries = {3, -1, -1, -1, 3, 5, 7, 2};
    // The first four entries are the shown colours and the last four the real ones. Both halves
    // are reversed on parsing, so the real colours 3, 5, 7, 2 become {2, 7, 5, 3}.
    auto parsed = BottleFromLevelEntries(entries);
    ASSERT_TRUE(parsed);
    BottleLayers b = *parsed;
    EXPECT_EQ(b.shown, (LayerArray{-1, -1, -1, 3}));
    EXPECT_EQ(b.real, (LayerArray{2, 7, 5, 3}));
    EXPECT_FALSE(IsFilled(b));

    BottleLayers empty1, empty2;
    // Each pour gets a fresh empty bottle, since the next colour would be refused on top of the
    // last.
    ASSERT_EQ(Pour(b, empty1), 1);
    EXPECT_EQ(b.shown, (LayerArray{-1, -1, 5, 0}));  // revealed on coming to the top
    ASSERT_EQ(Pour(b, empty2), 1);
    EXPECT_EQ(b.shown, (LayerArray{-1, 7, 0, 0}));
    // Down to the last layer: the one hidden layer left is revealed too, or
    // the bottle could never be sorted.
    BottleLayers empty3;
    ASSERT_EQ(Pour(b, empty3), 1);
    EXPECT_EQ(b.shown, (LayerArray{2, 0, 0, 0}));
    EXPECT_EQ(b.real, (LayerArray{2, 0, 0, 0}));

    // Four hidden layers of one real colour are not complete, and a hidden run
    // poured elsewhere carries its real colours along.
    auto allHidden = BottleFromLevelEntries(std::vector<int>{-1, -1, -1, -1, 4, 4, 4, 4});
    ASSERT_TRUE(allHidden);
    EXPECT_FALSE(IsFilled(*allHidden));
    EXPECT_FALSE(IsBoardSolved({*allHidden}));
    auto twoHidden = BottleFromLevelEntries(std::vector<int>{0, 0, -1, -1, 0, 0, 4, 9});
    ASSERT_TRUE(twoHidden);
    BottleLayers target;
    // The two hidden layers move as one run although their real colours differ. The source's top,
    // real colour 4, leaves first and so ends up at the bottom of the target, with 9 above it.
    EXPECT_EQ(Pour(*twoHidden, target), 2);
    EXPECT_EQ(target.shown, (LayerArray{-1, -1, 0, 0}));
    EXPECT_EQ(target.real, (LayerArray{4, 9, 0, 0}));
}

TEST(BottleRules, UndoPrimitivesRefuseOverflow) {
    BottleLayers b = B({1, 1, 1, 0});
    // Adding is all or nothing: with room for one layer, a request for two leaves the bottle as it
    // was.
    EXPECT_FALSE(AddLayers(b, 2, 4));
    EXPECT_EQ(b, B({1, 1, 1, 0}));
    EXPECT_TRUE(AddLayers(b, 1, 4));
    EXPECT_EQ(b, B({1, 1, 1, 4}));
    EXPECT_FALSE(ClearLayers(b, 5));
    // Clearing goes by count and ignores colour, taking the 4 and one of the 1s.
    EXPECT_TRUE(ClearLayers(b, 2));
    EXPECT_EQ(b, B({1, 1, 0, 0}));

    BottleLayers hidden{{3, -1, -1, 0}, {3, 8, 9, 0}};
    const LayerRun top = TopLayers(hidden, 2);
    // TopLayers keeps the bottle's bottom-first order, giving real colours 8, 9, so adding the run
    // back restores the layers as they stood, hidden marks included.
    EXPECT_EQ(top, (LayerRun{2, {-1, -1, 0, 0}, {8, 9, 0, 0}}));
    EXPECT_EQ(TopLayers(hidden, 7).count, 3) << "never more than the bottle holds";
    EXPECT_EQ(TopLayers(hidden, -1).count, 0);
    EXPECT_EQ(LayersPouredInto(hidden, 2), (LayerRun{2, {-1, -1, 0, 0}, {9, 8, 0, 0}})) << "a pour stacks them reversed";
    EXPECT_FALSE(AddLayers(b, TopLayers(hidden, 3)));
    EXPECT_EQ(b, B({1, 1, 0, 0}));
    EXPECT_TRUE(AddLayers(b, top));
    EXPECT_EQ(b, (BottleLayers{{1, 1, -1, -1}, {1, 1, 8, 9}}));
}

TEST(BottleRules, LevelEntriesRejectBadInput) {
    struct Case {
        const char* name;
        std::vector<int> entries;  // top first
        const char* error;
    };
    // Each case breaks one rule, and the message must match word for word.
    const std::vector<Case> bad = {
        {"wrong size", {1, 2, 3}, "a bottle must have 4 or 8 entries, got 3"},
        {"colour out of range", {0, 13, 1, 1}, "colour 13 out of range"},
        {"hidden without real colours", {-1, 1, 1, 1}, "a hidden layer needs the 8-entry form with its real colour"},
        {"layer above an empty slot at the top", {1, 0, 1, 1}, "a layer above an empty slot"},
        {"layer above two empty slots", {0, 1, 0, 0}, "a layer above an empty slot"},  // bottom first {0, 0, 1, 0}
        {"hidden layer without a real colour", {-1, 1, 1, 1, 0, 1, 1, 1},
         "real colour 0 does not match shown colour -1"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(BottleFromLevelEntries(c.entries, &error));
        EXPECT_EQ(error, c.error);
    }
    auto ok = BottleFromLevelEntries(std::vector<int>{0, 0, 2, 1});
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, B({1, 2, 0, 0}));
}

}  // namespace
}  // namespace gameplay
