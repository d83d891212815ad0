// The layout arithmetic: the two worked examples, the rows for every count,
// the banner ratio and the odd lower row; with the bars as shares of the
// screen, the rows and the room above them for a pour fit between the bars at
// the camera chosen.

#include "gameplay/bottle/BottleLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gameplay {
namespace {

BottleLayoutInput Example(int bottles) {
    BottleLayoutInput in;
    in.activeBottles = bottles;
    in.bottleSize = {1.f, 2.f};
    in.verticalUISpace = 3.f;
    in.screenWidth = 1080.f;
    in.screenHeight = 2160.f;
    in.bannerRatio = 1.f;
    in.spacePercentX = 0.1f;
    return in;
}

void ExpectPositions(const BottleLayoutResult& r, const std::vector<std::pair<float, float>>& expected) {
    ASSERT_EQ(r.positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(r.positions[i].x, expected[i].first, 1e-4f) << "bottle " << i;
        EXPECT_NEAR(r.positions[i].y, expected[i].second, 1e-4f) << "bottle " << i;
    }
}

TEST(BottleLayout, WorkedExamplesForSevenAndFourBottles) {
    const BottleLayoutSettings settings;
    const auto seven = BottleLayout::Automatic(Example(7), settings);
    EXPECT_EQ(seven.rowsNumber, 2);
    EXPECT_EQ(seven.maxBottlesPerRow, 4);
    EXPECT_TRUE(seven.heightBound);
    EXPECT_NEAR(seven.orthographicSize, 4.6f, 1e-4f);
    ExpectPositions(seven, {{-1.725f, 1.3f}, {-0.575f, 1.3f}, {0.575f, 1.3f}, {1.725f, 1.3f},
                            {-1.15f, -0.9f}, {0.f, -0.9f}, {1.15f, -0.9f}});

    const auto four = BottleLayout::Automatic(Example(4), settings);
    EXPECT_EQ(four.rowsNumber, 1);
    EXPECT_FALSE(four.heightBound);
    EXPECT_NEAR(four.orthographicSize, 4.5f, 1e-4f);
    ExpectPositions(four, {{-1.65f, -0.4f}, {-0.55f, -0.4f}, {0.55f, -0.4f}, {1.65f, -0.4f}});
}

TEST(BottleLayout, RowsForEveryBottleCount) {
    struct Case { int n, perRow, upper, lower; };
    const std::vector<Case> cases = {{1, 1, 1, 0},   {2, 2, 2, 0},   {3, 3, 3, 0},   {4, 4, 4, 0},
                                     {5, 5, 5, 0},   {6, 3, 3, 3},   {7, 4, 4, 3},   {8, 4, 4, 4},
                                     {9, 5, 5, 4},   {10, 5, 5, 5},  {11, 6, 6, 5},  {12, 6, 6, 6},
                                     {13, 7, 7, 6},  {14, 7, 7, 7},  {15, 8, 8, 7},  {16, 8, 8, 8}};
    for (const Case& c : cases) {
        const auto r = BottleLayout::Automatic(Example(c.n), BottleLayoutSettings{});
        EXPECT_EQ(r.maxBottlesPerRow, c.perRow) << c.n;
        EXPECT_EQ(r.rowsNumber, c.lower ? 2 : 1) << c.n;
        ASSERT_EQ(r.positions.size(), static_cast<std::size_t>(c.n)) << c.n;
        int upper = 0;
        for (const auto& p : r.positions) upper += p.y == r.positions.front().y;
        EXPECT_EQ(upper, c.upper) << c.n;
        EXPECT_EQ(c.n - upper, c.lower) << c.n;
    }
}

TEST(BottleLayout, PaddingsAndFactorsFollowTheRowCount) {
    // Width-bound in both, so y shows the padding and factor directly.
    BottleLayoutInput in = Example(5);
    in.screenHeight = 4000.f;
    EXPECT_NEAR(BottleLayout::Automatic(in, {}).positions[0].y, -0.5f * 0.5f * 2.f + 0.1f, 1e-4f);
    in.activeBottles = 6;
    EXPECT_NEAR(BottleLayout::Automatic(in, {}).positions[0].y, 0.1f * 1.f * 2.f + 0.1f + 1.f, 1e-4f);
}

TEST(BottleLayout, BannerRatioScalesTheRowsOnlyForTallBanners) {
    struct Case { float adjusted, ratio; };
    for (const Case& c : std::vector<Case>{{240.f, 1.f}, {260.f, 260.f / 275.f}, {20.f, 1.f}}) {
        // The handler's height that, raised by 15% and the offset, gives the adjusted height.
        const BannerHeights b = BottleLayout::Banner((c.adjusted - BottleLayout::BANNER_OFFSET) / 1.15f);
        EXPECT_NEAR(b.bannerHeight, c.adjusted, 1e-3f);
        EXPECT_NEAR(b.Ratio(), c.ratio, 1e-5f) << c.adjusted;
        BottleLayoutInput in = Example(7);
        in.bannerRatio = b.Ratio();
        EXPECT_NEAR(BottleLayout::Automatic(in, {}).positions[0].y, 1.3f * c.ratio, 1e-4f);
    }
    EXPECT_NEAR(BottleLayout::Banner(100.f).maxBannerHeight, 115.f, 1e-4f);
}

TEST(BottleLayout, OddLowerRowSitsHalfASlotRightWhenHeightBound) {
    BottleLayoutInput in = Example(9);
    in.verticalUISpace = 6.f;
    const auto r = BottleLayout::Automatic(in, {});
    ASSERT_TRUE(r.heightBound);
    const float upperFirst = r.positions[0].x, upperSecond = r.positions[1].x;
    const float slot = upperSecond - upperFirst;
    EXPECT_NEAR(r.positions[5].x, upperFirst + slot * 0.5f, 1e-4f);
    EXPECT_NEAR(r.positions[5].x + r.positions[8].x, 0.f, 1e-4f);  // centred
}

TEST(BottleLayout, CustomGridHasNoPaddingOrFactor) {
    const auto r = BottleLayout::Custom(2, 3, Example(0), {});
    EXPECT_NEAR(r.orthographicSize, std::max((3.f + 2.5f * 2.f + 0.2f) / 2.f, 1.f * 4.f * 2.f / 2.f), 1e-4f);
    ASSERT_EQ(r.positions.size(), 6u);
    EXPECT_NEAR(r.positions[0].y, 0.5f * 2.f + 0.2f / 2.f, 1e-4f);
    EXPECT_NEAR(r.positions[3].y, 1.1f - 2.f - 0.2f, 1e-4f);
    EXPECT_NEAR(r.positions[0].x, -1.1f, 1e-4f);
}

TEST(BottleLayout, WithBarSharesRowsAndPourRoomFitBetweenTheBarsAtTheChosenCamera) {
    struct Case {
        const char* name;
        int bottles;
        float screenWidth, screenHeight, topShare, bottomShare, headroom;
    };
    const std::vector<Case> cases = {
        {"portrait, one row", 4, 1080, 1920, 0.135f, 0.135f, 1.75f},
        {"portrait, two rows", 6, 1080, 1920, 0.135f, 0.135f, 1.75f},
        {"portrait, two full rows", 14, 1080, 1920, 0.135f, 0.135f, 1.75f},
        {"landscape, one row", 4, 1920, 1080, 0.135f, 0.135f, 1.75f},
        {"landscape, two rows", 12, 1920, 1080, 0.135f, 0.135f, 1.75f},
        {"landscape, tall bars", 8, 1920, 1080, 0.2f, 0.3f, 1.75f},
        {"no room to pour", 8, 1920, 1080, 0.2f, 0.3f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BottleLayoutInput in = Example(c.bottles);
        in.bottleSize = {1.28f, 3.36f};
        in.verticalUISpace = 0.f;
        in.screenWidth = c.screenWidth;
        in.screenHeight = c.screenHeight;
        in.topBarShare = c.topShare;
        in.bottomBarShare = c.bottomShare;
        in.headroom = c.headroom;
        const auto r = BottleLayout::Automatic(in, {});
        const float size = r.orthographicSize, h = in.bottleSize.y;
        const float barBottom = size - 2.f * size * c.topShare, barTop = -size + 2.f * size * c.bottomShare;
        float highest = -1e9f, lowest = 1e9f;
        for (const auto& p : r.positions) highest = std::max(highest, p.y + h / 2), lowest = std::min(lowest, p.y - h / 2);
        EXPECT_LE(highest + c.headroom, barBottom + 1e-4f);
        EXPECT_GE(lowest, barTop - 1e-4f);
        // The bars' height in world units at this camera, in the layout's
        // own formula, leaves the rows their room.
        const BottleLayoutSettings s;
        const float t = r.rowsNumber == 1 ? s.singleRowExtraTopPadding : s.extraTopPadding;
        const float bars = (c.topShare + c.bottomShare) * 2.f * size;
        EXPECT_GE(size + 1e-4f, (bars + t * h + r.rowsNumber * h + s.spacePercentY * h) / 2.f);
    }
}

TEST(BottleLayout, PourReachIsTheHighestPointOfTheTiltedSourceAboveTheTargetsTop) {
    const engine::Vec2 size{1.28f, 3.36f}, lip{-0.54f, 1.48f};
    const float hw = size.x / 2, hh = size.y / 2, d = 0.75f;
    // Upright, the source's top is its lip's height over the lip, and the lip is held d over the target's.
    EXPECT_NEAR(BottleLayout::PourReach(size, lip, 0.f, d), d, 1e-4f);
    // Laid over, the far top corner (hw - lip.x across, hh - lip.y up from the lip) is highest when the
    // line from the lip to it stands upright, some degrees short of 90.
    const float corner = std::hypot(hw - lip.x, hh - lip.y);
    EXPECT_NEAR(BottleLayout::PourReach(size, lip, 86.f, d), lip.y + d + corner - hh, 1e-3f);
    // Short of that angle the corner has not risen as far.
    const float at30 = (hw - lip.x) * std::sin(0.5236f) + (hh - lip.y) * std::cos(0.5236f);
    EXPECT_NEAR(BottleLayout::PourReach(size, lip, 30.f, d), lip.y + d + at30 - hh, 1e-3f);
    // Either lip gives the same reach for a symmetric bottle.
    EXPECT_NEAR(BottleLayout::PourReach(size, {-lip.x, lip.y}, 86.f, d), BottleLayout::PourReach(size, lip, 86.f, d), 1e-5f);
}

}  // namespace
}  // namespace gameplay
