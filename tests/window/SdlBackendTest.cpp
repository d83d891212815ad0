// The SDL backend drawing a test scene in a real (virtual) window, read back
// at known pixels, and the window's events as the loop sees them.

#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/DrawListPainter.h"
#include "engine/sdl/ImageEncoder.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/core/EngineLog.h"
#include "engine/core/FrameLoop.h"

namespace engine {
namespace {

const std::string kSprites = std::string(VIALMIX_BINARY_DIR) + "/assets/sprites";
const std::string kSounds = std::string(VIALMIX_BINARY_DIR) + "/assets/sounds";

struct Rgb { int r, g, b; };

SdlSettings TestSettings() {
    SdlSettings s;
    s.title = "Vialmix window test";
    s.highDpi = false;
    s.resizable = false;
    s.softwareRenderer = true;
    s.spritesFolder = kSprites;
    s.soundsFolder = kSounds;
    return s;
}

std::unique_ptr<SdlBackend> Open(const SdlSettings& s = TestSettings()) {
    std::string error;
    // A busy virtual X server can refuse a connection for a moment right after
    // the previous window closed; that is the test machine, not the backend.
    std::unique_ptr<SdlBackend> b;
    for (int attempt = 0; attempt < 5 && !b; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        b = SdlBackend::Create(s, error);
    }
    EXPECT_TRUE(b) << error;
    return b;
}

// Collects engine log lines for the duration of a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogSink previous;
    LogCapture() {
        previous = SetLogSink([this](LogSeverity, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { SetLogSink(previous); }
    bool Has(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// The test scene, with everything the assertions need to know where to look.
struct Scene {
    static constexpr float kBottleDegrees = 30.f;
    Placement2D bottle = Placement2D::Trs({270.f, 470.f}, kBottleDegrees, {1.f, 1.f});
    PixelRect listMask{40.f, 700.f, 460.f, 180.f};
    Color red{0xEE / 255.f, 0x13 / 255.f, 0x4F / 255.f, 1.f};
    Color yellow{0xE4 / 255.f, 0xDB / 255.f, 0x15 / 255.f, 1.f};
    Color blue{0x1C / 255.f, 0x2B / 255.f, 0xBA / 255.f, 1.f};

    LiquidProperties Liquid() const {
        LiquidProperties l;
        l.colors[0] = red;
        l.colors[1] = yellow;
        l.colors[2] = blue;
        l.ranges[0] = 0.2f;
        l.ranges[1] = 0.4f;
        l.ranges[2] = 0.6f;
        l.fillAmount = 0.6f;
        return l;
    }

    // The bottle's placement, its sprites centred on `bottle`'s origin.
    Placement2D BottleImage(Vec2 size) const {
        return Placement2D{{-size.x * 0.5f, -size.y * 0.5f}, {1, 0}, {0, 1}}.Then(bottle);
    }

    void Draw(RenderDevice& d, const std::string& language = "en") const {
        Mesh2D m;
        const auto bg = d.Texture("bg_ocean");
        mesh::AddQuad(m, {}, d.OutputSize(), {0, 0}, {});
        d.DrawMesh(m, bg);

        // Sprites: a coin, a star turned and tinted.
        m.Clear();
        mesh::AddQuad(m, Placement2D::Trs({70.f, 70.f}, 0.f, {1, 1}), {96, 96}, {0.5f, 0.5f}, {});
        d.DrawMesh(m, d.Texture("coin"));
        m.Clear();
        mesh::AddQuad(m, Placement2D::Trs({470.f, 70.f}, 20.f, {0.75f, 0.75f}), {128, 128}, {0.5f, 0.5f}, {1, 1, 1, 1});
        d.DrawMesh(m, d.Texture("star"));

        // Text in the HUD.
        TextStyle title;
        title.language = language;
        title.face = FontFace::Bold;
        title.sizePixels = 48.f;
        d.DrawText("Level 12", title, Placement2D{{120.f, 30.f}}, {300.f, 80.f});

        // The tilted bottle: glass, liquid bands, outline.
        const auto glass = d.Texture("bottle_glass"), mask = d.Texture("bottle_liquid_mask"),
                   outline = d.Texture("bottle_outline");
        const Vec2 size = d.TextureSize(mask);
        m.Clear();
        mesh::AddQuad(m, BottleImage(size), size, {0, 0}, {});
        d.DrawMesh(m, glass);
        m.Clear();
        AddLiquid(m, d.MaskProfile(mask), BottleImage(size), Liquid(), 0.0);
        d.DrawMesh(m, mask);
        m.Clear();
        mesh::AddQuad(m, BottleImage(size), size, {0, 0}, {});
        d.DrawMesh(m, outline);

        // A masked scroll list: rows of panels, only those inside the mask show.
        d.SetClip(&listMask);
        const auto panel = d.Texture("panel");
        for (int i = 0; i < 5; ++i) {
            m.Clear();
            mesh::AddNineSlice(m, Placement2D{{60.f, 640.f + i * 90.f}}, {420.f, 80.f}, {0, 0}, d.TextureSize(panel),
                               {44, 44, 44, 44}, {});
            d.DrawMesh(m, panel);
        }
        d.SetClip(nullptr);
    }

    // Where a point of the bottle's mask image lands on screen.
    Vec2 OnScreen(Vec2 maskPixel, Vec2 size) const { return BottleImage(size).Apply(maskPixel); }
};

Rgb PixelAt(const std::vector<unsigned char>& px, int width, Vec2 p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const unsigned char* c = &px[(static_cast<std::size_t>(y) * width + x) * 4];
    return {c[0], c[1], c[2]};
}

// The texture alone on black over the window's top-left 100 x 100 pixels,
// read back.
std::vector<unsigned char> DrawnAlone(SdlBackend& backend, RenderDevice::TextureId id, int& width) {
    RenderDevice& d = backend.Device();
    d.Clear({0, 0, 0, 1});
    Mesh2D quad;
    mesh::AddQuad(quad, {}, {100, 100}, {0, 0}, {1, 1, 1, 1});
    d.DrawMesh(quad, id);
    int height = 0;
    return backend.ReadPixels(width, height);
}

int Distance(Rgb a, Color b) {
    return std::abs(a.r - int(std::lround(b.r * 255))) + std::abs(a.g - int(std::lround(b.g * 255))) +
           std::abs(a.b - int(std::lround(b.b * 255)));
}

TEST(SdlBackend, DrawsTheTestSceneAtKnownPixels) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    FrameLoop loop(*backend);
    Scene scene;
    loop.AddPhaseHandler(Phase::Draw, [&](const Time&) { scene.Draw(backend->Device()); });
    loop.RunFrames(3);
    backend->Device().Clear({0, 0, 0, 1});
    scene.Draw(backend->Device());
    int w = 0, h = 0;
    const auto px = backend->ReadPixels(w, h);
    ASSERT_EQ(w, 540);
    ASSERT_EQ(h, 960);

    const Vec2 mask = backend->Device().TextureSize(backend->Device().Texture("bottle_liquid_mask"));
    ASSERT_EQ(mask.x, 128.f);
    // Along the bottle's axis (x 64 of the mask): the interior's bottom is at
    // mask y 311 and it is 275 pixels high; tilted 30 degrees, moving d pixels
    // along the axis rises d*cos(30) pixels.
    const float bottom = 311.f, interior = 275.f, rise = std::cos(Scene::kBottleDegrees * 3.14159265f / 180.f);
    auto alongAxis = [&](float level) { return Vec2{64.f, bottom - level * interior / rise}; };
    struct Probe { const char* what; Vec2 at; Color expect; int tolerance; };
    const Probe probes[] = {
        {"bottom band", scene.OnScreen(alongAxis(0.08f), mask), scene.red, 30},
        {"middle band", scene.OnScreen(alongAxis(0.3f), mask), scene.yellow, 30},
        {"top band", scene.OnScreen(alongAxis(0.52f), mask), scene.blue, 30},
        {"panel row inside the list mask", {250.f, 770.f}, {1, 1, 1, 1}, 40},
        {"coin's gold", {70.f, 95.f}, {0xFF / 255.f, 0xB3 / 255.f, 0.f, 1.f}, 90},
    };
    for (const Probe& p : probes)
        EXPECT_LE(Distance(PixelAt(px, w, p.at), p.expect), p.tolerance)
            << p.what << " at " << p.at.x << "," << p.at.y;

    // Above the surface the glass shows the background, never liquid.
    const Rgb above = PixelAt(px, w, scene.OnScreen(alongAxis(0.75f), mask));
    for (Color liquid : {scene.red, scene.yellow, scene.blue}) EXPECT_GT(Distance(above, liquid), 90);
    // The panel row at y 640..720 is cut at the mask's top edge (y 700).
    const Rgb clippedAway = PixelAt(px, w, {250.f, 680.f});
    const Rgb insideRow = PixelAt(px, w, {250.f, 710.f});
    EXPECT_GT(std::abs(clippedAway.r - insideRow.r) + std::abs(clippedAway.g - insideRow.g), 100);
    // The bold title leaves bright pixels in its box.
    int bright = 0;
    for (int y = 30; y < 110; ++y)
        for (int x = 120; x < 420; ++x) {
            const Rgb c = PixelAt(px, w, {float(x), float(y)});
            bright += (c.r > 235 && c.g > 235 && c.b > 235);
        }
    EXPECT_GT(bright, 300);
}

TEST(SdlBackend, PaintsADrawListInTheWindow) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    // Draw-list space: origin bottom-left, y up; the window is 540 x 960.
    DrawList list;
    DrawCommand& liquid = list.Add(DrawKind::Sprite);
    liquid.texture = "bottle_liquid_mask";
    liquid.material = "Liquid";
    liquid.quad[0] = {206.f, 300.f}, liquid.quad[1] = {334.f, 300.f}, liquid.quad[2] = {334.f, 636.f},
    liquid.quad[3] = {206.f, 636.f};
    liquid.properties.SetColor("_Color1", {0.f, 0.8f, 0.2f, 1.f});
    liquid.properties.SetFloat("_Float0", 1.f);
    liquid.properties.SetFloat("_FillAmount", 0.5f);
    DrawCommand& panel = list.Add(DrawKind::Image);
    panel.texture = "panel";
    panel.imageType = ImageType::Sliced;
    panel.border = {44.f, 44.f, 44.f, 44.f};
    panel.quad[0] = {20.f, 20.f}, panel.quad[1] = {520.f, 20.f}, panel.quad[2] = {520.f, 220.f},
    panel.quad[3] = {20.f, 220.f};
    panel.color = {1.f, 0.3f, 0.3f, 1.f};
    panel.clipped = true;
    panel.clip = {0.f, 0.f, 270.f, 960.f};  // only the left half shows
    DrawCommand& text = list.Add(DrawKind::Text);
    text.text = "Vialmix";
    text.font = "default";
    text.fontSize = 40.f;
    text.color = {1, 1, 0, 1};
    text.lines = {{0, 7, {100.f, 860.f}, 200.f}};

    backend->Device().Clear({0, 0, 0, 1});
    DrawListPainter().Paint(list, backend->Device(), 0.0);
    int w = 0, h = 0;
    const auto px = backend->ReadPixels(w, h);
    auto at = [&](float x, float yUp) { return PixelAt(px, w, {x, float(h) - yUp}); };
    // The bottle's interior runs from mask y 36 to 311 (sprite y 636 - 36 down
    // to 636 - 311 = 325 in draw-list space); half full reaches about y 462.
    EXPECT_LE(Distance(at(270.f, 360.f), {0.f, 0.8f, 0.2f, 1.f}), 20);
    EXPECT_LE(Distance(at(270.f, 560.f), {0, 0, 0, 1}), 10);
    EXPECT_LE(Distance(at(150.f, 120.f), {1.f, 0.3f, 0.3f, 1.f}), 40);  // tinted panel, inside the mask
    EXPECT_LE(Distance(at(400.f, 120.f), {0, 0, 0, 1}), 10);            // outside it
    int yellow = 0;
    for (int y = 860; y < 920; ++y)
        for (int x = 100; x < 300; ++x) {
            const Rgb c = at(float(x), float(y));
            yellow += c.r > 200 && c.g > 200 && c.b < 60;
        }
    EXPECT_GT(yellow, 200);
}

TEST(SdlBackend, ScreenshotAfterFramesWritesAPngAndQuits) {
    const auto path = std::filesystem::temp_directory_path() / ("vialmix_window_test_" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(path);
    SdlSettings s = TestSettings();
    s.screenshotPath = path.string();
    s.screenshotFrames = 4;
    s.safeTop = 60;
    s.safeBottom = 30;
    s.bannerHeight = 100;
    auto backend = Open(s);
    ASSERT_TRUE(backend);
    FrameLoop loop(*backend);
    Scene scene;
    loop.AddPhaseHandler(Phase::Draw, [&](const Time&) { scene.Draw(backend->Device()); });
    loop.RunFrames(50);
    EXPECT_EQ(backend->FramesPresented(), 4);
    EXPECT_EQ(loop.GetTime().frameCount, 4);

    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_FreeSurface(shot);

    const ScreenInfo screen = backend->Screen();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    EXPECT_EQ(screen.orientation, ScreenOrientation::Portrait);
    EXPECT_EQ(screen.safeArea, (ScreenRect{0.f, 30.f, 540.f, 870.f}));
    EXPECT_GT(screen.dpi, 0.f);
    EXPECT_EQ(backend->BannerHeight(), 100);
}

TEST(SdlBackend, WindowEventsBecomeLoopNotifications) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    Input input;
    Application app;
    std::vector<bool> pauses, focuses;
    app.pause.Add([&](bool p) { pauses.push_back(p); });
    app.focus.Add([&](bool f) { focuses.push_back(f); });
    auto poll = [&] {
        input.BeginFrame();
        backend->PollEvents(input, app);
    };
    poll();  // whatever the window system sent on opening
    pauses.clear();
    focuses.clear();

    backend->Push(SdlBackend::SyntheticEvent::Escape);
    poll();
    EXPECT_TRUE(input.GetBackKeyDown());
    poll();
    EXPECT_FALSE(input.GetBackKeyDown());
    backend->Push(SdlBackend::SyntheticEvent::AndroidBack);
    poll();
    EXPECT_TRUE(input.GetBackKeyDown());

    backend->Push(SdlBackend::SyntheticEvent::Minimise);
    poll();
    EXPECT_TRUE(app.IsPaused());
    backend->Push(SdlBackend::SyntheticEvent::Restore);
    poll();
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    int lowMemory = 0;
    app.lowMemory.Add([&] { ++lowMemory; });
    backend->Push(SdlBackend::SyntheticEvent::LowMemory);
    backend->Push(SdlBackend::SyntheticEvent::LowMemory);
    poll();
    EXPECT_EQ(lowMemory, 2);  // every warning is raised

    backend->Push(SdlBackend::SyntheticEvent::FocusLost);
    poll();
    EXPECT_FALSE(app.HasFocus());
    backend->Push(SdlBackend::SyntheticEvent::FocusGained);
    poll();
    EXPECT_TRUE(app.HasFocus());

    EXPECT_FALSE(app.QuitRequested());
    backend->Push(SdlBackend::SyntheticEvent::Close);
    poll();
    EXPECT_TRUE(app.QuitRequested());
    // Drawing and presenting after the close is harmless.
    Scene().Draw(backend->Device());
    backend->Present(Time{});
}

TEST(SdlBackend, MissingSpritesFontsAndAudioDegradeWithClearErrors) {
    LogCapture log;
    SdlSettings s = TestSettings();
    s.fonts.SetLanguage("xx", FontFace::Bold, "/nonexistent/NoSuchFont.ttf");
    auto backend = Open(s);
    ASSERT_TRUE(backend);
    RenderDevice& d = backend->Device();
    EXPECT_EQ(d.Texture("no_such_sprite"), 0);
    EXPECT_TRUE(log.Has("no_such_sprite.png"));
    // Drawing with the missing texture and the missing font is skipped, not fatal.
    Mesh2D quad;
    mesh::AddQuad(quad, {}, {10, 10}, {0, 0}, {});
    d.DrawMesh(quad, d.Texture("no_such_sprite"));
    Scene().Draw(d, "xx");
    EXPECT_TRUE(log.Has("NoSuchFont.ttf"));
    TextStyle style;
    style.language = "xx";
    style.face = FontFace::Bold;
    EXPECT_EQ(d.MeasureText("abc", style).x, 0.f);
    style.language = "en";
    EXPECT_GT(d.MeasureText("abc", style).x, 0.f);

    // The dummy driver gives a working mixer.
    SdlAudio& audio = backend->Audio();
    if (audio.Available()) {
        const int voice = audio.Play("tap");
        EXPECT_GT(voice, 0);
        audio.SetVolume(voice, 0.5f);
        audio.Stop(voice);
        EXPECT_FALSE(audio.IsPlaying(voice));
        EXPECT_EQ(audio.Play("no_such_sound"), 0);
        EXPECT_TRUE(log.Has("no_such_sound.wav"));
    }
}

// A picture decoded while the game runs is drawn by its name, and once
// released (or replaced) the device lets its texture go.
TEST(SdlBackend, RunTimeSpritesAreDrawnUntilReleased) {
    auto backend = Open();
    ASSERT_TRUE(backend);
    RenderDevice& d = backend->Device();
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        DecodedImage image{4, 4, {}};
        for (int i = 0; i < 16; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
        return image;
    };
    auto drawn = [&](const char* name) {
        int w = 0;
        const auto px = DrawnAlone(*backend, d.Texture(name), w);
        return PixelAt(px, w, {50.f, 50.f});
    };
    ASSERT_TRUE(RuntimeSprites::Main().Register("runtime/test", solid(250, 10, 10)));
    EXPECT_EQ(d.TextureSize(d.Texture("runtime/test")).x, 4.f);
    EXPECT_GT(drawn("runtime/test").r, 200);
    RuntimeSprites::Main().Register("runtime/test", solid(10, 10, 250));
    EXPECT_GT(drawn("runtime/test").b, 200) << "a replaced picture is uploaded again";
    RuntimeSprites::Main().Release("runtime/test");
    LogCapture log;
    EXPECT_EQ(d.Texture("runtime/test"), 0) << "released: looked for in the sprites folder, which lacks it";
}

// An unloaded picture comes back under the same id, by name or by the id
// held; one whose file has gone since is logged once and draws untextured.
TEST(SdlBackend, AnUnloadedPictureLoadsAgainWhenNextUsed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vialmix_unload_sprites";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kSprites + "/bg_night.png", folder / "picture.png");
    SdlSettings settings = TestSettings();
    settings.spritesFolder = folder.string();
    auto backend = Open(settings);
    ASSERT_TRUE(backend);
    RenderDevice& d = backend->Device();
    auto drawn = [&](RenderDevice::TextureId id) {
        int w = 0;
        const auto px = DrawnAlone(*backend, id, w);
        return PixelAt(px, w, {50.f, 50.f});
    };
    const RenderDevice::TextureId id = d.Texture("picture");
    ASSERT_NE(id, 0);
    const Rgb first = drawn(id);
    ASSERT_GT(Distance(first, {1, 1, 1, 1}), 60) << "the picture is not white";

    d.Unload(id);
    EXPECT_FALSE(d.TextureOpaque(id));
    EXPECT_EQ(drawn(id).r, first.r) << "drawn with the id held";
    d.Unload(id);
    EXPECT_EQ(d.Texture("picture"), id);
    EXPECT_EQ(drawn(id).g, first.g) << "asked for by name";

    d.Unload(id);
    std::filesystem::remove(folder / "picture.png");
    LogCapture log;
    EXPECT_LT(Distance(drawn(id), {1, 1, 1, 1}), 10) << "untextured";
    drawn(id);
    EXPECT_EQ(log.lines.size(), 1u);
    backend.reset();
    std::filesystem::remove_all(folder);
}

// A large picture goes to its texture in strips: drawn as it is, with its
// opacity and where its alpha covers known. A damaged one is refused, and
// the error names it.
TEST(SdlBackend, ALargePictureLoadsInStrips) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vialmix_strip_sprites";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto picture = [](bool halfClear) {
        DecodedImage image{300, 300, {}};
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                const bool clear = halfClear && x >= 150;
                const std::uint8_t red = clear ? 0 : 240, green = halfClear ? 0 : 200, alpha = clear ? 0 : 255;
                image.rgba.insert(image.rgba.end(), {red, green, 0, alpha});
            }
        return image;
    };
    ASSERT_TRUE(ImageEncoder::WritePngFile(folder / "half.png", picture(true)));
    ASSERT_TRUE(ImageEncoder::WritePngFile(folder / "whole.png", picture(false)));
    std::filesystem::copy_file(folder / "half.png", folder / "cut.png");
    std::filesystem::resize_file(folder / "cut.png", std::filesystem::file_size(folder / "cut.png") / 2);
    SdlSettings settings = TestSettings();
    settings.spritesFolder = folder.string();
    auto backend = Open(settings);
    ASSERT_TRUE(backend);
    RenderDevice& d = backend->Device();

