/*
 * Plays named animation states on an object in a fresh engine and steps their time by hand. SetUp
 * adds a state that runs once and one that loops, whose callbacks append to `poses` and `log`; the
 * test clears the log between its parts and compares what was raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::Current().Scenes().CreateScene("main");
        animator = NewObject("Chest")->AddComponent<Animator>();
        AnimatorState open;
        open.name = "Open";
        open.length = 1.f;
        open.pose = [this](float t) { poses.push_back(t); };
        open.events = {{0.25f, [this] { log.push_back("shake"); }}, {1.f, [this] { log.push_back("end"); }}};
        animator->AddState(open);
        AnimatorState spin;
        spin.name = "Spin";
        spin.length = 0.5f;
        spin.loop = true;
        spin.events = {{0.f, [this] { log.push_back("turn"); }}};
        animator->AddState(spin);
    }
    void TearDown() override { Engine::Reset(); }

    Animator* animator = nullptr;
    std::vector<float> poses;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, NamedStatesRaiseTheirTimedEventsOncePerPass) {
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->CurrentState(), "");

    ASSERT_TRUE(animator->Play("Open"));
    ASSERT_EQ(poses.size(), 1u) << "the first pose in the frame it is played";
    // Six steps of 0.2 make 1.2 s, past the length of 1 s. The time has to stop at 1, and the
    // event placed exactly there must still be raised, once.
    for (int i = 0; i < 6; ++i) animator->Advance(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"shake", "end"}));
    EXPECT_FLOAT_EQ(poses.back(), 1.f) << "held at its length";
    EXPECT_FLOAT_EQ(animator->StateTime(), 1.f);

    log.clear();
    ASSERT_TRUE(animator->Play("Spin"));
    for (int i = 0; i < 5; ++i) animator->Advance(0.2f);  // 1.0 s: passes at 0, 0.5 and 1.0
    EXPECT_EQ(log, (std::vector<std::string>{"turn", "turn", "turn"}));

    // Playing a state again starts it over.
    log.clear();
    animator->Play("Open");
    // 0.3 s passes the shake at 0.25 s. Without the restart the next step would lead to 0.6 s and
    // raise no second shake.
    animator->Advance(0.3f);
    animator->Play("Open");
    animator->Advance(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"shake", "shake"}));
}

}  // namespace
}  // namespace engine
