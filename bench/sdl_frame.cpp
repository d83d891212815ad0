// The cost of a frame in the window, on the renderer the game opens (under
// Xvfb: OpenGL over Mesa's CPU rasteriser), against a floor measured in the
// same run:
//   Floor           clear, one full-window texture, present
//   MainMenuAtRest  the game itself, started and left on its main menu
//   BusyLevel       16 bottles with liquid bands, four of them tilted and
//                   pouring with waves and streams, a background and a HUD,
//                   as a draw list painted by the game's painter
// Each reports the process's CPU time per frame (every thread: the rasteriser
// works on its own) and its ratio to the floor's. The end prints the peak
// memory of the floor program and of the game (on its menu, then in its
// first level), each run again in a process of its own, and then the peaks
// in this process: after the floor, after the game on its menu and in its
// first level, and after the busy level's draw lists painted beside it. A
// last benchmark checks frame pacing: vertical sync off, 60 fps target, 5
// seconds of frames.
//
// It needs a display: without one it runs itself again under xvfb-run when
// that is installed, and otherwise reports that it skipped.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/io/Paths.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

#include "CountedAllocations.h"

namespace {
using namespace engine;

const std::string kAssets = std::string(VIALMIX_BINARY_DIR) + "/assets";

SdlBackend* gWindow = nullptr;
bool gGameStarted = false;
long gFloorPeakKb = 0;
long gGamePeakKb = 0;   // on its main menu
long gLevelPeakKb = 0;  // then in its first level
bool gBusyLevelRan = false;

// The game's window, as the game opens it, owned by the engine.
SdlBackend* Window() {
    static const bool opened = [] {
        SdlSettings s;
        s.title = "Vialmix frame benchmark";
        s.vSync = false;
        s.resizable = false;
        s.spritesFolder = kAssets + "/sprites";
        s.soundsFolder = kAssets + "/sounds";
        std::string error;
        auto b = SdlBackend::Create(s, error);
        if (!b) {
            std::fprintf(stderr, "bench_sdl_frame: %s\n", error.c_str());
            return false;
        }
        gWindow = b.get();
        Engine::Reset(std::move(b));
        return true;
    }();
    return opened ? gWindow : nullptr;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Resident memory of the process by kind, in KiB: "RssAnon", "RssFile".
long StatusKb(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = 0;
    const std::size_t n = std::strlen(field);
    while (f && std::fgets(line, sizeof line, f))
        if (!std::strncmp(line, field, n) && line[n] == ':') kb = std::atol(line + n + 1);
    if (f) std::fclose(f);
    return kb;
}
long gFloorAnonKb = 0, gFloorFileKb = 0;

long PeakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One floor frame: clear, one full-window texture, present.
void FloorFrame() {
    static Input input;
    static Application app;
    static Time time = [] {
        Time t;
        t.vSync = false;
        t.targetFrameRate = 0;
        return t;
    }();
    static Mesh2D quad;
    RenderDevice& d = gWindow->Device();
    if (quad.Empty()) mesh::AddQuad(quad, {}, d.OutputSize(), {0, 0}, {});
    gWindow->PollEvents(input, app);  // clears
    d.DrawMesh(quad, d.Texture("bg_dusk"));
    gWindow->Present(time);
}

// Runs `frame` once per iteration and reports the process's CPU milliseconds
// per frame. With `againstFloor`, a floor frame runs before each one and the
// ratio is taken between the two, so a busy machine weighs on both alike.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame, bool againstFloor) {
    for (int i = 0; i < 30; ++i) frame();  // settle: layers, text and caches made
    double floor = 0.0, own = 0.0;
    for (auto _ : state) {
        const double t0 = ProcessCpuSeconds();
        if (againstFloor) FloorFrame();
        const double t1 = ProcessCpuSeconds();
        frame();
        own += ProcessCpuSeconds() - t1;
        floor += t1 - t0;
    }
    const double frames = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_ms"] = own * 1000.0 / frames;
    if (!againstFloor) return;
    state.counters["floor_cpu_ms"] = floor * 1000.0 / frames;
    if (floor > 0.0) state.counters["x_floor"] = own / floor;
}

Color Hex(unsigned v) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1.f}; }

void Floor(benchmark::State& state) {
    if (!Window()) {
        state.SkipWithError("no display");
        return;
    }
    MeasureFrames(state, FloorFrame, false);
    gFloorPeakKb = PeakKb();
    gFloorAnonKb = StatusKb("RssAnon");
    gFloorFileKb = StatusKb("RssFile");
}
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2.0);

