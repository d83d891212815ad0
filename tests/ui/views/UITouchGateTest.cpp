// Touches the screens keep from the board: those on a raycast target of a
// canvas, and every one while a view opens or closes.

#include <gtest/gtest.h>

#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "ui/views/UITouchGate.h"
#include "ui/views/ViewTestSupport.h"

namespace ui {
namespace {

class UITouchGateTest : public testing::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        engine::Engine::Current().Headless()->SetScreenSize(1080, 1920);
        menu = MakeState<UIState>("Menu");
        board = MakeState<UIState>("Board");
        root = engine::NewObject("UI");
        gate = root->AddComponent<UITouchGate>();
    }
    // A full-screen view over `state` with one 200 x 200 button image at the centre.
    UIBehaviour* MenuView(TransitionBase* transition) {
        engine::SceneObject* o = root->CreateChild("MenuCanvas");
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        o->AddComponent<engine::GraphicRaycaster>();
        auto* button = o->CreateChild("Button")->AddComponent<engine::RectTransform>();
        button->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        button->Owner()->AddComponent<engine::Image>();
        auto* view = o->AddComponent<UIBehaviour>();
        view->uiSystem = system;
        view->activeStates = {menu};
        view->SetTransitionAsset(transition);
        o->SetActive(true);
        return view;
    }

    UIState *menu = nullptr, *board = nullptr;
    engine::SceneObject* root = nullptr;
    UITouchGate* gate = nullptr;
    static constexpr float kCentreX = 540.f, kCentreY = 960.f;  // on the button
    static constexpr float kAsideX = 540.f, kAsideY = 300.f;     // on nothing
};

TEST_F(UITouchGateTest, TakesTouchesOnTheScreensAndWhileOneOpensOrCloses) {
    struct Case {
        const char* name;
        TransitionBase* transition;
        double settle;  // seconds after the switch when the view is at rest
    };
    const std::vector<Case> cases = {{"fade of 0.5 s", fade, 0.5}, {"no transition", nullptr, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIBehaviour* view = MenuView(c.transition);
        menu->Activate();
        EXPECT_TRUE(gate->IsTouchTaken(kAsideX, kAsideY)) << "opening";
        Seconds(c.settle);
        EXPECT_FALSE(view->IsInTransition());
        EXPECT_TRUE(gate->IsTouchTaken(kCentreX, kCentreY)) << "on the button";
        EXPECT_FALSE(gate->IsTouchTaken(kAsideX, kAsideY)) << "on nothing, at rest";

        board->Activate();  // the menu closes
        EXPECT_TRUE(view->IsInTransition());
        EXPECT_TRUE(gate->IsTouchTaken(kAsideX, kAsideY)) << "closing";
        Seconds(c.settle);
        EXPECT_FALSE(gate->IsTouchTaken(kAsideX, kAsideY));
        EXPECT_FALSE(gate->IsTouchTaken(kCentreX, kCentreY)) << "the closed menu's button";
        view->Owner()->Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace ui
