#pragma once
// A headless board drawn with the art's bottles: a camera, a pool built by
// BottleTemplate with the default bottle model from assets/data, a display
// and a stand-in manager. Bottles are given bottom first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/events/WaterPourAudioEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleConfigurationTable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleTemplate.h"
#include "gameplay/bottle/IBottleManager.h"

namespace gameplay::testing {

// The accessors return the public members by reference, so the fixture itself fills pool, sets
// active and invokes both actions; this class raises no event of its own. GiveExtraBottle does
// nothing, so a request for one leaves active unchanged.
class StandInManager : public IBottleManager {
public:
    framework::Action<>& OnBottlesInitialized() override { return initialized; }
    framework::Action<const std::vector<BottleController*>&, int>& OnBottlesRepositioning() override {
        return repositioning;
    }
    const std::vector<BottleController*>& BottleControllers() const override { return pool; }
    int ActiveBottles() const override { return active; }
    void GiveExtraBottle() override {}

    framework::Action<> initialized;
    framework::Action<const std::vector<BottleController*>&, int> repositioning;
    std::vector<BottleController*> pool;
    int active = 0;
};

// The screen states as the UI would announce them; Announce plays a switch.
class StandInScreenStates : public IScreenStates {
public:
    // Entries are kept per owner and tag without a check for repeats, so two subscriptions with
    // the same pair make Announce call both handlers.
    void SubscribeStateChanged(const engine::Object* owner, const void* tag, StateChanged handler) override {
        subscribers.push_back({owner, tag, std::move(handler)});
    }
    void UnsubscribeStateChanged(const engine::Object* owner, const void* tag) override {
        // Removes all entries with this pair, not just the first; an unknown pair leaves the list
        // as it was.
        std::erase_if(subscribers, [&](const Subscriber& s) { return s.owner == owner && s.tag == tag; });
    }
    // Stays null even after Announce with isPopup true, because announcements are passed on but
    // not remembered.
    const engine::Asset* CurrentPopup() const override { return nullptr; }
    void Announce(const engine::Asset* state, bool isPopup) {
        // The loop runs over a copy because a handler may subscribe or unsubscribe and so change
        // the vector. A handler removed during the round is still called in it; one that is added
        // waits for the next announcement.
        auto now = subscribers;
        for (const auto& s : now) s.handler(state, isPopup);
    }

    struct Subscriber {
        const engine::Object* owner;
        const void* tag;
        StateChanged handler;
    };
    std::vector<Subscriber> subscribers;
};

// Swaps in a sink that captures this and puts the earlier sink back on destruction. The object
// must stay where it was built, and nested ones must end in reverse order of creation, as locals
// do, or the wrong sink is restored.
struct LogLines {
    std::vector<std::pair<engine::LogSeverity, std::string>> lines;
    engine::LogSink previous;
    LogLines() {
        previous = engine::SetLogSink([this](engine::LogSeverity s, std::string_view m) { lines.emplace_back(s, m); });
    }
    ~LogLines() { engine::SetLogSink(previous); }
    // Counts lines, not occurrences: with the lines "ab ab" and "b", looking for "b" gives 2. An
    // empty part matches each line.
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.second.find(part) != std::string::npos;
        return n;
    }
};

inline std::vector<engine::Color> Palette() {
    return {{0.93f, 0.07f, 0.31f, 1.f}, {0.89f, 0.86f, 0.08f, 1.f}, {0.11f, 0.17f, 0.73f, 1.f},
            {0.2f, 0.8f, 0.3f, 1.f},    {0.6f, 0.2f, 0.8f, 1.f},    {1.f, 0.5f, 0.1f, 1.f}};
}

class PourFixture : public ::testing::Test {
protected:
    // Number of bottles built per test, and so the most that SetUpBottles can lay out. Valid
    // indices for B are 0 to 5.
    static constexpr int kPool = 6;

