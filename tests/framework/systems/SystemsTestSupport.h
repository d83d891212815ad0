/*
 * Resets the process-wide engine, scheduler, dispatcher and analytics state around each test and
 * supplies a stub service to put into start sequences. The stub notes the frame in which it was
 * started and the frame in which it reported, so tests can check order by frame number and need no
 * real time.
 */
#pragma once
// A fresh headless engine with a dispatcher in a scene, and a service whose
// start is recorded and whose report the test controls.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/systems/ZamrockSystem.h"
#include "platform/AnalyticsClient.h"

namespace framework::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        // The scene is created before the dispatcher's object, so that the object has a scene to
        // live in.
        engine::Engine::Current().Scenes().CreateScene("start");
        dispatcher = engine::NewObject("Dispatcher")->AddComponent<Dispatcher>();
        platform::AnalyticsClient::Instance().Clear();
    }
    void TearDown() override {
        // Routines go before the engine, so none is left that refers to objects the reset
        // destroys.
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        Dispatcher::ResetForTests();
    }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    static void Frames(int n) { engine::Engine::Current().Loop().RunFrames(n); }
    static long long FrameCount() { return engine::Engine::Current().GetTime().frameCount; }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }

    Dispatcher* dispatcher = nullptr;
};

class TestSystem : public ZamrockSystem {
    VIALMIX_TYPE(TestSystem, ZamrockSystem)
public:
    TestSystem() = default;
    bool reportAtOnce = false;
    bool alwaysInitialized = false;
    int starts = 0;
    // -1 means not yet: frame 0 is a real value, as code may run before the first frame.
    long long startFrame = -1;
    long long reportFrame = -1;

    bool Initialized() const override { return alwaysInitialized || ZamrockSystem::Initialized(); }
    void Initialize() override {
        // The base call comes first because Report may fire before this method returns, and
        // listeners then need the base's start-up work done.
        ZamrockSystem::Initialize();
        ++starts;
        startFrame = engine::Engine::Current().GetTime().frameCount;
        if (reportAtOnce) Report();
    }
    void Report() {
        // Stored before the event fires, so a listener can already read the frame of the report.
        reportFrame = engine::Engine::Current().GetTime().frameCount;
        ActionExtensions::Fire(onSystemInitialized);
    }
};

}  // namespace framework::testing
