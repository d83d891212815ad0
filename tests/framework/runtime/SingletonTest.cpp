/*
 * Tests how two singleton bases pick, keep and forget their one instance as components wake, meet
 * a duplicate or go away with their scene. The chosen instance is held per class, apart from any
 * test object, so the fixture clears it together with the engine before and after each test. A
 * component added to an active object wakes at once, so tests that need the moment before waking
 * add it to an inactive object and activate that later.
 */
#include "framework/runtime/Singleton.h"
#include "framework/runtime/SerializedSingleton.h"
#include "framework/runtime/LogCapture.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class Jukebox : public Singleton<Jukebox> {
    using Base = Singleton<Jukebox>;
    VIALMIX_TYPE(Jukebox, Base)
};

class Catalogue : public SerializedSingleton<Catalogue> {
    using Base = SerializedSingleton<Catalogue>;
    VIALMIX_TYPE(Catalogue, Base)
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Jukebox::ResetForTests();
        Catalogue::ResetForTests();
        engine::Engine::Reset();
        scene_ = &engine::Engine::Current().Scenes().CreateScene("main");
    }
    void TearDown() override {
        // The engine goes first, so whatever its dying components do to the stored instance is
        // wiped by the two resets after it.
        engine::Engine::Reset();
        Jukebox::ResetForTests();
        Catalogue::ResetForTests();
    }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    engine::Scene* scene_ = nullptr;
};

TEST_F(SingletonTest, SecondInstanceWarnsAndRemovesItsOwnObject) {
    testing::LogCapture capture;
    Jukebox* first = engine::NewObject("first")->AddComponent<Jukebox>();
    engine::SceneObject* secondObject = engine::NewObject("second");
    // The handle can still be asked after the object is gone, which the raw pointer cannot.
    engine::Handle<engine::SceneObject> second(secondObject);
    secondObject->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), first);
    // The message is already there before any frame has run; the object itself goes away in the
    // frame below.
    EXPECT_EQ(capture.crash, std::vector<std::string>{": Destroying this instance Jukebox because I found another."});
    Frame();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Jukebox::Instance(), first);  // the duplicate's destroy cleared it; the search finds the survivor
}

TEST_F(SingletonTest, SerializedKindKeepsTheFirstInstanceAndFindsItsSurvivor) {
    testing::LogCapture capture;
    engine::SceneObject* holder = engine::NewObject("holder");
    holder->SetActive(false);
    Catalogue* first = holder->AddComponent<Catalogue>();
    engine::Handle<engine::SceneObject> second(engine::NewObject("second"));
    // The component exists, but its object is inactive, so the search does not find it.
    EXPECT_EQ(Catalogue::Instance(), nullptr);
    holder->SetActive(true);
    // Added after the first one woke, which makes this one the duplicate.
    second->AddComponent<Catalogue>();
    EXPECT_EQ(capture.crash, std::vector<std::string>{": Destroying this instance Catalogue because I found another."});
    Frame();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Catalogue::Instance(), first);
    EXPECT_EQ(Jukebox::Instance(), nullptr);  // one instance per kind
}

TEST_F(SingletonTest, InstanceBeforeWakingFindsTheSceneComponentAndItKeepsIt) {
    testing::LogCapture capture;
    engine::SceneObject* holder = engine::NewObject("holder");
    holder->SetActive(false);
    Jukebox* jukebox = holder->AddComponent<Jukebox>();
    // The empty result must not stick: once the component wakes, the same call has to return it.
    EXPECT_EQ(Jukebox::Instance(), nullptr);  // inactive objects are not searched
    holder->SetActive(true);                  // wakes: stores itself
    EXPECT_EQ(Jukebox::Instance(), jukebox);
    EXPECT_TRUE(capture.crash.empty());
}

TEST_F(SingletonTest, GoneWithItsSceneAndKeptAcrossLoadsWhenAsked) {
    Jukebox* plain = engine::NewObject("plain")->AddComponent<Jukebox>();
    ASSERT_EQ(Jukebox::Instance(), plain);
    engine::Engine::Current().Scenes().UnloadScene(*scene_);
    Frame();
    EXPECT_EQ(Jukebox::Instance(), nullptr);

    auto& other = engine::Engine::Current().Scenes().CreateScene("other");
    engine::SceneObject* object = engine::NewObject("kept");
    // Kept inactive until the flag is set, so that the component already sees it when it wakes.
    object->SetActive(false);
    Jukebox* kept = object->AddComponent<Jukebox>();
    kept->dontDestroyOnLoad = true;
    object->SetActive(true);
    // This unloads the scene the object was made in, the same step that left no instance for the
    // plain one above.
    engine::Engine::Current().Scenes().UnloadScene(other);
    Frame();
    EXPECT_EQ(Jukebox::Instance(), kept);
}

}  // namespace
}  // namespace framework
