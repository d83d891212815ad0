// Reading PNG files a few rows at a time as RGBA: every colour type and depth
// comes out as 8-bit RGBA, and files that cannot be read by rows are refused
// with an error naming them.

#include "engine/sdl/PngRowReader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/TempFolder.h"

namespace engine {
namespace {

// The defaults describe a 5x7 RGBA file, so a test sets only what differs. The pixel function has
// no default and must be set before WritePng calls it.
struct PngSpec {
    int width = 5, height = 7;
    int colour = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    // May be shorter than the palette; entries past its end are opaque.
    std::vector<png_byte> paletteAlpha;  // tRNS of a palette file
    bool blackIsTransparent = false;     // tRNS of an RGB file
    // The file's bytes for pixel (x, y), in the file's own layout before
    // packing (one value a channel; packed for depths under 8 by the writer).
    std::function<std::vector<int>(int x, int y)> pixel;
};

// Collects every row in memory first, because an interlaced file needs the whole picture again on
// each pass. A failed ASSERT_TRUE here leaves only this function, and the calling test goes on.
void WritePng(const std::filesystem::path& path, const PngSpec& spec) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, spec.width, spec.height, spec.depth, spec.colour,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
    if (!spec.paletteAlpha.empty())
        png_set_tRNS(png, info, spec.paletteAlpha.data(), int(spec.paletteAlpha.size()), nullptr);
    png_color_16 black{};
    if (spec.blackIsTransparent) png_set_tRNS(png, info, nullptr, 0, &black);
    // Writes the chunks that come before the pixels, so the palette and transparency have to be
    // set by now.
    png_write_info(png, info);
    // The rows hold one byte a pixel even at low depths; libpng packs them, eight pixels to a byte
    // at depth 1.
    if (spec.depth < 8) png_set_packing(png);
    if (spec.depth == 16) png_set_swap(png);  // rows below hold 16-bit values in this machine's order
    const int passes = spec.interlaced ? png_set_interlace_handling(png) : 1;
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < spec.height; ++y) {
        std::vector<png_byte> row;
        for (int x = 0; x < spec.width; ++x)
            for (int v : spec.pixel(x, y)) {
                if (spec.depth == 16) {
                    const std::uint16_t w = std::uint16_t(v);
                    row.insert(row.end(), reinterpret_cast<const png_byte*>(&w),
                               reinterpret_cast<const png_byte*>(&w) + 2);
                } else {
                    row.push_back(png_byte(v));
                }
            }
        rows.push_back(std::move(row));
    }
    // Adam7 takes seven passes. Each is given all the rows, and libpng picks out the pixels that
    // belong to it.
    for (int p = 0; p < passes; ++p)
        for (auto& row : rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

using Rgba = std::vector<int>;

PngSpec Spec(int colour, int depth, std::function<std::vector<int>(int x, int y)> pixel) {
    PngSpec s;
    s.colour = colour;
    s.depth = depth;
    s.pixel = std::move(pixel);
    return s;
}

// All rows, read three at a time.
std::vector<Rgba> ReadAll(PngRowReader& reader) {
    // One entry a pixel, row after row, so pixel (x, y) is at y * width + x.
    std::vector<Rgba> out;
    std::vector<std::uint8_t> strip(std::size_t(reader.Width()) * 4 * 3);
    for (;;) {
        // A height of 7 arrives as 3, 3 and 1 rows and then 0, so a short last strip is covered
        // too.
        const int n = reader.ReadRows(strip.data(), 3);
        // A negative count is recorded as a failure with the reader's error, then ends the loop
        // like the 0 at the end of the file.
        EXPECT_GE(n, 0) << reader.Error();
        if (n <= 0) break;
        for (int i = 0; i < n * reader.Width(); ++i)
            out.push_back({strip[i * 4], strip[i * 4 + 1], strip[i * 4 + 2], strip[i * 4 + 3]});
    }
    return out;
}

TEST(PngRowReader, EveryKindOfFileReadsAsRgba) {
    struct Case {
        const char* name;
        PngSpec spec;
        std::function<Rgba(int x, int y)> expected;
    };
    // Gives each pixel of a 5x7 picture its own value, so shifted or swapped pixels show up. The
    // largest is 4 * 37 + 6 * 11 = 214, which fits a byte.
    const auto v = [](int x, int y) { return (x * 37 + y * 11) % 256; };
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}};
    PngSpec paletted = Spec(PNG_COLOR_TYPE_PALETTE, 8, [](int x, int y) { return std::vector<int>{(x + y) % 3}; });
    paletted.palette = palette;
    // Two alphas for three colours: the third entry has none and must come out as 255.
    paletted.paletteAlpha = {0, 128};
    // Red equals x, so only the column at x = 0 is pure black and turns transparent.
    PngSpec keyed = Spec(PNG_COLOR_TYPE_RGB, 8, [](int x, int) { return std::vector<int>{x, 0, 0}; });
    keyed.blackIsTransparent = true;
    // Expected values are what the file's samples become at 8 bits. A one-bit 1 spreads to 255. In
    // the 16-bit case v * 257 repeats v in both bytes (214 becomes 0xD6D6), so reducing it gives v
    // back, and 0x1234 becomes 0x12.
    std::vector<Case> cases = {
        {"rgba",
         Spec(PNG_COLOR_TYPE_RGBA, 8,
              [&](int x, int y) { return std::vector<int>{v(x, y), x * 40, y * 30, 255 - v(x, y)}; }),
         [&](int x, int y) { return Rgba{v(x, y), x * 40, y * 30, 255 - v(x, y)}; }},
        {"rgb", Spec(PNG_COLOR_TYPE_RGB, 8, [&](int x, int y) { return std::vector<int>{x, y, v(x, y)}; }),
         [&](int x, int y) { return Rgba{x, y, v(x, y), 255}; }},
        {"grey", Spec(PNG_COLOR_TYPE_GRAY, 8, [&](int x, int y) { return std::vector<int>{v(x, y)}; }),
         [&](int x, int y) { return Rgba{v(x, y), v(x, y), v(x, y), 255}; }},
        {"grey with alpha",
         Spec(PNG_COLOR_TYPE_GRAY_ALPHA, 8, [&](int x, int y) { return std::vector<int>{v(x, y), x * 50}; }),
         [&](int x, int y) { return Rgba{v(x, y), v(x, y), v(x, y), x * 50}; }},
        {"grey, one bit", Spec(PNG_COLOR_TYPE_GRAY, 1, [](int x, int y) { return std::vector<int>{(x + y) % 2}; }),
         [](int x, int y) { return (x + y) % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255}; }},
        {"palette with transparency", paletted,
         [&](int x, int y) {
             const png_color c = palette[(x + y) % 3];
             const int alpha[] = {0, 128, 255};
             return Rgba{c.red, c.green, c.blue, alpha[(x + y) % 3]};
         }},
        {"rgb with black transparent", keyed, [](int x, int) { return Rgba{x, 0, 0, x == 0 ? 0 : 255}; }},
        {"16-bit rgb",
         Spec(PNG_COLOR_TYPE_RGB, 16, [&](int x, int y) { return std::vector<int>{v(x, y) * 257, 0x1234, 65535}; }),
         [&](int x, int y) { return Rgba{v(x, y), 0x12, 255, 255}; }},
    };
    testing_support::TempFolder folder("png");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case overwrites the same file; the reader is local to the loop body, so it is gone
        // before the next write.
        const auto path = folder.path() / "picture.png";
        WritePng(path, k.spec);
        PngRowReader reader;
        ASSERT_TRUE(reader.Open(path)) << reader.Error();
        EXPECT_EQ(reader.Width(), k.spec.width);
        EXPECT_EQ(reader.Height(), k.spec.height);
        const auto rows = ReadAll(reader);
        // Must stop the test on a mismatch, since the loops below index rows by the full picture
        // size.
        ASSERT_EQ(rows.size(), std::size_t(k.spec.width * k.spec.height));
        for (int y = 0; y < k.spec.height; ++y)
            for (int x = 0; x < k.spec.width; ++x)
                ASSERT_EQ(rows[y * k.spec.width + x], k.expected(x, y)) << "at " << x << "," << y;
    }
}

