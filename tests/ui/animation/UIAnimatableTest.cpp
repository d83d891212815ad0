/*
 * Watches the scale of list elements frame by frame to check when they open and close. Opening is
 * staggered by index and can be put off by a further delay, while a close played backwards ignores
 * the index.
 */
#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"
#include "ui/animation/UIAnimatable.h"

namespace ui {
namespace {

class UIAnimatableTest : public testing::UiFixture {};

TEST_F(UIAnimatableTest, ElementsStaggerByIndex) {
    std::vector<engine::SceneObject*> items;
    std::vector<UIAnimatable*> elements;
    for (int i = 0; i < 8; ++i) {
        items.push_back(engine::NewObject("item" + std::to_string(i)));
        elements.push_back(items.back()->AddComponent<UIAnimatable>());
    }
    // Each index waits 0.025 s longer than the one before, so element 7 starts 7 x 0.025 = 0.175 s
    // after element 0.
    for (int i = 0; i < 8; ++i) elements[i]->Open(i, 0.f);
    // Frame by frame, record when each element first grows above 0.
    std::vector<int> firstFrame(8, -1);
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        for (int i = 0; i < 8; ++i)
            if (firstFrame[i] < 0 && items[i]->transform.scaleX > 0.f) firstFrame[i] = frame;
    }
    // 0.175 s is 10.5 frames at 1/60 s.
    EXPECT_NEAR((firstFrame[7] - firstFrame[0]) / 60.0, 0.175, 1.0 / 60.0);
    Seconds(0.2);
    for (auto* item : items) EXPECT_FLOAT_EQ(item->transform.scaleX, 1.f);

    // Closing backwards starts all at once.
    for (auto* e : elements) e->closePlayBackwards = true;
    for (int i = 0; i < 8; ++i) elements[i]->Close(i);
    Frames(2);
    // Comparing with element 0 needs no knowledge of the easing curve: any stagger would leave the
    // scales apart after two frames.
    for (auto* item : items) EXPECT_FLOAT_EQ(item->transform.scaleX, items[0]->transform.scaleX);
    EXPECT_LT(items[7]->transform.scaleX, 1.1f);
}

TEST_F(UIAnimatableTest, DelayedOpenKeepsScaleThenSnapsToZero) {
    engine::SceneObject* item = engine::NewObject("item");
    auto* element = item->AddComponent<UIAnimatable>();
    element->addOpenTimeDelay = true;
    item->transform.scaleX = 0.6f;
    element->Open(0, 0.5f);
    float lowest = 0.6f;
    int snapFrame = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        // The 0.5 s delay is 30 frames. Checking stops at frame 28, which leaves room for the snap
        // to land a frame early or late.
        if (frame < 29) {
            EXPECT_FLOAT_EQ(item->transform.scaleX, 0.6f);
        }
        if (item->transform.scaleX < lowest) {
            lowest = item->transform.scaleX;
            if (snapFrame < 0) snapFrame = frame;
        }
    }
    EXPECT_LT(lowest, 0.5f);  // snapped to 0, then one frame of growth
    EXPECT_NEAR(snapFrame, 30, 1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(item->transform.scaleX, 1.f);

    // A close before the delayed open ran cancels it.
    item->transform.scaleX = 0.3f;
    element->Open(0, 0.5f);
    element->Close(0);
    // Well past the 0.5 s delay, so an open that was still pending would have snapped the scale to
    // 0 and grown it to 1. The close leaves the scale where it was.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(item->transform.scaleX, 0.3f);
}

}  // namespace
}  // namespace ui
