#pragma once
// A headless engine with a row of bottles (Bottle + ColorHide +
// BottleController on one object each) and a twelve-colour palette. Bottles
// are described bottom first, as the rules hold them; the fixture writes the
// level data top first.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/ColorHide.h"

namespace gameplay::testing {

inline std::vector<engine::Color> TestPalette() {
    std::vector<engine::Color> p;
    for (int i = 0; i < 12; ++i) p.push_back({0.05f + 0.07f * i, 0.9f - 0.06f * i, (i % 3) * 0.4f, 1.f});
    return p;
}

// Level entries (top first, empty first) of a bottle given bottom first.
inline BottlesModel Entries(std::vector<int> bottomFirst) {
    BottlesModel m;
    m.Colors.assign(4, 0);
    for (std::size_t i = 0; i < bottomFirst.size() && i < 4; ++i) m.Colors[3 - i] = bottomFirst[i];
    return m;
}

inline LayerArray Shown(const BottleController& c) { return c.Layers().shown; }

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("gameplay");
        auto& assets = engine::Engine::Current().Assets();
        onTransferStarted = assets.Create<framework::SimpleEvent>("onTransferStarted");
        onTransferCompleted = assets.Create<framework::SimpleEvent>("onTransferCompleted");
        onBottleFilled = assets.Create<framework::BottleFilledEvent>("onBottleFilled");
        palette = TestPalette();
        controllers.clear();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Makes `count` bottle objects (only the first call creates them).
    void MakeBottles(int count) {
        for (int i = static_cast<int>(controllers.size()); i < count; ++i) {
            auto* object = engine::NewObject("Bottle" + std::to_string(i));
            object->AddComponent<Bottle>();
            object->AddComponent<ColorHide>();
            auto* c = object->AddComponent<BottleController>();
            c->wiring.onTransferStarted = onTransferStarted;
            c->wiring.onTransferCompleted = onTransferCompleted;
            c->wiring.onBottleFilled = onBottleFilled;
            c->GetBottle()->Graphics().contentSortingOrder = 10;
            c->GetBottle()->Graphics().marginSortingOrder = 9;
            controllers.push_back(c);
        }
    }

    // Sets the bottles up from `level` (the number of bottles made is at least its size).
    void SetUpLevel(const LevelModel& level, int poolSize = 0) {
        MakeBottles(std::max<int>(poolSize, static_cast<int>(level.Bottles.size())));
        this->level = level;
        for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
            bool any = false;
            for (int v : level.Bottles[i].Colors) any |= v != 0;
            controllers[i]->Initialize(level, palette, static_cast<int>(i), any);
        }
    }
    void SetUpBottles(const std::vector<std::vector<int>>& bottomFirst, int poolSize = 0) {
        LevelModel l;
        for (const auto& b : bottomFirst) l.Bottles.push_back(Entries(b));
        SetUpLevel(l, poolSize);
    }

    engine::Color C(int number) const { return palette[number - 1]; }

    framework::SimpleEvent* onTransferStarted = nullptr;
    framework::SimpleEvent* onTransferCompleted = nullptr;
    framework::BottleFilledEvent* onBottleFilled = nullptr;
    std::vector<engine::Color> palette;
    std::vector<BottleController*> controllers;
    LevelModel level;
};

}  // namespace gameplay::testing
