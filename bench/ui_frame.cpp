// BM_WinScreenFrame: a frame mid win screen, every animator running.
// One UI frame as the game's busiest screens have it: 200 running tweens
// moving and fading elements of a 300-element canvas (nested panels, rows in
// layout groups, images and texts under a mask), then layout and the draw
// list. Reports allocations per steady-state frame: operator new is counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/RectMask2D.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "ui/animation/ProgressBar.h"
#include "ui/winscreen/NextLevelButtonAnimator.h"
#include "ui/winscreen/RewardProgressAnimator.h"
#include "ui/winscreen/StarsAnimator.h"
#include "ui/winscreen/StripAnimator.h"
#include "ui/winscreen/TitleAnimator.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/gui/Text.h"
#include "engine/animation/TweenManager.h"
#include "app/scenes/LevelMapBuilder.h"
#include "engine/gui/ScrollRect.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "ui/map/IMapUnlockTable.h"
#include "ui/map/UI_MapScroll.h"
#include "ui/safearea/SafeAreaSystem.h"

#include "CountedAllocations.h"

namespace {

// What Build hands to the benchmark: the labels whose positions get tweened, the cell images whose
// alpha gets tweened, and a count of the nodes made through Add. The pointers are non-owning; the
// objects belong to the scene, so they are of use only until the engine is reset.
struct Screen {
    std::vector<engine::RectTransform*> moving;
    std::vector<engine::Image*> fading;
    int elements = 0;
};

// Every node below the canvas root goes through here, so s.elements is also what stops Build's
// loops. The root is made directly and is not counted.
engine::RectTransform* Add(engine::SceneObject* parent, const std::string& name, engine::Vec2 size, Screen& s) {
    auto* rt = parent->CreateChild(name)->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    ++s.elements;
    return rt;
}

// Fills the canvas up to exactly 300 counted elements. The list and column take 2, and a full row
// takes 9 (the row, 4 cells, 4 labels), so 33 rows reach 2 + 297 = 299. The 34th row is the 300th
// element and stays empty. That leaves 132 labels in moving and 132 images in fading.
Screen Build(engine::Scene& scene) {
    Screen s;
    engine::SceneObject* root = scene.CreateObject("canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* list = Add(root, "list", {900, 1400}, s);
    list->Owner()->AddComponent<engine::RectMask2D>();
    list->Owner()->AddComponent<engine::Image>()->sprite = "panel";
    auto* column = Add(list->Owner(), "column", {900, 1400}, s);
    auto* v = column->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    v->spacing = 8;
    v->childControlHeight = false;
    for (int row = 0; s.elements < 300; ++row) {
        auto* r = Add(column->Owner(), "row", {900, 100}, s);
        auto* h = r->Owner()->AddComponent<engine::HorizontalLayoutGroup>();
        h->spacing = 10;
        h->padding = {20, 20, 10, 10};
        h->childAlignment = engine::TextAnchor::MiddleCenter;
        // The limit is tested again here because the row just added may have been the last element
        // allowed.
        for (int i = 0; i < 4 && s.elements < 300; ++i) {
            auto* cell = Add(r->Owner(), "cell", {150, 80}, s);
            auto* img = cell->Owner()->AddComponent<engine::Image>();
            img->sprite = "level_button_with_a_long_name";
            img->Properties().SetFloat("_RadialFillAmount", 0.5f);
            s.fading.push_back(img);
            // A cell can take the last free place, in which case it gets no label; without this
            // test the total could pass 300.
            if (s.elements < 300) {
                auto* label = Add(cell->Owner(), "label", {150, 40}, s);
                auto* t = label->Owner()->AddComponent<engine::Text>();
                // Numbers run on across rows: row 2, i 1 gives 2 * 4 + 1 + 1 = 10.
                t->text = "Level " + std::to_string(row * 4 + i + 1) + " of the long road";
                t->fontSize = 24;
                // The label is moved rather than the cell: cells sit directly under a layout
                // group, while a label's parent has only an image on it, so no layout group places
                // the label itself.
                s.moving.push_back(label);
            }
        }
    }
    return s;
}

// Times tween advance plus render only, without the engine's frame loop. Google Benchmark may call
// this function several times while it settles the iteration count, so each call resets the
// engine, builds its own scene and cleans up at the end.
void BM_UiFrame(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    engine::Scene& scene = e.Scenes().CreateScene("bench");
    Screen screen = Build(scene);
    engine::TweenManager& tweens = engine::TweenManager::Main();
    // Clears the main manager first, so that the tween count reported at the end covers only those
    // made below.
    tweens.KillAll();
    tweens.Reserve(256);
    int made = 0;
    // made is shared by both loops and caps their sum at 200. With Build's figures the 132 labels
    // are used up first, and the next loop adds the remaining 68 as fades. Endless loops keep the
    // 200 running however many frames are measured.
    for (std::size_t i = 0; made < 200 && i < screen.moving.size(); ++i, ++made) {
        engine::RectTransform* rt = screen.moving[i];
        tweens.To([rt] { return rt->AnchoredPosition(); }, [rt](engine::Vec2 p) { rt->SetAnchoredPosition(p); },
                  engine::Vec2{0, 30}, 1.f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (std::size_t i = 0; made < 200 && i < screen.fading.size(); ++i, ++made) {
        engine::Image* img = screen.fading[i];
        tweens.To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0.2f, 0.7f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::SceneRenderer renderer;
    engine::Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.f / 60.f;
    long long tweenAllocs = 0;
    // Sums the allocations of Advance apart from those of Render, so that a rise in the frame's
    // total can be traced to one side or the other.
    auto frame = [&] {
        const long long t0 = gAllocations.load();
        tweens.Advance(time);
        tweenAllocs += gAllocations.load() - t0;
        renderer.Render();
    };
    for (int i = 0; i < 10; ++i) frame();  // warm: pools and draw-list storage grow once
    const long long before = gAllocations.load();
    // The warm-up frames went through the same lambda and added to this sum, so it starts again
    // from zero along with the baseline above.
    tweenAllocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        benchmark::DoNotOptimize(renderer.LastDrawList().Size());
    }
    // Read before the counters are filled in, since adding entries to state.counters can itself
    // allocate.
    const long long allocs = gAllocations.load() - before;
    state.counters["elements"] = screen.elements;
    state.counters["tweens"] = tweens.ActiveCount();
    state.counters["commands"] = static_cast<double>(renderer.LastDrawList().Size());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["tween_allocs_per_frame"] = frames ? static_cast<double>(tweenAllocs) / static_cast<double>(frames) : 0.0;
    // The tween lambdas hold raw pointers to labels and images of this scene, so they go before
    // the engine is reset.
    tweens.KillAll();
    engine::Engine::Reset();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// A frame in the middle of the win screen: the strip, the ribbon, the three
// stars with their glows, the chest bar and the next-level button all
// animating, through the whole frame loop (routines, tweens, draw list).
// The sequences are built again, untimed, before they end.
struct NoChest : ui::IChestProgress {
    // The answers are constants and OpenChest changes nothing, so each rebuilt bar sequence is
    // given the same figures: 1 point out of 10.
    int Progress() const override { return 1; }
    int PointsToUnlock() const override { return 10; }
    void OpenChest() override {}
    bool HasOpenListener() const override { return true; }
};

// Like Add, but with a position and without counting; the bare nodes made with it serve as
// position markers for the animators.
engine::RectTransform* Node(engine::SceneObject* parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size) {
    auto* rt = parent->CreateChild(name)->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->sizeDelta = size;
    return rt;
}
// The RectTransform is added by Node before the graphic, on the same object, so callers can ask
// the graphic for its rect straight away.
template <class T>
T* Graphic(engine::SceneObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    return Node(parent, name, at, size)->Owner()->AddComponent<T>();
}

// Runs whole engine frames while the five win screen animators play. The animators are wired up by
// hand on an inactive root, then played, and played afresh every 40 frames so that the measured
// frames stay within the animation.
void BM_WinScreenFrame(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    engine::Scene& scene = e.Scenes().CreateScene("bench");
    engine::SceneObject* root = scene.CreateObject("canvas");
    // Kept inactive until the references below are assigned, so the animators do not become active
    // half wired.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>()->sizeDelta = {1080, 1920};
    root->AddComponent<engine::Canvas>();
    auto& assets = e.Assets();
    auto seconds = [&assets](const char* name, float value) {
        auto* v = assets.Create<framework::FloatVariable>(name);
        v->SetValue(value);
        return v;
    };
    auto* strip = root->AddComponent<ui::StripAnimator>();
    strip->stripImage = Graphic<engine::Image>(root, "strip", {0, 0}, {0, 190});
    strip->stripWhiteBackground = Graphic<engine::Image>(root, "backing", {0, 0}, {1200, 230});
    strip->stripText = Graphic<engine::Text>(root, "strip text", {0, 0}, {1000, 160});
    strip->stripText->text = "Level complete!";
    strip->stripRectTransform = strip->stripImage->GetRectTransform();
    strip->stripMoveDuration = seconds("move", 0.35f);
    strip->stripWaitTime = seconds("wait", 0.6f);
    strip->stripDisappearDuration = seconds("disappear", 0.25f);
    strip->winScreenCanvas = root->GetComponent<engine::RectTransform>();
    auto* title = root->AddComponent<ui::TitleAnimator>();
    auto* ribbon = Graphic<engine::Image>(root, "ribbon", {0, 200}, {820, 170});
    title->congratulationRibbon = ribbon->GetRectTransform();
    title->congratulationRibbonImages = {engine::Handle<engine::Image>(ribbon)};
    title->congratulationRibbonText = Graphic<engine::Text>(ribbon->Owner(), "text", {0, 0}, {800, 150});
    title->congratulationRibbonText->text = "Well done!";
    title->congratulationRibbonDefaultPosition = Node(root, "place", {0, -330}, {1, 1});
    auto* stars = root->AddComponent<ui::StarsAnimator>();
    // Spreads the stars around the middle: for i = 0, 1, 2 the end x is -230, 0, 230 and the mid x
    // is -90, 0, 90, while the start is the same point for the three.
    for (int i = 0; i < 3; ++i) {
        ui::StarsAnimator::Star& star = stars->stars[i];
        star.blur = Graphic<engine::Image>(root, "glow", {i * 230.f - 230.f, 0}, {260, 260});
        star.image = Graphic<engine::Image>(root, "star", {0, -300}, {90, 90});
        star.startPosition = Node(root, "start", {0, -300}, {1, 1});
        star.midPosition = Node(root, "mid", {i * 90.f - 90.f, 260}, {1, 1});
        star.endPosition = Node(root, "end", {i * 230.f - 230.f, 0}, {1, 1});
    }
    // Lives on the stack and is handed over by address. The engine is reset at the end of this
    // function, before the local goes out of scope.
    NoChest chest;
    auto* chestBar = root->AddComponent<ui::RewardProgressAnimator>();
    auto* available = assets.Create<framework::BoolVariable>("available");
    available->SetValue(true);
    chestBar->rewardAvailable = available;
    chestBar->rewardProgress = assets.Create<framework::IntVariable>("progress");
    chestBar->winChest = &chest;
    engine::RectTransform* back = Node(root, "bar", {0, 200}, {620, 64});
    chestBar->rewardProgressCanvas = back->Owner();
    chestBar->rewardProgressBar = back->Owner()->AddComponent<ui::ProgressBar>();
    chestBar->rewardProgressBar->fillBar = Graphic<engine::Image>(back->Owner(), "fill", {0, 0}, {620, 64})->GetRectTransform();
    chestBar->progressText = Graphic<engine::Text>(back->Owner(), "count", {0, 0}, {620, 64});
    engine::SceneObject* buttonObject = Node(root, "next", {0, -600}, {620, 190})->Owner();
    auto* button = buttonObject->AddComponent<ui::NextLevelButtonAnimator>();
    Graphic<engine::Image>(buttonObject, "disc", {0, 0}, {620, 190});
    Graphic<engine::Text>(buttonObject, "label", {0, 0}, {600, 150})->text = "NEXT LEVEL";
    root->SetActive(true);
    e.Loop().RunFrames(2);

    engine::TweenManager& tweens = engine::TweenManager::Main();
    // Kills the running tweens before building new sequences; otherwise each replay would stack a
    // second set on the same objects.
    auto play = [&] {
        tweens.KillAll();
        strip->CreateStripAnimation().Play();
        title->CreateTitleSequence().Play();
        stars->CreateStarsSequence().Play();
        engine::Signal signal;
        chestBar->CreateRewardProgressSequence(signal).Play();
        button->CreateNextLevelButtonSequence([] {}).Play();
    };
    play();
    for (int i = 0; i < 10; ++i) e.Loop().RunFrame();  // warm
    // sinceBuild starts at 10 because the warm-up frames have already used that much of the first
    // build.
    long long allocs = 0, frames = 0, sinceBuild = 10;
    for (auto _ : state) {
        // The first build gives 29 timed frames (counts 11 to 39). Each later one gives an untimed
        // frame here and then 39 timed ones. The rebuild and its first frame also fall outside the
        // before/after pair below, so their allocations are not counted.
        if (++sinceBuild >= 40) {
            state.PauseTiming();
            play();
            e.Loop().RunFrame();
            sinceBuild = 1;
            state.ResumeTiming();
        }
        const long long before = gAllocations.load();
        e.Loop().RunFrame();
        allocs += gAllocations.load() - before;
        ++frames;
    }
    // A snapshot after the last frame, so it depends on how far the sequences had got; it must be
    // read before KillAll.
    state.counters["tweens"] = tweens.ActiveCount();
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    tweens.KillAll();
    engine::Engine::Reset();
}
BENCHMARK(BM_WinScreenFrame)->Unit(benchmark::kMicrosecond);
// The level map flung across 200 frames, whole headless frames: the content
// runs 120 units a frame up the map, so lines wrap and re-index their buttons
// and unlock items all the way. Scrolling must make nothing: allocations are
// counted after the first frame. A free background every 7 levels and a
// skin every 5 bring the unlock items in, as the game's tables do.
struct EveryNthLevel : ui::IMapUnlockTable {
    // Keeps the pointer, not a copy of the text, so key must outlive the table; string literals
    // do. n must not be 0, as it is used as a divisor.
    EveryNthLevel(int n, const char* key) : n(n), key(key) {}
    std::vector<ui::MapUnlockEntry> Entries() const override { return {}; }
    // Clears the caller's vector first, so a level without an entry leaves it empty and a reused
    // vector keeps its storage. With n = 7, level 14 gives one entry and 15 none; level 35 has one
    // in both the 7 and the 5 table.
    void EntriesAt(int level, std::vector<ui::MapUnlockEntry>& out) const override {
        out.clear();
        if (level % n == 0) out.push_back({key, level, 0});
    }
    std::string Preview(const std::string&) const override { return "panel"; }
    int n;
    const char* key;
};

void BM_MapFling(benchmark::State& state) {
    engine::Engine& e = engine::Engine::Reset();
    e.Scenes().CreateScene("bench");
    e.Assets().Create<ui::SafeAreaSystem>("SafeAreaSystem")->Initialize();
    auto* level = e.Assets().Create<framework::IntVariable>("CurrentLevel");
    level->SetValue(1);
    engine::SceneObject* root = engine::NewObject("UI");
    root->SetActive(false);
    app::LevelMapParts parts;
    parts.uiRoot = root;
    parts.currentLevel = level;
    // Passed to the map by address, so they stay in scope until the engine has been reset.
    const EveryNthLevel backgrounds(7, "bg_forest"), skins(5, "skin3");
    parts.backgroundTable = &backgrounds;
    parts.bottleTable = &skins;
    parts.unlockedBackgrounds = e.Assets().Create<framework::ListVariable_String>("UnlockedBackgrounds");
    parts.unlockedBottles = e.Assets().Create<framework::ListVariable_String>("UnlockedBottles");
    // Puts the skin table's key in its unlocked list, while bg_forest is in neither list, so the
    // map meets both an unlocked and a locked item.
    parts.unlockedBottles->Add("skin3");
    engine::SceneObject* canvas = app::BuildLevelMap(parts);
    root->SetActive(true);
    e.Loop().RunFrames(2);
    auto* map = canvas->GetComponentInChildren<ui::UI_MapScroll>(true);
    auto* scroll = map->GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll->content.Get();
    // Opens the map once up front, because each iteration begins by closing it.
    map->Activated();
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        // Closing and reopening is part of the timed iteration, but happens before the allocation
        // count is read.
        map->Deactivated();
        map->Activated();
        for (int i = 0; i < 200; ++i) {
            const long long before = gAllocations.load();
            // Moves the content directly instead of through a drag, then raises the scroll event
            // by hand for its listeners. One iteration applies 200 * 120 = 24,000 units of
            // movement.
            content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vec2{0.f, -120.f});
            scroll->onValueChanged.Invoke({0.f, 0.f});
            e.Loop().RunFrame();
            // Frame 0 follows the reopening and is left out of the allocation sum, though it still
            // counts in frames and in the time.
            if (i > 0) allocs += gAllocations.load() - before;
            ++frames;
        }
    }
    // Seconds per frame (shown scaled, e.g. "8u" for 8 microseconds).
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    engine::Engine::Reset();
}
BENCHMARK(BM_MapFling)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace; inside it, the function would
// not be the program's entry point.
BENCHMARK_MAIN();
