/*
 * Loads variables from JSON and checks their values, then checks that two components move or scale
 * a target as a bool variable changes. Where a change has to travel from the variable to a
 * component by itself, the test adds a dispatcher and runs a frame before looking; elsewhere it
 * calls the method directly and reads the result at once.
 */
#include "framework/variables/BoolVariable_Repositioner.h"
#include "framework/variables/BoolVariable_Rescaler.h"
#include "framework/variables/LongArrayVariable.h"
#include "framework/variables/Vector3Variable.h"
#include "VariableFixture.h"

namespace framework {
namespace {

class VariableBehaviourTest : public testing::VariableFixture {};

TEST_F(VariableBehaviourTest, UnsavedVariableCallsItsCallbackAtOnceAndLoadsItsValue) {
    auto& db = engine::Engine::Current().Assets();
    ASSERT_TRUE(db.LoadDocuments({{"v.json", R"([{"type": "Vector3Variable", "name": "Start", "val": {"x": 1, "y": 2, "z": 3}},
                                                 {"type": "LongArrayVariable", "name": "Stamps", "val": [5000000000, 2]}])"}})
                    .Ok());
    auto* start = db.Find<Vector3Variable>("Start");
    EXPECT_EQ(start->Value(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(db.Find<LongArrayVariable>("Stamps")->Value(), (std::vector<long long>{5000000000LL, 2}));
    int calls = 0;
    start->onValueChanged += [&] { ++calls; };
    // The value equals the one loaded, so the single call shows that the callback runs even
    // without a change, and without a frame.
    start->SetValue({1, 2, 3});
    EXPECT_EQ(calls, 1);
    engine::Vec3 read = *start;
    EXPECT_EQ(read, (engine::Vec3{1, 2, 3}));
}

TEST_F(VariableBehaviourTest, RepositionerAndRescalerFollowTheirVariableWhileEnabled) {
    AddDispatcher();
    auto& flag = Make<BoolVariable>("flag");
    auto* target = engine::NewObject("target");
    auto* holder = engine::NewObject("holder");
    // The holder stays inactive until both components have their variable and target, because
    // enabling already makes them act.
    holder->SetActive(false);
    auto* mover = holder->AddComponent<BoolVariable_Repositioner>();
    mover->variable = &flag;
    mover->targetTransform = target;
    auto* scaler = holder->AddComponent<BoolVariable_Rescaler>();
    scaler->variable = &flag;
    scaler->targetTransform = target;
    scaler->active = {2, 2, 2};
    holder->SetActive(true);  // enabling behaves once at once
    EXPECT_EQ(target->transform.x, 10000.f);
    EXPECT_EQ(target->transform.z, 10000.f);
    EXPECT_EQ(target->transform.scaleX, 1.f);

    flag.SetValue(true);
    Frame();
    EXPECT_EQ(target->transform.x, 0.f);
    EXPECT_EQ(target->transform.scaleY, 2.f);

    holder->SetActive(false);
    // Were the mover still listening, this would send x back to 10000.
    flag.SetValue(false);
    Frame();
    EXPECT_EQ(target->transform.x, 0.f) << "a disabled behaviour no longer follows";
}

TEST_F(VariableBehaviourTest, AnchoredRepositionerHandsXAndYToTheUiLayer) {
    auto& flag = Make<BoolVariable>("flag");
    auto* target = engine::NewObject("target");
    target->transform.z = 5;
    std::vector<engine::Vec2> anchored;
    BoolVariable_Repositioner::SetAnchoredPositionSetter(
        [&](engine::SceneObject&, engine::Vec2 p) { anchored.push_back(p); });
    auto* mover = engine::NewObject("holder")->AddComponent<BoolVariable_Repositioner>();
    mover->variable = &flag;
    mover->targetTransform = target;
    mover->anchored = true;
    mover->Behave();
    // The setter is static and its lambda refers to a local, so it is cleared before the test
    // ends. The next Behave then writes x and y to the transform itself and still leaves z at 5.
    BoolVariable_Repositioner::SetAnchoredPositionSetter(nullptr);
    mover->Behave();
    EXPECT_EQ(anchored, (std::vector<engine::Vec2>{{10000, 10000}}));
    EXPECT_EQ(target->transform.x, 10000.f);
    EXPECT_EQ(target->transform.z, 5.f);
}

}  // namespace
}  // namespace framework
