/*
 * Checks the two ways to shape a tween: curves made of keyframes, with their evaluation and JSON
 * form, and the named eases. Results are compared with known values within small tolerances, and
 * the tests share no state.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"

namespace engine {
namespace {

TEST(TweenCurveTest, HermiteEvaluationMatchesKnownValues) {
    // A key holds time, value, in tangent and out tangent. With both tangents 0 the curve is 3t^2
    // - 2t^3, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve flat({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    const AnimationCurve sloped({{0.f, 0.f, 0.f, 1.f}, {1.f, 0.f, -1.f, 0.f}});
    // Tangents are slopes per unit of time, so they scale with the span of 2 between the keys.
    // Halfway the value is (2 + 6) / 2 + (4 - 2) * 2 / 8 = 4.5; without the scaling it would be
    // 4.25.
    const AnimationCurve wide({{3.f, 6.f, 2.f, 0.f}, {1.f, 2.f, 0.f, 4.f}});  // given out of order
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    const std::vector<Case> cases = {
        {&flat, 0.5f, 0.5f},     {&flat, 0.25f, 0.15625f},  // smoothstep
        {&flat, -1.f, 0.f},      {&flat, 2.f, 1.f},         // clamped outside the keys
        {&sloped, 0.5f, 0.25f},  {&sloped, 1.f, 0.f},
        {&wide, 2.f, 4.5f},      {&wide, 1.f, 2.f},        {&wide, 3.f, 6.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    // No keys evaluate to 0, and a single key gives its value even away from its own time.
    EXPECT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
    EXPECT_EQ(AnimationCurve({{2.f, 7.f}}).Evaluate(0.f), 7.f);
    EXPECT_NEAR(AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f).Evaluate(0.5f), 1.f, 1e-5f);
}

TEST(TweenCurveTest, JsonRoundTripAndRejectsMalformedDocuments) {
    AnimationCurve curve({{0.f, 0.f, 0.f, 1.5f}, {0.5f, 2.f, -0.25f, 3.f}, {1.f, 1.f, 0.f, 0.f}});
    const std::string text = curve.ToJson().dump();
    const auto back = AnimationCurve::FromJson(nlohmann::json::parse(text));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, curve);
    EXPECT_EQ(nlohmann::json::parse(text)[1]["inTangent"].get<float>(), -0.25f);

    // Absent tangents read as 0, and the keys are sorted by time, so the second entry comes first.
    const auto sparse = AnimationCurve::FromJson(nlohmann::json::parse(R"([{"time":1,"value":2},{"time":0,"value":1}])"));
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->Keys().front(), (Keyframe{0.f, 1.f, 0.f, 0.f}));

    // A tangent may be left out but not be null. Each refusal must also fill the error text.
    for (const char* bad : {R"({"time":0})", R"([1,2])", R"([{"value":1}])", R"([{"time":"0","value":1}])",
                            R"([{"time":0,"value":1,"inTangent":null}])"}) {
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), &error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TweenCurveTest, EasesHitTheirEndsAndKnownMidpoints) {
    // Walks the enum by number, so an ease added after InOutExpo would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutExpo); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.f), 0.f, 1e-6f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.f), 1.f, 1e-6f) << EaseName(ease);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // OutExpo at 0.1 is 1 - 2^-1 = 0.5. InOutExpo at 0.25 is half of InExpo at 0.5: 0.03125 / 2 =
    // 0.015625. InOutBack does not halve InBack this way, since its overshoot is larger.
    const std::vector<Case> cases = {
        {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.1464466f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},           {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},         {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},          {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InExpo, 0.5f, 0.03125f},             {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutExpo, 0.1f, 0.5f},                {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease);
    // The third argument sets the overshoot: 3 gives 1.25 at the midpoint, against 1.0876975 by
    // default.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.f), EvaluateEase(Ease::OutBack, 0.5f));
    EXPECT_FALSE(EaseFromName("OutBounce").has_value());
}

}  // namespace
}  // namespace engine
