/*
 * Checks components that turn scene object callbacks into event raises, and the other way round.
 * Each test starts with a fresh engine and one scene, builds its object inactive, fills in the
 * component's fields, then activates it and raises events or runs frames. The events and counters
 * are locals the components point to, so each test resets the engine itself before they go out of
 * scope.
 */
#include "framework/events/BehaviourEvents.h"
#include "framework/events/EnableDisable_EngineEvents.h"
#include "framework/events/OnSimpleEvent.h"
#include "framework/runtime/LogCapture.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using Strings = std::vector<std::string>;

class SceneEventComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current engine is global, so this drops whatever an earlier test left behind.
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
    }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(SceneEventComponentsTest, BehaviourEventsPauseSequence) {
    testing::LogCapture capture;
    Strings journal;
    BoolEvent pause;
    SimpleEvent awake, start, onPause;
    pause.Subscribe([&](bool p) { journal.push_back(p ? "pause T" : "pause F"); });
    awake.Subscribe([&] { journal.push_back("awake"); });
    start.Subscribe([&] { journal.push_back("start"); });
    onPause.Subscribe([&] { journal.push_back("onPause"); });

    engine::SceneObject* object = engine::NewObject("events");
    // Inactive while the fields are set, so that the awake step finds its event already assigned.
    object->SetActive(false);
    auto* events = object->AddComponent<BehaviourEvents>();
    events->pauseEvent = &pause;
    events->awakeEvent = &awake;
    events->startEvent = &start;
    events->onPause = &onPause;  // quitEvent left unset: passed over
    object->SetActive(true);
    engine::Engine::Current().Loop().RunFrame();

    auto* headless = engine::Engine::Current().Headless();
    // An injected pause is handled by the next frame, so each change needs its own RunFrame.
    headless->InjectPause(true);
    engine::Engine::Current().Loop().RunFrame();
    headless->InjectPause(false);
    engine::Engine::Current().Loop().RunFrame();
    // Called directly, without shutting the engine down. quitEvent is unset, so the journal gains
    // nothing, but the log line is still written.
    events->OnApplicationQuit();

    // onPause follows the pause event and is raised only when pausing, not when resuming.
    EXPECT_EQ(journal, (Strings{"awake", "start", "pause T", "onPause", "pause F"}));
    EXPECT_EQ(capture.crash, (Strings{": Awake event invoked", ": Start event invoked",
                                      ": Pause event invoked with value: True",
                                      ": Pause event invoked with value: False", ": Quit event invoked"}));
    EXPECT_TRUE(capture.console.empty());
    // Must happen here: TearDown runs after the locals above are gone.
    engine::Engine::Reset();
}

TEST_F(SceneEventComponentsTest, OnSimpleEventForwardsOnlyWhileEnabled) {
    SimpleEvent shared;
    int forwarded = 0, enables = 0, disables = 0;
    engine::SceneObject* object = engine::NewObject("forwarder");
    object->SetActive(false);
    auto* forwarder = object->AddComponent<OnSimpleEvent>();
    forwarder->simpleEvent = &shared;
    forwarder->onSimpleEvent.AddPersistentListener([&] { ++forwarded; });
    auto* toggles = object->AddComponent<EnableDisable_EngineEvents>();
    toggles->onEnable.AddPersistentListener([&] { ++enables; });
    toggles->onDisable.AddPersistentListener([&] { ++disables; });

    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);  // enabled twice with fresh callbacks: still one registration
    shared.Invoke();
    EXPECT_EQ(forwarded, 1);
    // Disables this one component only. The object stays active, so the toggles component sees no
    // further change and its disable count remains 1, from the SetActive(false) above.
    forwarder->SetEnabled(false);
    shared.Invoke();
    EXPECT_EQ(forwarded, 1);
    // Disabling takes the listener off the shared event instead of merely ignoring its calls.
    EXPECT_EQ(shared.EventHappen().ListenerCount(), 0u);
    EXPECT_EQ(enables, 2);
    EXPECT_EQ(disables, 1);
    engine::Engine::Reset();  // teardown disables the components while the locals they use still live
}

}  // namespace
}  // namespace framework