    const RenderDevice::TextureId half = d.Texture("half");
    ASSERT_NE(half, 0);
    EXPECT_EQ(d.TextureSize(half).x, 300.f);
    EXPECT_FALSE(d.TextureOpaque(half));
    const auto& rows = d.MaskProfile(half).Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().left, 0.f);
    EXPECT_EQ(rows.front().right, 150.f);
    EXPECT_EQ(rows.back().y, 300.f);
    EXPECT_TRUE(d.TextureOpaque(d.Texture("whole")));

    int w = 0;
    const auto px = DrawnAlone(*backend, half, w);
    EXPECT_LT(Distance(PixelAt(px, w, {25.f, 50.f}), {240 / 255.f, 0, 0, 1}), 12) << "the opaque half";
    EXPECT_LT(Distance(PixelAt(px, w, {75.f, 50.f}), {0, 0, 0, 1}), 12) << "the clear half";

    LogCapture log;
    EXPECT_EQ(d.Texture("cut"), 0);
    EXPECT_TRUE(log.Has("cut.png"));
    backend.reset();
    std::filesystem::remove_all(folder);
}

TEST(SdlBackend, NoAudioDeviceMeansSilence) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio(kSounds);
        EXPECT_FALSE(audio.Available());
        const int voice = audio.Play("tap");
        EXPECT_EQ(voice, 0);
        audio.SetVolume(voice, 1.f);
        audio.Stop(voice);
        audio.StopAll();
        EXPECT_FALSE(audio.IsPlaying(voice));
    }
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
