/*
 * Checks how scenes are loaded, activated and unloaded, by registering small builder functions and
 * running the engine loop by hand. An asynchronous load advances as frames run: it builds its
 * objects, holds at 0.9 until activation is allowed, then notifies listeners. Later requests queue
 * behind a held one. Unloading takes effect in two stages, first the scene's loaded status and
 * then its objects at the end of the frame. The tests work on the global engine, which is reset
 * before and after each of them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace {

using engine::Engine;
using engine::LoadSceneMode;
using engine::Scene;

// Resets the engine on both sides of a test, so registered scenes and listeners do not carry over
// to the next one.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override { e = &Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    Engine* e = nullptr;
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNineTenthsUntilActivationThenNotifies) {
    auto& scenes = e->Scenes();
    scenes.RegisterScene(0, "loading", [](Scene& s) { s.CreateObject("bar"); });
    scenes.RegisterScene(1, "main", [](Scene& s) {
        s.CreateObject("a");
        // The builder and its two added steps make three units of work, and a frame carries out
        // one of them.
        s.AddBuildStep([](Scene& s2) { s2.CreateObject("b"); });
        s.AddBuildStep([](Scene& s2) { s2.CreateObject("c"); });
    });
    ASSERT_NE(scenes.LoadScene("loading", LoadSceneMode::Single), nullptr);

    std::vector<std::string> events;
    // Added after "loading" was loaded, so that load leaves no entry in events.
    scenes.sceneLoaded.Add([&](Scene& s, LoadSceneMode mode) {
        events.push_back("sceneLoaded " + s.Name() + " " + std::to_string(s.BuildIndex()) +
                         (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });
    auto op = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Has to come before the first frame, or the load could activate as soon as it is built.
    op->SetAllowSceneActivation(false);
    op->completed.Add([&](engine::SceneLoadOperation& o) {
        events.push_back("completed done=" + std::to_string(o.IsDone()));
    });
    EXPECT_EQ(op->Progress(), 0.f);

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        e->Loop().RunFrame();
        progress.push_back(op->Progress());
        EXPECT_FALSE(op->IsDone());
    }
    // Progress is 0.9 times the share of work done: 1/3 gives 0.3, 2/3 gives 0.6, and 3/3 gives
    // the 0.9 at which it holds.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(progress[i], 0.9f) << i;
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scenes.GetSceneByBuildIndex(1), nullptr);  // built but not loaded
    // Objects a, b and c exist already, although the scene cannot be looked up yet.
    EXPECT_EQ(op->GetScene()->RootCount(), 3u);

    op->SetAllowSceneActivation(true);
    e->Loop().RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.f);
    // sceneLoaded fires before completed, and the operation already reads as done inside its own
    // completed handler.
    EXPECT_EQ(events, (std::vector<std::string>{"sceneLoaded main 1 additive", "completed done=1"}));
    EXPECT_EQ(scenes.GetSceneByBuildIndex(1), op->GetScene());
    EXPECT_EQ(scenes.LoadedScenes().size(), 2u);  // additive: the loading scene stays
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.ActiveScene()->Name(), "loading");
}

TEST_F(SceneManagerTest, LoadsRunOneAtATimeInRequestOrder) {
    auto& scenes = e->Scenes();
    scenes.RegisterScene(1, "one", {});
    scenes.RegisterScene(2, "two", {});
    std::vector<std::string> order;
    scenes.sceneLoaded.Add([&](Scene& s, LoadSceneMode) { order.push_back(s.Name()); });
    auto first = scenes.LoadSceneAsync("one", LoadSceneMode::Additive);
    auto second = scenes.LoadSceneAsync("two", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    e->Loop().RunFrames(5);
    // A load held back from activation keeps its place at the front, so the second one does not
    // even begin to build.
    EXPECT_EQ(second->Progress(), 0.f);  // queued behind the held load
    first->SetAllowSceneActivation(true);
    e->Loop().RunFrames(5);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
}

TEST_F(SceneManagerTest, UnknownScenesAndUnload) {
    auto& scenes = e->Scenes();
    // Swallows the log output of the two failing loads below; the former sink is put back straight
    // after them.
    auto previous = engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    EXPECT_EQ(scenes.LoadSceneAsync("missing", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(scenes.LoadScene(7, LoadSceneMode::Additive), nullptr);
    engine::SetLogSink(previous);

    scenes.RegisterScene(1, "level", [](Scene& s) {
        s.CreateObject("board");
        s.CreateObject("music")->KeepAcrossLoads();
    });
    Scene* level = scenes.LoadScene("level", LoadSceneMode::Additive);
    // Handles and not raw pointers, because they are tested after the objects may have been
    // destroyed.
    engine::Handle<engine::SceneObject> board(level->Find("board"));
    engine::Handle<engine::SceneObject> music(level->Find("music"));
    engine::Handle<Scene> levelHandle(level);
    scenes.UnloadScene(*level);
    EXPECT_EQ(scenes.GetSceneByName("level"), nullptr);  // stops counting as loaded at once
    EXPECT_TRUE(board);                                   // objects go at the end of the frame
    e->Loop().RunFrame();
    EXPECT_FALSE(board);
    EXPECT_FALSE(levelHandle);
    // Stops the test if the handle is dead, since the next line dereferences it.
    ASSERT_TRUE(music);
    // KeepAcrossLoads saved the object from the unload; it now belongs to the persistent scene.
    EXPECT_EQ(music->GetScene(), &scenes.PersistentScene());
}

}  // namespace
