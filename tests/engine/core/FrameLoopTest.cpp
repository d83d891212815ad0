/*
 * Drives the frame loop one frame at a time on a headless backend and checks phase order, handler
 * changes, clock arithmetic, input and application notifications. The usual pattern is to inject
 * events into the backend, run a frame and then read the loop's state, since input becomes visible
 * through the frame that picks it up. The first test needs the whole engine because components
 * take part in it; the others put a bare loop on a local backend.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::Engine;
using engine::Phase;
using engine::Time;

// Points at a local vector of the running test. It is set before a Stepper can run and goes back
// to null only after the engine is reset, so no step writes through a null pointer.
std::vector<std::string>* gOrder = nullptr;

class Stepper : public engine::Component {
    VIALMIX_TYPE(Stepper, engine::Component)
protected:
    void Update(const Time&) override { gOrder->push_back("component Update"); }
    void LateUpdate(const Time&) override { gOrder->push_back("component LateUpdate"); }
    void OnDestroy() override { gOrder->push_back("destroyed"); }
};

// In Update and LateUpdate the components go before the handlers of the same phase.
TEST(FrameLoop, PhasesRunInOrderAroundComponents) {
    Engine& e = Engine::Reset();
    std::vector<std::string> order;
    gOrder = &order;
    auto& loop = e.Loop();
    auto& backend = *e.Headless();
    // Added out of order on purpose: the phase decides, not the call order.
    const std::pair<Phase, const char*> phases[] = {
        {Phase::Draw, "Draw"},           {Phase::Tweens, "Tweens"}, {Phase::EndOfFrame, "EndOfFrame"},
        {Phase::Routines, "Routines"},   {Phase::Update, "Update"}, {Phase::LateUpdate, "LateUpdate"},
        {Phase::EarlyUpdate, "EarlyUpdate"},
    };
    // The name is copied into the handler, which lives on after the loop variables are gone.
    for (auto [phase, name] : phases)
        loop.AddPhaseHandler(phase, [&order, n = std::string(name)](const Time&) { order.push_back(n); });
    // Joins a phase that already has a handler and runs after it, in the order added. It also
    // shows that input is collected before EarlyUpdate.
    loop.AddPhaseHandler(Phase::EarlyUpdate, [&](const Time&) {
        order.push_back(loop.GetInput().GetBackKeyDown() ? "back key seen" : "no back key");
    });
    auto* object = e.Scenes().CreateScene("s").CreateObject("o");
    object->AddComponent<Stepper>();
    backend.InjectBackKey();
    // Marked before the frame, the object is still updated; it goes between the LateUpdate and
    // EndOfFrame handlers, so "destroyed" stands between those two.
    object->Destroy();
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"EarlyUpdate", "back key seen", "component Update", "Update",
                                               "Routines", "Tweens", "component LateUpdate", "LateUpdate",
                                               "destroyed", "EndOfFrame", "Draw"}));
    EXPECT_EQ(backend.FramesPresented(), 1);
    Engine::Reset();
    gOrder = nullptr;
}

TEST(FrameLoop, HandlersAddedOrRemovedWhileRunning) {
    engine::HeadlessBackend backend;
    engine::FrameLoop loop(backend);
    std::vector<std::string> order;
    // Captured by reference, because the first handler is added before this id exists; it is
    // filled in before the frame runs.
    int second = 0;
    int first = loop.AddPhaseHandler(Phase::Routines, [&](const Time&) {
        order.push_back("first");
        loop.RemovePhaseHandler(second);  // later in the same phase: must not run
        // Waits for the next frame although its phase is still running. The first handler is
        // removed before that frame, so exactly one "added" is heard.
        loop.AddPhaseHandler(Phase::Routines, [&](const Time&) { order.push_back("added"); });
    });
    second = loop.AddPhaseHandler(Phase::Routines, [&](const Time&) { order.push_back("second"); });
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(loop.RemovePhaseHandler(first));
    // The result tells whether the id was still registered, so removing it twice is harmless and
    // returns false.
    EXPECT_FALSE(loop.RemovePhaseHandler(first));
    order.clear();
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"added"}));
}

// The scale touches only the scaled clock: 2 x 0.1 + 2 x 0.05 = 0.3 for time, against 4 x 0.1 =
// 0.4 unscaled.
TEST(FrameLoop, TimeAdvancesByTheFixedStepAndScale) {
    engine::HeadlessBackend backend(0.1);
    engine::FrameLoop loop(backend);
    loop.RunFrames(2);
    loop.SetTimeScale(0.5f);
    loop.RunFrames(2);
    // A reference, not a copy: the checks after later frames and setter calls read the new values
    // through it.
    const Time& t = loop.GetTime();
    EXPECT_EQ(t.frameCount, 4);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.05f);
    EXPECT_NEAR(t.time, 0.3, 1e-9);
    EXPECT_NEAR(t.unscaledTime, 0.4, 1e-9);
    EXPECT_NEAR(t.realtimeSinceStartup, 0.4, 1e-9);
    loop.SetTimeScale(0.f);
    loop.RunFrame();
    EXPECT_EQ(t.deltaTime, 0.f);
    EXPECT_NEAR(t.time, 0.3, 1e-9);

    loop.SetTargetFrameRate(60);
    loop.SetVSync(true);
    EXPECT_EQ(t.targetFrameRate, 60);
    EXPECT_TRUE(t.vSync);
}

TEST(FrameLoop, HeadlessInputAndApplicationNotifications) {
    engine::HeadlessBackend backend;
    engine::FrameLoop loop(backend);
    std::vector<std::string> app;
    loop.App().pause.Add([&](bool p) { app.push_back(p ? "pause" : "resume"); });
    loop.App().focus.Add([&](bool f) { app.push_back(f ? "focus" : "blur"); });
    loop.App().quit.Add([&] { app.push_back("quit"); });
    loop.App().lowMemory.Add([&] { app.push_back("low memory"); });

    backend.InjectPointerDown(10, 20, 0);
    backend.InjectPointerMove(12, 24, 0);
    backend.InjectPointerDown(300, 400, 1);
    backend.InjectFocus(false);
    backend.InjectPause(true);
    loop.RunFrame();
    const auto& input = loop.GetInput();
    ASSERT_EQ(input.PointerEvents().size(), 3u);
    EXPECT_EQ(input.PointerEvents()[1].phase, engine::PointerPhase::Move);
    // Counts pointers held down, not events: pointer 0 went down and moved, pointer 1 went down,
    // which makes three events and two pointers.
    EXPECT_EQ(input.PointersDown(), 2u);
    float x = 0, y = 0;
    ASSERT_TRUE(input.PointerPosition(0, x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 24);
    EXPECT_FALSE(input.GetBackKeyDown());

    backend.InjectPointerUp(12, 24, 0);
    backend.InjectBackKey();
    backend.InjectPause(false);
    backend.InjectPause(false);  // repeated state: raised once
    backend.InjectLowMemory();
    backend.InjectLowMemory();  // every warning is raised
    loop.RunFrame();
    EXPECT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_FALSE(input.IsPointerDown(0));
    // Pointer 1 had no event in this frame. The event list is renewed each frame, but the held
    // state stays until an up event.
    EXPECT_TRUE(input.IsPointerDown(1));
    EXPECT_TRUE(input.GetBackKeyDown());

    loop.RunFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_FALSE(input.GetBackKeyDown());  // only in the frame it went down

    backend.InjectQuit();
    loop.Run();  // ends after the frame that saw the quit
    // Three single frames and the one that Run made before it stopped.
    EXPECT_EQ(loop.GetTime().frameCount, 4);
    EXPECT_EQ(app, (std::vector<std::string>{"blur", "pause", "resume", "low memory", "low memory", "quit"}));

    // Levels outside 0 to kMaxQualityLevel are clamped, not rejected.
    loop.App().SetQualityLevel(9);
    EXPECT_EQ(loop.App().QualityLevel(), engine::Application::kMaxQualityLevel);
    loop.App().SetQualityLevel(-2);
    EXPECT_EQ(loop.App().QualityLevel(), 0);

    backend.SetScreenSize(1170, 2532);
    // Offset and size, not two corners: 102 + 2328 = 2430, which leaves 102 free at the top of
    // 2532 as well.
    backend.SetSafeArea({0, 102, 1170, 2328});
    backend.SetOrientation(engine::ScreenOrientation::Portrait);
    backend.SetDpi(460);
    auto screen = backend.Screen();
    EXPECT_EQ(screen.width, 1170);
    EXPECT_EQ(screen.safeArea, (engine::ScreenRect{0, 102, 1170, 2328}));
    EXPECT_EQ(screen.dpi, 460.f);
}

}  // namespace
