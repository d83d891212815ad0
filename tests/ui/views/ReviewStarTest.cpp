#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "framework/events/IntEvent.h"
#include "ui/UiTestSupport.h"
#include "ui/views/UI_ReviewStar.h"

namespace ui {
namespace {

class ReviewStarTest : public testing::UiFixture {};

// The third star is full from three stars on, and follows the event only
// while enabled.
TEST_F(ReviewStarTest, FullWithinTheChosenStarsEmptyBeyond) {
    auto* chosen = Assets().Create<framework::IntEvent>("Stars");
    engine::SceneObject* o = engine::NewObject("Star3");
    o->SetActive(false);  // wired before it wakes, as a scene builder does
    auto* image = o->AddComponent<engine::Image>();
    auto* star = o->AddComponent<UI_ReviewStar>();
    star->onStarSelected = chosen;
    star->image = image;
    star->starIndex = 3;
    o->SetActive(true);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        chosen->Invoke(k);
        EXPECT_EQ(image->sprite, k >= 3 ? star->fullStar : star->emptyStar);
    }
    star->SetEnabled(false);
    chosen->Invoke(1);
    EXPECT_EQ(image->sprite, star->fullStar);
}

}  // namespace
}  // namespace ui
