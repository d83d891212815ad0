#include "framework/atlas/SpMaxRects.h"

#include <gtest/gtest.h>

#include "framework/atlas/SpAtlasBuilder.h"

namespace framework {
namespace {

SpTexture Cell(std::string name, int w, int h) {
    SpTexture t;
    t.Name = std::move(name);
    t.W = w;
    t.H = h;
    return t;
}

bool Overlap(const SpTexture& a, const SpTexture& b) {
    return a.X < b.R() && b.X < a.R() && a.Y < b.T() && b.Y < a.T();
}

void ExpectDisjointInside(const std::vector<SpTexture>& cells, std::size_t placed, int width, int height) {
    for (std::size_t i = 0; i < placed; ++i) {
        EXPECT_GE(cells[i].X, 0) << cells[i].Name;
        EXPECT_GE(cells[i].Y, 0) << cells[i].Name;
        EXPECT_LE(cells[i].R(), width) << cells[i].Name;
        EXPECT_LE(cells[i].T(), height) << cells[i].Name;
        for (std::size_t j = i + 1; j < placed; ++j)
            EXPECT_FALSE(Overlap(cells[i], cells[j])) << cells[i].Name << " overlaps " << cells[j].Name;
    }
}

TEST(SpMaxRects, PacksKnownSetWithoutOverlapUnderEveryUpgrade) {
    for (auto upgrade : {SpAlgorithmUpgrade::None, SpAlgorithmUpgrade::SortChildrenOnSubdivide,
                         SpAlgorithmUpgrade::TryPackBestChild, SpAlgorithmUpgrade::All}) {
        SCOPED_TRACE(static_cast<int>(upgrade));
        // 64 x 64 exactly tiled by these cells when packed well.
        std::vector<SpTexture> cells = {Cell("a", 32, 32), Cell("b", 32, 32), Cell("c", 32, 16),
                                        Cell("d", 16, 16), Cell("e", 16, 16), Cell("f", 16, 8),
                                        Cell("g", 8, 8),   Cell("h", 8, 8),   Cell("i", 1, 1)};
        SpMaxRects packer(64, 64, upgrade);
        std::size_t failed = 99;
        const bool all = packer.TryPack(cells, &failed);
        ExpectDisjointInside(cells, all ? cells.size() : failed, 64, 64);
        EXPECT_TRUE(all);
        EXPECT_EQ(failed, 99u);
        // Every free rectangle stays inside and clear of every placed cell.
        for (const SpMaxRects& c : packer.children) {
            SpTexture free = Cell("free", c.w, c.h);
            free.X = c.x;
            free.Y = c.y;
            for (const SpTexture& t : cells) EXPECT_FALSE(Overlap(free, t)) << t.Name;
        }
    }
}

TEST(SpMaxRects, FirstPlacementsFollowListOrderAndReportFirstMisfit) {
    std::vector<SpTexture> cells = {Cell("a", 6, 4), Cell("b", 4, 4), Cell("c", 10, 7), Cell("d", 1, 1)};
    SpMaxRects packer(10, 10, SpAlgorithmUpgrade::None);
    std::size_t failed = 0;
    EXPECT_FALSE(packer.TryPack(cells, &failed));
    EXPECT_EQ(failed, 2u);  // a and b fill the bottom 4 rows; only 10 x 6 is left
    EXPECT_EQ(std::pair(cells[0].X, cells[0].Y), std::pair(0, 0));
    EXPECT_EQ(std::pair(cells[1].X, cells[1].Y), std::pair(6, 0));
    ExpectDisjointInside(cells, 2, 10, 10);
}

TEST(SpMaxRects, BestChildTakesRoomiestFreeRectangle) {
    // After a 2 x 8 cell at the origin of 10 x 10, the free rectangles are the
    // right strip 8 x 10 and the top strip 10 x 2; the roomier one is the strip.
    std::vector<SpTexture> cells = {Cell("a", 2, 8), Cell("b", 2, 2)};
    SpMaxRects first(10, 10, SpAlgorithmUpgrade::None), best(10, 10, SpAlgorithmUpgrade::TryPackBestChild);
    std::vector<SpTexture> copy = cells;
    ASSERT_TRUE(first.TryPack(cells));
    ASSERT_TRUE(best.TryPack(copy));
    EXPECT_EQ(std::pair(cells[1].X, cells[1].Y), std::pair(2, 0));
    EXPECT_EQ(std::pair(copy[1].X, copy[1].Y), std::pair(2, 0));
    EXPECT_EQ(best.children.size(), first.children.size());
}

TEST(SpAtlasBuilder, ChoosesSizeTrimsPadsAndCutsSprites) {
    SpAtlas atlas;
    atlas.DefaultPadStyle = SpPadStyle::Transparent;
    std::vector<SpSourceImage> images;
    for (int i = 0; i < 5; ++i) {
        SpPixels p(10, 10);
        // A 4 x 3 opaque block at (3, 2) surrounded by transparent pixels.
        for (int y = 2; y < 5; ++y)
            for (int x = 3; x < 7; ++x) p.SetPixel(x, y, SpColor32{255, static_cast<std::uint8_t>(i), 0, 255});
        images.push_back({SpAtlasBuilder::DefaultSource(atlas, "s" + std::to_string(i)), p});
    }
    SpBuildResult result = SpAtlasBuilder::Build(atlas, images);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(atlas.Sprites.size(), 5u);
    EXPECT_EQ(atlas.Texture.width(), atlas.Width);
    // Five 6 x 5 cells (150 pixels) need the power-of-two size 16 x 16.
    EXPECT_EQ(std::pair(atlas.Width, atlas.Height), std::pair(16, 16));
    for (const SpAtlasSprite& s : atlas.Sprites) {
        EXPECT_EQ(std::pair(s.Rect.w, s.Rect.h), std::pair(4, 3)) << s.Name;
        // The pivot (0.5, 0.5) of the 10 x 10 image is the point (5, 5), so
        // relative to the kept block at (3, 2) it is (2 / 4, 3 / 3).
        EXPECT_FLOAT_EQ(s.Pivot.x, 0.5f);
        EXPECT_FLOAT_EQ(s.Pivot.y, 1.f);
        const int index = s.Name[1] - '0';
        EXPECT_EQ(atlas.Texture.GetPixel(s.Rect.x, s.Rect.y).g, index);
        EXPECT_EQ(atlas.Texture.GetPixel(s.Rect.x - 1, s.Rect.y).a, 0);  // transparent pad ring
    }

    SpAtlas tooSmall;
    tooSmall.Width = 8;
    tooSmall.Height = 8;
    images.insert(images.begin(), {SpAtlasBuilder::DefaultSource(tooSmall, "big"), SpPixels(20, 2)});
    images[0].pixels.Fill(SpColor32{1, 1, 1, 255});
    result = SpAtlasBuilder::Build(tooSmall, images);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.firstUnplaced, "big");
    EXPECT_TRUE(tooSmall.Sprites.empty());
}

}  // namespace
}  // namespace framework
