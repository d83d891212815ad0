/*
 * Lets tests build a UI in code and run it without a window. A test makes a canvas, hangs elements
 * under its object and advances the engine's loop with Frame. The helpers return borrowed
 * pointers, which must not be used once TearDown has reset the engine.
 */
#pragma once
// A clean headless engine with one loaded scene and helpers to build UI.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/core/RectTransform.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = &engine::Engine::Reset();
        // Set before any canvas exists, because MakeCanvas computes its layout at once.
        engine_->Headless()->SetScreenSize(1080, 1920);
        scene_ = &engine_->Scenes().CreateScene("ui");
    }
    void TearDown() override { engine::Engine::Reset(); }

    engine::SceneObject* Root(std::string name) { return scene_->CreateObject(std::move(name)); }

    engine::Canvas* MakeCanvas(std::string name, int order = 0, bool raycaster = true) {
        engine::SceneObject* o = Root(std::move(name));
        o->AddComponent<engine::RectTransform>();
        auto* c = o->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        if (raycaster) o->AddComponent<engine::GraphicRaycaster>();
        // Gives the canvas its layout now, so a test can place and measure elements before the
        // first Frame.
        c->UpdateLayout();
        return c;
    }

    // A child with a RectTransform placed by anchors, pivot, position, size.
    engine::RectTransform* Element(engine::SceneObject* parent, std::string name, engine::Vec2 amin,
                                   engine::Vec2 amax, engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
        engine::SceneObject* o = parent->CreateChild(std::move(name));
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->Set(amin, amax, pivot, pos, size);
        return rt;
    }
    // A centred, fixed-size image at `pos` from the parent's centre.
    engine::Image* ImageAt(engine::SceneObject* parent, std::string name, engine::Vec2 pos, engine::Vec2 size) {
        // With anchors and pivot all at 0.5, `pos` runs from centre to centre: x = 100 with a
        // width of 50 spans 75 to 125 from the parent's centre.
        auto* rt = Element(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt->Owner()->AddComponent<engine::Image>();
    }

    void Frame(int n = 1) { engine_->Loop().RunFrames(n); }

    engine::Engine* engine_ = nullptr;
    engine::Scene* scene_ = nullptr;
};

// Each axis is compared by itself, so eps bounds the x and y differences and not the distance.
inline void ExpectNear(engine::Vec2 a, engine::Vec2 b, float eps = 1e-3f, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace uitest
