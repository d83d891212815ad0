/*
 * Registers decoded pictures under a name and checks that the sprite store and the catalogue
 * handed to it agree: both know the name after Register and neither does after Release.
 */
#include <gtest/gtest.h>

#include "engine/render/RuntimeSprites.h"

namespace engine {
namespace {

DecodedImage Image(int w, int h) { return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)}; }

TEST(RuntimeSprites, ASpriteIsKnownToTheCatalogueFromRegisterUntilRelease) {
    RuntimeSprites sprites;
    SpriteCatalog catalog;
    const auto before = sprites.Generation();
    ASSERT_TRUE(sprites.Register("bg/remote", Image(6, 4), catalog));
    ASSERT_NE(catalog.Find("bg/remote"), nullptr);
    EXPECT_EQ(catalog.Find("bg/remote")->width, 6.f);
    EXPECT_EQ(catalog.Find("bg/remote")->height, 4.f);
    // Four bytes a pixel: 6 * 4 * 4 = 96.
    EXPECT_EQ(sprites.Pixels("bg/remote")->rgba.size(), 96u);
    EXPECT_GT(sprites.Generation(), before);

    const auto registered = sprites.Generation();
    EXPECT_TRUE(sprites.Release("bg/remote", catalog));
    EXPECT_EQ(catalog.Find("bg/remote"), nullptr);
    EXPECT_EQ(sprites.Pixels("bg/remote"), nullptr);
    // Release raises the generation too, so comparing it with an earlier value reveals either
    // change.
    EXPECT_GT(sprites.Generation(), registered);
    EXPECT_FALSE(sprites.Release("bg/remote", catalog)) << "twice";
}

TEST(RuntimeSprites, PicturesWithoutPixelsAreRefused) {
    RuntimeSprites sprites;
    SpriteCatalog catalog;
    DecodedImage short_ = Image(4, 4);
    short_.rgba.pop_back();
    // The 0x3 picture has an empty buffer that matches its size, so the zero width alone must
    // refuse it.
    for (const DecodedImage& bad : {DecodedImage{}, Image(0, 3), short_}) {
        EXPECT_FALSE(sprites.Register("bad", bad, catalog));
        EXPECT_EQ(catalog.Find("bad"), nullptr);
    }
}

}  // namespace
}  // namespace engine
