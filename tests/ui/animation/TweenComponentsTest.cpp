/*
 * Checks how tween components, their parameter assets and the controller that chains them work
 * together. A component plays a parameter on its target, and the controller collects such pairs as
 * steps and builds one sequence from them, resetting each target as it builds. Tests that rely on
 * the cached start value run a frame before building, because the component caches it when it
 * starts. Parameters made here ease linearly, so an expected position is simply the elapsed
 * fraction of the way.
 */
#include <gtest/gtest.h>

#include "framework/runtime/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/animation/AnimationController.h"
#include "ui/animation/Anim_TransformKinds.h"

namespace ui {
namespace {

class TweenComponentsTest : public testing::UiFixture {
protected:
    template <class P>
    P* Param(const std::string& name, float duration, TweenStartPosition start = TweenStartPosition::CachedAtStart) {
        P* p = Assets().Create<P>(name);
        p->Duration = duration;
        p->StartValue = start;
        p->EaseType = engine::Ease::Linear;
        return p;
    }
    template <class A>
    A* Anim(engine::SceneObject* on, engine::SceneObject* target) {
        A* a = on->AddComponent<A>();
        // The target may be null; one test passes null to reach the missing-target report.
        a->setTarget(target);
        return a;
    }
};

TEST_F(TweenComponentsTest, StepsResetAtBuildTimeAndWrongParametersAddNothing) {
    engine::SceneObject* obj = engine::NewObject("obj");
    obj->transform.x = 5.f;
    auto* move = Anim<Anim_LocalMove>(obj, obj);
    Frames(1);  // start: caches x = 5
    auto* first = Param<Param_LocalMove>("first", 1.f, TweenStartPosition::Override);
    first->StartPosition = {1.f, 0.f, 0.f};
    first->EndValue = {2.f, 0.f, 0.f};
    auto* second = Param<Param_LocalMove>("second", 1.f, TweenStartPosition::Override);
    second->StartPosition = {7.f, 0.f, 0.f};
    second->EndValue = {8.f, 0.f, 0.f};

    auto* controller = obj->AddComponent<AnimationController>();
    controller->animation.push_back(std::make_unique<AddAnimationStep>(OperationType::Append, move, first));
    controller->animation.push_back(std::make_unique<AddAnimationStep>(OperationType::Append, move, second));
    engine::Sequence seq = controller->BuildSequence();
    // Building resets each step in order, so x becomes 1 and then 7 before a single frame has
    // played.
    EXPECT_FLOAT_EQ(obj->transform.x, 7.f);  // both resets ran; the second is on screen
    EXPECT_FLOAT_EQ(seq.Duration(false), 2.f);
    // A live sequence would go on writing x and disturb the checks below.
    seq.Kill();

    // A scale asset given to a move component: nothing added, cached x restored.
    auto* wrong = Param<Param_Scale>("wrong", 1.f);
    controller->animation.clear();
    controller->animation.push_back(std::make_unique<AddAnimationStep>(OperationType::Append, move, wrong));
    seq = controller->BuildSequence();
    // The reset still ran although the parameter type didn't match: x went from 7 back to the
    // cached 5, while the sequence stayed empty.
    EXPECT_FLOAT_EQ(obj->transform.x, 5.f);
    EXPECT_FLOAT_EQ(seq.Duration(false), 0.f);

    // Current leaves the property where it stands.
    obj->transform.x = 3.f;
    move->ResetAnimation(Param<Param_LocalMove>("current", 1.f, TweenStartPosition::Current));
    EXPECT_FLOAT_EQ(obj->transform.x, 3.f);
}

TEST_F(TweenComponentsTest, MissingTargetLogsAndPlaysNothing) {
    framework::testing::LogCapture log;
    engine::SceneObject* obj = engine::NewObject("holder");
    auto* scale = Anim<Anim_Scale>(obj, nullptr);
    EXPECT_FALSE(scale->Play(Param<Param_Scale>("s", 1.f)).IsActive());
    ASSERT_FALSE(log.crash.empty());
    // The message names the object that carries the component, since there is no target to name.
    EXPECT_EQ(log.crash.back(), ": Component of type: Transform is not assigned on: holder");
}

TEST_F(TweenComponentsTest, SpeedSetsGlobalScaleAndRefusesZero) {
    framework::testing::LogCapture log;
    engine::SceneObject* obj = engine::NewObject("obj");
    auto* scale = Anim<Anim_Scale>(obj, obj);
    auto* fast = Param<Param_Scale>("fast", 1.f);
    fast->EndValue = {2.f, 2.f, 2.f};
    fast->Speed = 2.f;
    scale->SimplePlay(fast);
    // 31 frames at scale 2 make about 1.03 s of tween time, just enough for the one-second tween.
    Seconds(0.5);  // at double speed the one-second tween is done
    // The speed is applied to the whole tween manager and stays there after the tween is done, so
    // it affects every other tween as well.
    EXPECT_FLOAT_EQ(engine::TweenManager::Main().TimeScale(), 2.f);
    EXPECT_FLOAT_EQ(obj->transform.scaleX, 2.f);

    auto* frozen = Param<Param_Scale>("frozen", 1.f);
    frozen->Speed = 0.f;
    scale->SimplePlay(frozen);
    Frames(2);
    // The refused zero leaves the earlier scale of 2 in place. A scale of 0 would stop every
    // tween.
    EXPECT_FLOAT_EQ(engine::TweenManager::Main().TimeScale(), 2.f);
    bool warned = false;
    for (auto& line : log.crash) warned |= line.find("Tween speed must be above 0") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(TweenComponentsTest, RelativeRotationAddsTheComponentObjectsAngle) {
    engine::SceneObject* holder = engine::NewObject("holder");
    engine::SceneObject* target = engine::NewObject("target");
    holder->transform.rotationZ = 30.f;
    target->transform.rotationZ = 5.f;
    auto* rotate = Anim<Anim_LocalRotate>(holder, target);
    auto* p = Param<Param_LocalRotate>("rot", 0.5f);
    p->RotationVectorInDegrees = {0.f, 0.f, 90.f};
    p->IsRelative = true;
    rotate->SimplePlay(p);
    Seconds(0.5);
    // The holder's 30 plus the 90 asked for gives 120; the target's own 5 plays no part.
    EXPECT_FLOAT_EQ(target->transform.rotationZ, 120.f);
}

TEST_F(TweenComponentsTest, ControllerTimeIsFractionOfOneLoop) {
    engine::SceneObject* obj = engine::NewObject("obj");
    auto* move = Anim<Anim_LocalMove>(obj, obj);
    // Lets the move component start and cache x = 0, which its parameter uses as the start value.
    Frames(1);
    auto* p = Param<Param_LocalMove>("m", 2.f);
    p->EndValue = {10.f, 0.f, 0.f};
    auto* controller = obj->AddComponent<AnimationController>();
    controller->animation.push_back(std::make_unique<AddAnimationStep>(OperationType::Append, move, p));
    int started = 0, completed = 0;
    controller->onStart.AddPersistentListener([&] { ++started; });
    controller->onComplete.AddPersistentListener([&] { ++completed; });
    // Nothing has been built yet, and the time reads 0 instead of failing.
    EXPECT_FLOAT_EQ(controller->time(), 0.f);
    controller->PlayButton();
    Seconds(0.5);
    EXPECT_TRUE(controller->IsPlaying());
    // 31 frames are about 0.517 s of the 2 s sequence, a fraction of 0.258, within the tolerance.
    EXPECT_NEAR(controller->time(), 0.25f, 0.02f);
    controller->setTime(0.75f);  // 1.5 s of the 2 s sequence
    // Setting the time also pauses the sequence, so the position below can be read without another
    // frame moving it.
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_NEAR(obj->transform.x, 7.5f, 1e-3f);
    controller->PlayButton();  // resumes
    // The remaining quarter is 0.5 s, and 31 frames cover it.
    Seconds(0.5);
    // Resuming must not raise the start event a second time.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(obj->transform.x, 10.f);
}

}  // namespace
}  // namespace ui
