// Frame cost of a busy level on the SDL software renderer: 16 bottles with
// liquid bands, 4 of them tilted and pouring with waves and streams, a
// background and a HUD of buttons and text. A second benchmark checks frame
// pacing: vertical sync off, 60 fps target, 5 seconds of frames.
//
// It needs a display: without one it runs itself again under xvfb-run when
// that is installed, and otherwise reports that it skipped.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/sdl/SdlBackend.h"

namespace {
using namespace engine;

const std::string kAssets = std::string(VIALMIX_BINARY_DIR) + "/assets";

std::unique_ptr<SdlBackend>& Window() {
    static std::unique_ptr<SdlBackend> backend = [] {
        SdlSettings s;
        s.title = "Vialmix frame benchmark";
        s.softwareRenderer = true;
        s.vSync = false;
        s.highDpi = false;
        s.resizable = false;
        s.spritesFolder = kAssets + "/sprites";
        s.soundsFolder = kAssets + "/sounds";
        std::string error;
        auto b = SdlBackend::Create(s, error);
        if (!b) std::fprintf(stderr, "bench_sdl_frame: %s\n", error.c_str());
        return b;
    }();
    return backend;
}

Color Hex(unsigned v) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1.f}; }

// One busy gameplay frame, drawn through the device as the game would.
void DrawLevel(RenderDevice& d, double time, int coins, Mesh2D& m) {
    const Color palette[] = {Hex(0xEE134F), Hex(0xE5780F), Hex(0xE4DB15), Hex(0x97ED6A), Hex(0x12763E), Hex(0x77DEFD),
                             Hex(0x1C2BBA), Hex(0x9637A9), Hex(0xDB6AB8), Hex(0x602B00), Hex(0x54AF87), Hex(0xEBF5E1)};
    m.Clear();
    mesh::AddQuad(m, {}, d.OutputSize(), {0, 0}, {});
    d.DrawMesh(m, d.Texture("bg_dusk"));

    const auto glass = d.Texture("bottle_glass"), mask = d.Texture("bottle_liquid_mask"),
               outline = d.Texture("bottle_outline");
    const Vec2 size = d.TextureSize(mask);
    const InteriorProfile& profile = d.MaskProfile(mask);
    for (int i = 0; i < 16; ++i) {
        const int row = i / 8, col = i % 8;
        const bool pouring = i % 4 == 1;
        const float tilt = pouring ? 55.f + 10.f * std::sin(float(time) * 2.f + i) : 0.f;
        const Vec2 at{40.f + col * 65.f, 330.f + row * 260.f - (pouring ? 90.f : 0.f)};
        const Placement2D place = Placement2D{{-size.x * 0.5f, -size.y * 0.5f}}.Then(Placement2D::Trs(at, tilt, {0.45f, 0.45f}));
        LiquidProperties l;
        for (int k = 0; k < 4; ++k) l.colors[k] = palette[(i * 3 + k) % 12];
        l.ranges[0] = 0.2f, l.ranges[1] = 0.4f, l.ranges[2] = 0.6f;
        l.fillAmount = pouring ? 0.45f : 0.8f;
        l.scaleMultiplier = pouring ? 1.3f : 1.f;
        if (pouring) l.wave[0] = 2.f, l.wave[1] = 0.1f, l.wave[2] = 1.f;
        m.Clear();
        mesh::AddQuad(m, place, size, {0, 0}, {});
        d.DrawMesh(m, glass);
        m.Clear();
        AddLiquid(m, profile, place, l, time);
        d.DrawMesh(m, mask);
        m.Clear();
        mesh::AddQuad(m, place, size, {0, 0}, {});
        d.DrawMesh(m, outline);
        if (pouring) {
            m.Clear();
            const Vec2 lip = place.Apply({14.f, 22.f});
            mesh::AddLine(m, {lip, {lip.x, lip.y + 60.f}, {lip.x + 2.f, lip.y + 150.f}}, 7.f, l.colors[3], l.colors[3]);
            d.DrawMesh(m, 0);
        }
    }

    // HUD: top bar, coin counter, level title, four power-up buttons.
    m.Clear();
    mesh::AddNineSlice(m, Placement2D{{10.f, 10.f}}, {520.f, 90.f}, {0, 0}, d.TextureSize(d.Texture("panel_header")),
                       {40, 36, 40, 36}, {});
    d.DrawMesh(m, d.Texture("panel_header"));
    m.Clear();
    mesh::AddQuad(m, Placement2D{{20.f, 25.f}}, {60.f, 60.f}, {0, 0}, {}, {0, 0, 1, 1});
    d.DrawMesh(m, d.Texture("coin"));
    TextStyle t;
    t.face = FontFace::Bold;
    t.sizePixels = 36.f;
    t.align = TextAlign::Left;
    d.DrawText(std::to_string(coins), t, Placement2D{{90.f, 20.f}}, {150.f, 70.f});
    t.align = TextAlign::Centre;
    d.DrawText("Level 57", t, Placement2D{{170.f, 20.f}}, {200.f, 70.f});
    const char* buttons[] = {"button_undo", "button_extra_bottle", "button_inversion", "button_hint"};
    for (int b = 0; b < 4; ++b) {
        m.Clear();
        mesh::AddQuad(m, Placement2D{{50.f + b * 120.f, 830.f}}, {110.f, 110.f}, {0, 0}, {});
        d.DrawMesh(m, d.Texture(buttons[b]));
    }
}

void BM_BusyLevelFrame(benchmark::State& state) {
    auto& window = Window();
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    Time time;
    time.vSync = false;
    time.targetFrameRate = 0;  // as fast as it goes: measure the drawing alone
    Mesh2D mesh;
    Input input;
    Application app;
    int frame = 0;
    for (auto _ : state) {
        window->PollEvents(input, app);
        DrawLevel(window->Device(), frame / 60.0, 1000 + frame / 30, mesh);
        window->Present(time);
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond);

// Through the real loop: 5 seconds of frames at a 60 fps target, vsync off.
// Reports the achieved rate and whether it stays within 5% of the target.
void BM_FramePacing60(benchmark::State& state) {
    auto& window = Window();
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        FrameLoop loop(*window);
        loop.SetVSync(false);
        loop.SetTargetFrameRate(60);
        Mesh2D mesh;
        loop.AddPhaseHandler(Phase::Draw, [&](const Time& t) {
            DrawLevel(window->Device(), t.time, 1000 + int(t.frameCount / 30), mesh);
        });
        loop.RunFrames(10);  // settle
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrames(300);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double fps = 300.0 / seconds;
        state.counters["fps"] = fps;
        state.counters["within5pct"] = std::fabs(fps - 60.0) <= 3.0 ? 1.0 : 0.0;
    }
}
BENCHMARK(BM_FramePacing60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("VIALMIX_BENCH_UNDER_XVFB") && access("/usr/bin/xvfb-run", X_OK) == 0) {
        setenv("VIALMIX_BENCH_UNDER_XVFB", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                   const_cast<char*>("-screen 0 1280x1024x24")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execv("/usr/bin/xvfb-run", args.data());
        std::perror("bench_sdl_frame: xvfb-run");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Window().reset();
    return 0;
}