TEST(PngRowReader, WhatCannotBeReadByRowsIsRefusedByName) {
    testing_support::TempFolder folder("png");
    // One reader serves all three refusals, so each failed Open must replace the error left by the
    // one before.
    PngRowReader reader;
    EXPECT_FALSE(reader.Open(folder.path() / "missing.png"));
    EXPECT_NE(reader.Error().find("missing.png"), std::string::npos) << reader.Error();

    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(folder.path() / "notes.png") << "these are words, not pixels";
    EXPECT_FALSE(reader.Open(folder.path() / "notes.png"));
    EXPECT_NE(reader.Error().find("not a PNG"), std::string::npos) << reader.Error();

    PngSpec interlaced;
    interlaced.interlaced = true;
    interlaced.pixel = [](int, int) { return std::vector<int>{1, 2, 3, 4}; };
    WritePng(folder.path() / "interlaced.png", interlaced);
    EXPECT_FALSE(reader.Open(folder.path() / "interlaced.png"));
    EXPECT_NE(reader.Error().find("interlaced"), std::string::npos) << reader.Error();
    // After a refused Open there is nothing to read: the call reports -1 and the null buffer is
    // not written to.
    EXPECT_EQ(reader.ReadRows(nullptr, 1), -1);
}

// Cut short, a file opens (its header is whole) and fails part way with an
// error; the reader is then done.
TEST(PngRowReader, ADamagedFileFailsPartWayAndSaysWhere) {
    testing_support::TempFolder folder("png");
    // A fixed seed gives the same picture on each run. Noise hardly compresses, so the pixel data
    // makes up nearly all of the file.
    std::mt19937 noise(7);
    PngSpec big;
    big.width = big.height = 64;
    big.pixel = [&](int, int) { return std::vector<int>{int(noise() % 256), int(noise() % 256), 0, 255}; };
    const auto path = folder.path() / "cut.png";
    WritePng(path, big);
    // Half the file keeps the header at its start and loses the end of the pixel data.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

    PngRowReader reader;
    ASSERT_TRUE(reader.Open(path)) << reader.Error();
    // Room for 8 rows of 64 pixels at 4 bytes each.
    std::vector<std::uint8_t> strip(64 * 4 * 8);
    int read = 0, n = 0;
    while ((n = reader.ReadRows(strip.data(), 8)) > 0) read += n;
    // n keeps the result that ended the loop: -1 marks a failure, where 0 would mean a normal end.
    EXPECT_EQ(n, -1);
    EXPECT_LT(read, 64);
    EXPECT_NE(reader.Error().find("cut.png"), std::string::npos) << reader.Error();
    EXPECT_NE(reader.Error().find("damaged"), std::string::npos) << reader.Error();
    // The failure lasts: asking again gives -1, not more rows or a normal end.
    EXPECT_EQ(reader.ReadRows(strip.data(), 8), -1);
}

}  // namespace
}  // namespace engine