ui::UISystem* System() { return Engine::Current().Assets().Find<ui::UISystem>("UISystem"); }

// Starts the game in the window (once) and runs it until its main menu has
// settled; false with `error` set when it cannot.
bool GameOnItsMenu(std::string& error) {
    SdlBackend* window = Window();
    if (!window) {
        error = "no display";
        return false;
    }
    Engine& e = Engine::Current();
    static DrawListPainter painter;
    if (!gGameStarted) {
        gGameStarted = true;
        static const std::string data = [] {
            char folder[] = "/tmp/vialmix-bench-XXXXXX";
            return std::string(mkdtemp(folder) ? folder : "/tmp");
        }();
        Paths::SetDataFolder(data);
        e.Loop().AddPhaseHandler(Phase::Draw, [window](const Time& t) {
            painter.Paint(SceneRenderer::Main().LastDrawList(), window->Device(), t.realtimeSinceStartup);
        });
        const auto problems = app::StartGame(e, app::BuiltAssetsFolder());
        if (!problems.empty()) {
            error = problems.front();
            return false;
        }
    }
    const auto onMenu = [] {
        auto* s = System();
        return s && s->CurrentState() && s->CurrentState()->Name() == "MainMenuState";
    };
    const double limit = e.GetTime().realtimeSinceStartup + 30.0;
    while (!onMenu() && e.GetTime().realtimeSinceStartup < limit) e.Loop().RunFrame();
    if (!onMenu()) {
        error = "the main menu never showed";
        return false;
    }
    const double settle = e.GetTime().realtimeSinceStartup + 2.0;  // transitions and fades end
    while (e.GetTime().realtimeSinceStartup < settle) e.Loop().RunFrame();
    return true;
}

// From the main menu into the first level, as a player's tap on Play, and
// four seconds of it: the level's board, bottles and HUD join the peak.
bool GameInItsFirstLevel(std::string& error) {
    Engine& e = Engine::Current();
    engine::Scene* main = e.Scenes().GetSceneByName(app::kMainSceneName);
    engine::SceneObject* play = main ? main->Find("UI/MainMenuCanvas/Safe/PlayButton") : nullptr;
    auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        error = "the main menu has no Play button";
        return false;
    }
    button->Press();
    const double played = e.GetTime().realtimeSinceStartup + 4.0;
    while (e.GetTime().realtimeSinceStartup < played) e.Loop().RunFrame();
    const auto* s = System();
    if (!s || !s->CurrentState() || s->CurrentState()->Name() != "GameplayState") {
        error = "the first level never showed";
        return false;
    }
    return true;
}

