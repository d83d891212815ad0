/*
 * Checks number rounding, angle conversion, enum lookup, vector edits and culture-dependent
 * conversion. Rounding goes to the nearest integer with halves to the even neighbour, and the same
 * rule is tested through the double, float, vector and generic conversions. Shade and its member
 * table exist for the enum tests. The conversion test runs in a fixture that switches the process
 * to German number format and puts the earlier culture back, since that setting outlives a single
 * test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/io/Culture.h"
#include "framework/extensions/AngleExtensions.h"
#include "framework/extensions/DoubleExtensions.h"
#include "framework/extensions/EnumExtensions.h"
#include "framework/extensions/FloatExtensions.h"
#include "framework/extensions/IConvertibleExtensions.h"
#include "framework/extensions/IntExtensions.h"
#include "framework/extensions/Vector2Extensions.h"
#include "framework/extensions/Vector3Extensions.h"
#include "framework/extensions/Vector3IntExtensions.h"

namespace {
// The values leave a gap, so 2 can be cast to Shade without being a named member.
enum class Shade { Light = 1, Dark = 4 };
}  // namespace

// Pairs each value with its name. The specialization has to appear before the first use of
// EnumMembers<Shade>, so it stands ahead of the tests.
template <>
struct framework::EnumMembers<Shade> {
    static constexpr std::array<std::pair<Shade, std::string_view>, 2> list{{{Shade::Light, "Light"},
                                                                              {Shade::Dark, "Dark"}}};
};

namespace framework {
namespace {

TEST(NumberExtensions, RoundingHalvesToEvenAndRefusesWhatIntCannotHold) {
    struct Case {
        double value;
        int expected;
    };
    // The range applies after rounding: -2147483648.4 becomes the smallest int and is accepted.
    // That value is written as a subtraction because 2147483648 doesn't fit an int literal.
    const Case cases[] = {{2.5, 2}, {-2.5, -2}, {3.5, 4}, {2.4999, 2}, {-0.5, 0}, {2147483647.0, 2147483647},
                          {-2147483648.4, -2147483647 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DoubleExtensions::ToInt(c.value), c.expected);
        // Floats can't hold the large cases: 2147483647 would turn into 2147483648, which is no
        // longer an int.
        if (std::fabs(c.value) < 1e6) {
            EXPECT_EQ(FloatExtensions::ToInt(static_cast<float>(c.value)), c.expected);
        }
    }
    // 2147483647.5 is a tie whose even neighbour is 2147483648, one past the largest int. NaN is
    // refused the same way.
    for (double bad : {2147483647.5, -2147483649.0, 3e10, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DoubleExtensions::ToInt(bad), std::overflow_error);
    }
    EXPECT_THROW(FloatExtensions::ToInt(3e9f), std::overflow_error);
    EXPECT_EQ(Vector3IntExtensions::ToVector3Int({2.5f, 3.5f, -2.5f}), (Vector3Int{2, 4, -2}));

    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_FLOAT_EQ(FloatExtensions::RoundToDigit(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundToDigit(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundToDigit(2.5f, 0), 2.f);
    EXPECT_FLOAT_EQ(FloatExtensions::Abs(-1.5f), 1.5f);
    EXPECT_EQ(IntExtensions::Abs(-3), 3);

    // Multiples of 5 stay put and other values go up to the next one, so 11 becomes 15.
    const std::pair<int, int> upTo5[] = {{0, 0}, {1, 5}, {4, 5}, {5, 5}, {10, 10}, {11, 15}};
    for (auto [n, expected] : upTo5) EXPECT_EQ(IntExtensions::roundUp5(n), expected) << n;
}

TEST(NumberExtensions, InspectorAnglesBothWays) {
    const std::pair<float, float> to[] = {{270.f, -90.f}, {-270.f, -270.f}, {180.f, 180.f}, {540.f, 180.f}};
    for (auto [angle, expected] : to) EXPECT_FLOAT_EQ(AngleExtensions::ToEngineInspectorAngle(angle), expected) << angle;
    // Negative angles gain whole turns until they are above zero: -450 + 720 = 270. So -360 ends
    // at 360, while 0 stays 0.
    const std::pair<float, float> from[] = {{-90.f, 270.f}, {-360.f, 360.f}, {-450.f, 270.f}, {45.f, 45.f}, {0.f, 0.f}};
    for (auto [angle, expected] : from)
        EXPECT_FLOAT_EQ(AngleExtensions::FromEngineInspectorAngle(angle), expected) << angle;
}

TEST(NumberExtensions, EnumValuesOnlyForNamedMembers) {
    EXPECT_EQ(EnumExtensions::EnumToInt(Shade::Dark), 4);
    // Being castable isn't enough; a value without a name gives no number.
    EXPECT_EQ(EnumExtensions::EnumToInt(static_cast<Shade>(2)), std::nullopt);
}

TEST(VectorExtensions, ComponentEditsAndTextureSpace) {
    const engine::Vec2 v{1.f, 2.f};
    EXPECT_EQ(Vector2Extensions::SetX(v, 9.f), (engine::Vec2{9.f, 2.f}));
    EXPECT_EQ(Vector2Extensions::SetY(v, 9.f), (engine::Vec2{1.f, 9.f}));
    EXPECT_EQ(Vector2Extensions::AddX(v, 1.f), (engine::Vec2{2.f, 2.f}));
    EXPECT_EQ(Vector2Extensions::AddY(v, 1.f), (engine::Vec2{1.f, 3.f}));
    // Local positions count from the texture's centre, so half the size, (20, 10), is subtracted;
    // the next line adds it back.
    EXPECT_EQ(Vector2Extensions::TextureCoordToLocalPosition({10.f, 0.f}, {40.f, 20.f}), (engine::Vec2{-10.f, -10.f}));
    EXPECT_EQ(Vector2Extensions::LocalPositionToTextureCoord({-10.f, -10.f}, {40.f, 20.f}), (engine::Vec2{10.f, 0.f}));
    engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        // The vector serves as a range, x being the lower end and y the upper, both allowed.
        const float r = Vector2Extensions::Random({2.f, 3.f});
        EXPECT_GE(r, 2.f);
        EXPECT_LE(r, 3.f);
    }
    // Constant, so each helper has to return a changed copy; every line starts again from (1, 2,
    // 3).
    const engine::Vec3 w{1.f, 2.f, 3.f};
    EXPECT_EQ(Vector3Extensions::SetX(w, 0.f), (engine::Vec3{0.f, 2.f, 3.f}));
    EXPECT_EQ(Vector3Extensions::SetY(w, 0.f), (engine::Vec3{1.f, 0.f, 3.f}));
    EXPECT_EQ(Vector3Extensions::SetZ(w, 0.f), (engine::Vec3{1.f, 2.f, 0.f}));
    EXPECT_EQ(Vector3Extensions::AddX(w, 1.f), (engine::Vec3{2.f, 2.f, 3.f}));
    EXPECT_EQ(Vector3Extensions::AddY(w, 1.f), (engine::Vec3{1.f, 3.f, 3.f}));
    EXPECT_EQ(Vector3Extensions::AddZ(w, 1.f), (engine::Vec3{1.f, 2.f, 4.f}));
}

class ConvertibleTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, which would otherwise read "1,5" under the wrong
    // culture.
    void SetUp() override { ASSERT_TRUE(engine::Culture::SetCurrent("de-DE")); }
    void TearDown() override { engine::Culture::SetCurrent(before_); }
    // Initialised when the fixture is constructed, before SetUp switches the culture, so it holds
    // the one to restore.
    engine::Culture before_ = engine::Culture::Current();
};

TEST_F(ConvertibleTest, ConvertsInTheCurrentCultureAndFailsLoudlyOrSoftly) {
    EXPECT_EQ(IConvertibleExtensions::To<int>(std::string("42")), 42);
    // Halves go to the even neighbour here as well, hence 2 for 2.5 and 4 for 3.5.
    EXPECT_EQ(IConvertibleExtensions::To<int>(2.5), 2);
    EXPECT_EQ(IConvertibleExtensions::To<int>(3.5f), 4);
    EXPECT_DOUBLE_EQ(IConvertibleExtensions::To<double>(std::string("1,5")), 1.5);
    EXPECT_EQ(IConvertibleExtensions::To<std::string>(1.5), "1,5");
    EXPECT_EQ(IConvertibleExtensions::To<std::string>(true), "True");
    EXPECT_TRUE(IConvertibleExtensions::To<bool>(std::string("true")));
    EXPECT_TRUE(IConvertibleExtensions::To<bool>(2));
    EXPECT_EQ(IConvertibleExtensions::To<Shade>(std::string("Dark")), Shade::Dark);
    EXPECT_THROW(IConvertibleExtensions::To<int>(std::string("x")), std::invalid_argument);
    // Enum names are matched with their case: "Dark" converts and "dark" doesn't.
    EXPECT_THROW(IConvertibleExtensions::To<Shade>(std::string("dark")), std::invalid_argument);
    EXPECT_THROW(IConvertibleExtensions::To<int>(3e10), std::overflow_error);
    EXPECT_THROW(IConvertibleExtensions::To<unsigned char>(300), std::overflow_error);

    EXPECT_EQ(IConvertibleExtensions::ToOrDefault<int>(std::string("x")), 0);
    int out = -1;
    EXPECT_TRUE(IConvertibleExtensions::ToOrDefault(std::string("7"), out));
    EXPECT_EQ(out, 7);
    // A failed conversion still writes to out: the 7 from the call before is replaced by 0.
    EXPECT_FALSE(IConvertibleExtensions::ToOrDefault(std::string("x"), out));
    EXPECT_EQ(out, 0);
    // The fallback 9 is stored, yet the result stays false, so a caller can tell it from a
    // converted 9.
    EXPECT_FALSE(IConvertibleExtensions::ToOrOther(std::string("x"), out, 9));
    EXPECT_EQ(out, 9);
    // With an empty optional, a failure can't be mistaken for a converted 0.
    EXPECT_EQ(IConvertibleExtensions::ToOrNull<int>(std::string("x")), std::nullopt);
    std::optional<double> maybe;
    EXPECT_TRUE(IConvertibleExtensions::ToOrNull(std::string("2,25"), maybe));
    EXPECT_EQ(maybe, 2.25);
}

}  // namespace
}  // namespace framework
