// The gameplay scene pours through the bottles' own animation: the source is
// carried by its pivot, tilted, and the move lands on the board only when the
// source is back at its resting place.

#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleLineAnimator.h"

namespace app {
namespace {

class GameplayPourTest : public testing::GameFixture {};

TEST_F(GameplayPourTest, PourRunsThroughTheSourcesAnimatorAndEndsOnLanding) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    gameplay::BottleController* source = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* m = Board();
            for (int i = 0; m && i < m->ActiveBottles(); ++i)
                if (m->BottleControllers()[i]->IsPouringOut()) source = m->BottleControllers()[i];
            return source != nullptr;
        },
        60 * 20, true));
    player->pourBudget = 0;  // this pour only
    auto* animator = source->GetComponent<gameplay::BottleAnimator>();
    const auto* streamer = source->GetComponent<gameplay::BottleLineAnimator>();
    ASSERT_NE(animator, nullptr);
    auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
    const engine::Vec3 home = display->GetBottlePosition(*source);

    float maxTilt = 0.f;
    bool streamed = false, carriedByPivot = false;
    for (int i = 0; i < 600 && source->IsPouringOut(); ++i) {
        E().Loop().RunFrame();
        carriedByPivot = carriedByPivot || source->Owner()->Parent() == animator->RotationPoint();
        maxTilt = std::max(maxTilt, std::abs(animator->RotationPoint()->transform.rotationZ));
        streamed = streamed || streamer->IsStreaming();
    }
    EXPECT_FALSE(source->IsPouringOut()) << "the pour never ended";
    EXPECT_TRUE(carriedByPivot);
    EXPECT_GT(maxTilt, 40.f);
    EXPECT_TRUE(streamed);
    // Landed: back under the pool at its resting place, upright.
    const engine::Vec3 at = source->Owner()->transform.LocalPosition();
    EXPECT_NE(source->Owner()->Parent(), animator->RotationPoint());
    EXPECT_NEAR(at.x, home.x, 1e-3f);
    EXPECT_NEAR(at.y, home.y, 1e-3f);
    EXPECT_NEAR(source->Owner()->transform.rotationZ, 0.f, 1e-3f);
}

}  // namespace
}  // namespace app