void MainMenuAtRest(benchmark::State& state) {
    std::string error;
    if (!GameOnItsMenu(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& e = Engine::Current();
    MeasureFrames(state, [&] { e.Loop().RunFrame(); }, true);
    gGamePeakKb = PeakKb();
    if (!GameInItsFirstLevel(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    gLevelPeakKb = PeakKb();
}
BENCHMARK(MainMenuAtRest)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

// A quad of `size` pixels at `at` (its centre), turned `degrees`
// counter-clockwise, in the draw list's space (y up).
void Place(DrawCommand& c, Vec2 at, Vec2 size, float degrees) {
    const float r = degrees * 3.14159265f / 180.f, cs = std::cos(r), sn = std::sin(r);
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        const Vec2 p{corners[k].x * size.x, corners[k].y * size.y};
        c.quad[k] = {at.x + p.x * cs - p.y * sn, at.y + p.x * sn + p.y * cs};
    }
}

DrawCommand& Ui(DrawList& list, DrawKind kind, const char* texture, Vec2 at, Vec2 size) {
    DrawCommand& c = list.Add(kind);
    c.world = false;
    c.order = 10;
    c.texture = texture;
    c.color = {1, 1, 1, 1};
    Place(c, at, size, 0.f);
    return c;
}

void Label(DrawList& list, const std::string& text, Vec2 origin, float width) {
    DrawCommand& c = list.Add(DrawKind::Text);
    c.world = false;
    c.order = 10;
    c.text = text;
    c.fontSize = 36.f;
    c.fontStyle = FontStyle::Bold;
    c.color = {1, 1, 1, 1};
    c.quad[0] = origin, c.quad[1] = {origin.x + width, origin.y};
    c.quad[2] = {origin.x + width, origin.y + 44.f}, c.quad[3] = {origin.x, origin.y + 44.f};
    c.lines.push_back({0, static_cast<int>(text.size()), origin, width});
}

// One busy gameplay frame as the game's renderers and canvases list it.
void BuildLevel(DrawList& list, RenderDevice& d, double time, int coins) {
    const Color palette[] = {Hex(0xEE134F), Hex(0xE5780F), Hex(0xE4DB15), Hex(0x97ED6A), Hex(0x12763E), Hex(0x77DEFD),
                             Hex(0x1C2BBA), Hex(0x9637A9), Hex(0xDB6AB8), Hex(0x602B00), Hex(0x54AF87), Hex(0xEBF5E1)};
    const Vec2 screen = d.OutputSize();
    list.Clear();
    DrawCommand& bg = list.Add(DrawKind::Sprite);
    bg.texture = "bg_dusk";
    bg.color = {1, 1, 1, 1};
    Place(bg, screen * 0.5f, screen, 0.f);

    const Vec2 size = d.TextureSize(d.Texture("bottle_liquid_mask")) * 0.45f;
    for (int i = 0; i < 16; ++i) {
        const int row = i / 8, col = i % 8;
        const bool pouring = i % 4 == 1;
        const float tilt = pouring ? -(55.f + 10.f * std::sin(float(time) * 2.f + i)) : 0.f;
        const Vec2 at{40.f + col * 65.f, screen.y - (330.f + row * 260.f - (pouring ? 90.f : 0.f))};
        for (const char* part : {"bottle_glass", "bottle_liquid_mask", "bottle_outline"}) {
            DrawCommand& c = list.Add(DrawKind::Sprite);
            c.texture = part;
            c.color = {1, 1, 1, 1};
            Place(c, at, size, tilt);
            if (std::string_view(part) != "bottle_liquid_mask") continue;
            c.material = "Liquid";
            for (int k = 0; k < 4; ++k) c.properties.SetColor("_Color" + std::to_string(k + 1), palette[(i * 3 + k) % 12]);
            c.properties.SetFloat("_Float0", 0.2f);
            c.properties.SetFloat("_Float1", 0.4f);
            c.properties.SetFloat("_Float2", 0.6f);
            c.properties.SetFloat("_FillAmount", pouring ? 0.45f : 0.8f);
            c.properties.SetFloat("_ScaleMultiplier", pouring ? 1.3f : 1.f);
            c.properties.SetVector("_Wave", pouring ? Vec4{2.f, 0.1f, 1.f, 0.f} : Vec4{0.f, 0.f, 1.f, 0.f});
        }
        if (pouring) {
            const Color colour = palette[(i * 3 + 3) % 12];
            DrawCommand& stream = list.Add(DrawKind::Line);
            const Vec2 lip = list[list.Size() - 2].quad[3];
            stream.points = {lip, {lip.x, lip.y - 60.f}, {lip.x + 2.f, lip.y - 150.f - 10.f * float(std::sin(time))}};
            stream.width = 7.f;
            stream.color = stream.endColor = colour;
        }
    }

    // HUD: top bar, coin counter, level title, four power-up buttons.
    DrawCommand& header = Ui(list, DrawKind::Image, "panel_header", {270.f, screen.y - 55.f}, {520.f, 90.f});
    header.imageType = ImageType::Sliced;
    header.border = {40, 36, 40, 36};
    Ui(list, DrawKind::Image, "coin", {50.f, screen.y - 55.f}, {60.f, 60.f});
    Label(list, std::to_string(coins), {90.f, screen.y - 80.f}, 150.f);
    Label(list, "Level 57", {200.f, screen.y - 80.f}, 200.f);
    const char* buttons[] = {"button_undo", "button_extra_bottle", "button_inversion", "button_hint"};
    for (int b = 0; b < 4; ++b) Ui(list, DrawKind::Image, buttons[b], {105.f + b * 120.f, screen.y - 885.f}, {110.f, 110.f});
}

void BusyLevel(benchmark::State& state) {
    SdlBackend* window = Window();
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    gBusyLevelRan = true;
    Time time;
    time.vSync = false;
    time.targetFrameRate = 0;
    Input input;
    Application app;
    DrawList list;
    DrawListPainter painter;
    int frame = 0;
    long long paintAllocations = 0;
    MeasureFrames(state, [&] {
        window->PollEvents(input, app);
        BuildLevel(list, window->Device(), frame / 60.0, 1000 + frame / 30);
        const long long before = gAllocations.load();
        painter.Paint(list, window->Device(), frame / 60.0);
        paintAllocations += gAllocations.load() - before;
        window->Present(time);
        ++frame;
    }, true);
    state.counters["paint_allocs"] = double(paintAllocations) / double(std::max(1, frame));
}
BENCHMARK(BusyLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2.0);

// Through the real loop: 5 seconds of frames at a 60 fps target, vsync off.
// Reports the achieved rate and whether it stays within 5% of the target.
void FramePacing60(benchmark::State& state) {
    SdlBackend* window = Window();
    if (!window) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        FrameLoop loop(*window);
        loop.SetVSync(false);
        loop.SetTargetFrameRate(60);
        DrawList list;
        DrawListPainter painter;
        loop.AddPhaseHandler(Phase::Draw, [&](const Time& t) {
            BuildLevel(list, window->Device(), t.time, 1000 + int(t.frameCount / 30));
            painter.Paint(list, window->Device(), t.time);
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
BENCHMARK(FramePacing60)->Iterations(1)->Unit(benchmark::kSecond);

// The peaks each in a process of its own: the floor program alone (300 floor
// frames), and the game alone, on its menu and then in its first level. In
// the benchmarks above the floor's picture stays loaded beside the game for
// the floor frames measured between the game's.
int PeakOf(const std::string& which) {
    std::string error;
    if (which == "floor") {
        if (!Window()) return 1;
        for (int i = 0; i < 300; ++i) FloorFrame();
        std::printf("%ld\n", PeakKb());
    } else if (which == "game") {
        if (!GameOnItsMenu(error)) {
            std::fprintf(stderr, "bench_sdl_frame: %s\n", error.c_str());
            return 1;
        }
        for (int i = 0; i < 300; ++i) Engine::Current().Loop().RunFrame();
        const long menu = PeakKb();
        if (!GameInItsFirstLevel(error)) {
            std::fprintf(stderr, "bench_sdl_frame: %s\n", error.c_str());
            return 1;
        }
        std::printf("%ld %ld\n", menu, PeakKb());
    } else {
        return 2;
    }
    std::fflush(stdout);
    if (gWindow) Engine::Reset();
    return 0;
}

// This program run again with `--peak-of=<which>`: the numbers it prints.
std::vector<long> PeaksOf(const char* which) {
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::vector<long> out;
    if (n <= 0) return out;
    const std::string command = "'" + std::string(self, n) + "' --peak-of=" + which;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    long v = 0;
    while (std::fscanf(p, "%ld", &v) == 1) out.push_back(v);
    if (pclose(p) != 0) out.clear();
    return out;
}

void PrintSeparatePeaks() {
    const auto floor = PeaksOf("floor");
    const auto game = PeaksOf("game");
    if (floor.size() != 1 || game.size() != 2) {
        std::printf("peak memory in processes of their own: could not be measured\n");
        return;
    }
    std::printf("peak memory, each in a process of its own: the floor program %.1f MiB\n", floor[0] / 1024.0);
    std::printf("  the game on its main menu %.1f MiB, %.1f MiB above the floor\n", game[0] / 1024.0,
                (game[0] - floor[0]) / 1024.0);
    std::printf("  the game in its first level %.1f MiB, %.1f MiB above the floor\n", game[1] / 1024.0,
                (game[1] - floor[0]) / 1024.0);
}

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
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--peak-of=", 10) == 0) return PeakOf(argv[i] + 10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gFloorPeakKb > 0 && gGameStarted) {
        PrintSeparatePeaks();
        std::printf("peak memory in this process: floor %.1f MiB, with the game %.1f MiB, %.1f MiB above the floor\n",
                    gFloorPeakKb / 1024.0, gGamePeakKb / 1024.0, (gGamePeakKb - gFloorPeakKb) / 1024.0);
        if (gLevelPeakKb > 0)
            std::printf("  the game in its first level: %.1f MiB, %.1f MiB above the floor\n", gLevelPeakKb / 1024.0,
                        (gLevelPeakKb - gFloorPeakKb) / 1024.0);
        if (gBusyLevelRan && PeakKb() > std::max(gGamePeakKb, gLevelPeakKb))
            std::printf("  with the busy level painted beside it: %.1f MiB, %.1f MiB above the floor\n",
                        PeakKb() / 1024.0, (PeakKb() - gFloorPeakKb) / 1024.0);
        std::printf("  resident now, above the floor: %.1f MiB allocated, %.1f MiB of mapped files\n",
                    (StatusKb("RssAnon") - gFloorAnonKb) / 1024.0, (StatusKb("RssFile") - gFloorFileKb) / 1024.0);
    }
    if (gWindow) engine::Engine::Reset();
    return 0;
}
