/*
 * Checks a clock that counts real time since startup minus the time spent paused. Pauses and the
 * length of a frame are injected through the headless backend, so the expected spans can be worked
 * out in advance. The other tests send a resume with no pause before it and add a second tracker
 * beside the first.
 */
#include "services/backend/ClientTimeTracker.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessBackend.h"
#include "services/backend/BackendFixture.h"

namespace services {
namespace {

class ClientTimeTrackerTest : public testing::BackendFixture {
protected:
    static float Real() { return static_cast<float>(E().GetTime().realtimeSinceStartup); }
};

TEST_F(ClientTimeTrackerTest, PausedSpansAreLeftOut) {
    ClientTimeTracker* tracker = ClientTimeTracker::Instance();
    EXPECT_EQ(tracker->Owner()->Name(), "ClientTimeTracker");
    EXPECT_EQ(ClientTimeTracker::Instance(), tracker);
    Frames(10);
    EXPECT_FLOAT_EQ(tracker->GetTimeElapsedInGame(), Real());

    E().Headless()->InjectPause(true);
    Frame();
    E().Headless()->SetStep(30.0);
    Frame();
    E().Headless()->SetStep(1.0 / 60.0);
    E().Headless()->InjectPause(false);
    Frame();
    // One frame of 30 s and one of 1/60 s pass between the frame that sees the pause and the one
    // that sees the resume, about 30.0167 s in all.
    EXPECT_NEAR(tracker->GetLastPausedElapsedTime(), 30.f + 1.f / 60.f, 1e-3f);
    EXPECT_NEAR(tracker->GetTimeElapsedInGame(), Real() - tracker->GetLastPausedElapsedTime(), 1e-3f);
    EXPECT_GT(Real() - tracker->GetTimeElapsedInGame(), 30.f - 1e-3f);
}

TEST_F(ClientTimeTrackerTest, AResumeWithoutAPauseAddsNothing) {
    ClientTimeTracker* tracker = ClientTimeTracker::Instance();
    Frames(30);
    tracker->OnApplicationPause(false);
    tracker->UpdatePauseElapedTime();
    EXPECT_FLOAT_EQ(tracker->GetTimeElapsedInGame(), Real());
    EXPECT_EQ(tracker->GetLastPausedElapsedTime(), 0.f);
}

TEST_F(ClientTimeTrackerTest, ASecondTrackerRemovesItself) {
    ClientTimeTracker* first = ClientTimeTracker::Instance();
    auto* object = E().Scenes().CreateObject("Another");
    // The handle can be asked about the object after its destruction, when the raw pointer must no
    // longer be used.
    engine::Handle<engine::SceneObject> handle(object);
    object->AddComponent<ClientTimeTracker>();
    Frame();
    EXPECT_EQ(ClientTimeTracker::Instance(), first);
    EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
}  // namespace services
