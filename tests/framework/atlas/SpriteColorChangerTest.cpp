/*
 * Checks that sprites are painted white inside their catalog rectangle, with alpha kept, and
 * written as PNG files under the data folder. Each test writes source images into one temporary
 * folder, runs the changer, and decodes what lands in the other. The data folder, log sink and
 * sprite catalog are global, so the fixture redirects them and puts them back.
 */
#include "framework/atlas/SpriteColorChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/TempFolder.h"
#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/ImageEncoder.h"

namespace framework {
namespace {

// A 3 x 2 texture of distinct colours and alphas.
engine::DecodedImage Texture() {
    // Pixel i is (10i, 20 + i, 40 + i) with alpha 50i. No colour channel reaches 255, so an
    // untouched pixel cannot pass for a white one, and alpha runs from 0 to 250 without
    // overflowing a byte.
    engine::DecodedImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {std::uint8_t(10 * i), std::uint8_t(20 + i), std::uint8_t(40 + i),
                                             std::uint8_t(50 * i)});
    return image;
}

class SpriteColorChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(data.path());
        // The sink captures this fixture, so TearDown has to restore the previous one before the
        // fixture goes. Errors are marked "E", every other severity "I".
        previousSink = engine::SetLogSink([this](engine::LogSeverity s, std::string_view m) {
            lines.push_back((s == engine::LogSeverity::Error ? "E " : "I ") + std::string(m));
        });
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::Paths::SetDataFolder({});
        // Runs after every test, also when "narrow" was not registered.
        engine::SpriteCatalog::Main().Unregister("narrow");
    }

    testing_support::TempFolder data{"white-data"};
    testing_support::TempFolder sprites{"white-sprites"};
    engine::LogSink previousSink;
    std::vector<std::string> lines;
};

TEST_F(SpriteColorChangerTest, WhitensTheSpriteRectangleKeepsAlphaAndLogsEachFile) {
    ASSERT_TRUE(engine::ImageEncoder::WritePngFile(sprites.path() / "narrow.png", Texture()));
    ASSERT_TRUE(engine::ImageEncoder::WritePngFile(sprites.path() / "whole.png", Texture()));
    // The catalog's rectangle is two columns wide: the third column is outside the sprite.
    engine::SpriteInfo narrow;
    narrow.width = narrow.height = 2.f;
    engine::SpriteCatalog::Main().Register("narrow", narrow);

    SpriteColorChanger changer;
    // "missing" has no file and stands in the middle, to show that a failure is logged and the
    // rest still run. "whole" has no catalog entry, so its full image is whitened.
    changer.sprites = {"narrow", "missing", "whole"};
    // Relative to the data folder; the test does not create it beforehand.
    changer.path = "white";
    const auto written = changer.ChangeSpriteToWhite(sprites.path());

    const auto folder = data.path() / "white";
    ASSERT_EQ(written, (std::vector<std::filesystem::path>{folder / "narrow.png", folder / "whole.png"}));
    const engine::DecodedImage source = Texture();
    for (const auto& [file, whiteColumns] : {std::pair{folder / "narrow.png", 2}, std::pair{folder / "whole.png", 3}}) {
        const engine::DecodedImage out = engine::ImageDecoder::DecodeFile(file);
        ASSERT_EQ(out.width, 3) << file;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // Four bytes per pixel, row by row: x = 2, y = 1 starts at byte (3 + 2) * 4 = 20.
                const std::size_t at = static_cast<std::size_t>(y * 3 + x) * 4;
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(out.rgba[at + c], x < whiteColumns ? 255 : source.rgba[at + c]) << file << " " << x << "," << y;
                EXPECT_EQ(out.rgba[at + 3], source.rgba[at + 3]) << file << " alpha " << x << "," << y;
            }
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "I Image saved on path: " + (folder / "narrow.png").string());
    // rfind with position 0 tests only the beginning, so the rest of the message may change
    // freely.
    EXPECT_EQ(lines[1].rfind("E Sprite \"missing\"", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "I Image saved on path: " + (folder / "whole.png").string());
}

TEST_F(SpriteColorChangerTest, WithoutAPathWritesIntoTheDataFolderAndReplacesAnOldFile) {
    ASSERT_TRUE(engine::ImageEncoder::WritePngFile(sprites.path() / "whole.png", Texture()));
    // The old file is 1 x 1, so a decoded width of 3 proves it was replaced.
    ASSERT_TRUE(engine::ImageEncoder::WritePngFile(data.path() / "whole.png", engine::DecodedImage{1, 1, {1, 2, 3, 4}}));
    SpriteColorChanger changer;
    changer.sprites = {"whole"};
    ASSERT_EQ(changer.ChangeSpriteToWhite(sprites.path()).size(), 1u);
    EXPECT_EQ(engine::ImageDecoder::DecodeFile(data.path() / "whole.png").width, 3);
    // No temporary file may remain beside the result.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "whole.png.partial"));
}

}  // namespace
}  // namespace framework