    void SetUp() override {
        engine::Engine::Reset();
        auto& e = engine::Engine::Current();
        e.Scenes().CreateScene("gameplay");
        engine::SpriteInfo art;
        art.width = 128.f;
        art.height = 336.f;
        // Only a width and a height are given for each sprite, and they are registered before any
        // bottle is built.
        for (const char* name : {"bottle_outline", "bottle_liquid_mask", "bottle_glass"})
            engine::SpriteCatalog::Main().Register(name, art);
        const auto loaded = e.Assets().LoadFolder(std::string(VIALMIX_SOURCE_DIR) + "/assets/data");
        // A failed assertion leaves SetUp, and googletest then skips the test body, so no test
        // runs on a half-built board.
        ASSERT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
        table = e.Assets().Find<BottleConfigurationTable>("BottleConfigurations");
        // Entry 1 must exist because it becomes the model shared by all the bottles below.
        ASSERT_TRUE(table && table->Find(1));

        auto& assets = e.Assets();
        lineDrop = assets.Create<framework::FloatVariable>("test L");
        lineDropEnd = assets.Create<framework::FloatVariable>("test E");
        lineDrop->SetValue(0.25f);
        lineDropEnd->SetValue(0.15f);
        onStartAudio = assets.Create<framework::WaterPourAudioEvent>("test start audio");
        onStopAudio = assets.Create<framework::WaterPourAudioEvent>("test stop audio");
        onTransferStarted = assets.Create<framework::SimpleEvent>("test started");
        onTransferCompleted = assets.Create<framework::SimpleEvent>("test completed");
        onBottleFilled = assets.Create<framework::BottleFilledEvent>("test filled");

        auto* cameraObject = engine::NewObject("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        auto* world = engine::NewObject("World");
        pool = world->CreateChild("Bottles");

        auto* displayObject = engine::NewObject("Display");
        // The display stays inactive while it is wired and the pool is filled. It is switched on
        // at the end, when the camera, the manager and all six controllers are in place.
        displayObject->SetActive(false);
        display = displayObject->AddComponent<BottleDisplay>();
        display->wiring.camera = camera;
        display->wiring.bottleManager = &manager;

        BottleSharedParts shared;
        shared.poolParent = pool;
        shared.camera = camera;
        shared.display = display;
        shared.bottleManager = &manager;
        shared.lineDropDuration = lineDrop;
        shared.lineDropEndDuration = lineDropEnd;
        shared.onStartWaterPouringAudio = onStartAudio;
        shared.onStopWaterPouringAudio = onStopAudio;
        shared.onTransferStarted = onTransferStarted;
        shared.onTransferCompleted = onTransferCompleted;
        shared.onBottleFilled = onBottleFilled;
        shared.screenStates = &screens;
        shared.model = table->Find(1);
        for (int i = 0; i < kPool; ++i) {
            // The x value grows by 3 per bottle: 20 for bottle 0, 35 for bottle 5.
            auto parts = BottleTemplate::Build("Bottle" + std::to_string(i), shared, {20.f + 3.f * i, 30.f, 0.f});
            // Set after Build, so the timing in the tests rests on these three values whatever the
            // animator held before.
            parts.animator->rotationDuration = 0.3f;
            parts.animator->rotationBackDuration = 0.3f;
            parts.animator->dropDuration = 0.2f;
            // Controllers and animators are pushed in the same order, so animators[i] belongs to
            // the bottle that B(i) returns.
            manager.pool.push_back(parts.controller);
            animators.push_back(parts.animator);
        }
        displayObject->SetActive(true);
        Frame();  // variable notifications, first updates
    }
    // The display and the bottles were given the addresses of manager and screens, which are
    // members of this fixture. Resetting here happens while those members are still alive.
    void TearDown() override { engine::Engine::Reset(); }

    // Takes up to four colour numbers per bottle, where 0 is an empty layer, and no more than
    // kPool bottles. An empty inner list gives an empty bottle.
    void SetUpBottles(const std::vector<std::vector<int>>& bottomFirst) {
        LevelModel level;
        for (const auto& b : bottomFirst) {
            BottlesModel m;
            m.Colors.assign(4, 0);
            // The model keeps the top layer first, so the list is written backwards from slot 3:
            // {1, 2} becomes {0, 0, 2, 1}, with the empty layers on top.
            for (std::size_t i = 0; i < b.size(); ++i) m.Colors[3 - i] = b[i];
            level.Bottles.push_back(m);
        }
        manager.active = static_cast<int>(bottomFirst.size());
        // Covers the whole pool, so bottles used by an earlier, larger layout are initialized
        // again with any false. The level has entries only below active, hence the bound check
        // before reading colours.
        for (int i = 0; i < kPool; ++i) {
            bool any = false;
            if (i < manager.active)
                for (int v : level.Bottles[i].Colors) any |= v != 0;
            manager.pool[i]->Initialize(level, palette, i, any);
        }
        // Both actions come last, once active is set and the bottles have their layers;
        // repositioning is announced before initialization.
        manager.repositioning(manager.pool, manager.active);
        manager.initialized();
    }

    void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    double Now() const { return engine::Engine::Current().GetTime().time; }
    BottleController* B(int i) const { return manager.pool[i]; }

    BottleConfigurationTable* table = nullptr;
    framework::FloatVariable* lineDrop = nullptr;
    framework::FloatVariable* lineDropEnd = nullptr;
    framework::WaterPourAudioEvent* onStartAudio = nullptr;
    framework::WaterPourAudioEvent* onStopAudio = nullptr;
    framework::SimpleEvent* onTransferStarted = nullptr;
    framework::SimpleEvent* onTransferCompleted = nullptr;
    framework::BottleFilledEvent* onBottleFilled = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* pool = nullptr;
    BottleDisplay* display = nullptr;
    StandInManager manager;
    StandInScreenStates screens;
    std::vector<BottleAnimator*> animators;
    std::vector<engine::Color> palette = Palette();
};

}  // namespace gameplay::testing
