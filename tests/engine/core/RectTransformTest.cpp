/*
 * Checks resolved rectangles against values worked out by hand for a 1080x1920 canvas, in pixels
 * with y pointing up from the bottom left. Elements are made from anchors, pivot, position and
 * size, and the results are read back as world rects, offsets or anchored positions. Later tests
 * change the screen size, the canvas scaling and the layout groups, and call UpdateLayout before
 * they read.
 */
#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutGroup.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

class RectTransformTest : public uitest::UiFixture {};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// The anchors pick a part of the parent, the size is added to that part's size, and the pivot is
// placed at the anchor plus the position. "pointed centre": anchor (540, 960) plus (10, 20) is
// (550, 980); taking off half of 100x50 gives (500, 955).
TEST_F(RectTransformTest, ResolvesAnchorsPivotOffsetsAndNestedParents) {
    struct Case {
        const char* name;
        // Rows refer to each other by index, and the checks after the loop use rows 3 and 4, so
        // new rows belong at the end.
        int parent;  // index of an earlier case, -1 for the canvas
        Vec2 amin, amax, pivot, pos, size;
        bool useOffsets;
        Vec2 offMin, offMax;
        Rect world;  // screen pixels, x/y bottom-left
    };
    // On a stretched axis the size is a difference from the anchored part: the bottom bar is 1080
    // - 100 = 980 wide, centred, so it starts at 50. In "nested in nested" the parent spans x 480
    // to 580 and the anchors take its left half, 480 to 530; an offset of 2 on the left leaves 48.
    const std::vector<Case> cases = {
        {"pointed centre", -1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, false, {}, {}, {500, 955, 100, 50}},
        {"pointed top-left", -1, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, false, {}, {}, {20, 1790, 200, 100}},
        {"stretched with offsets", -1, {0, 0}, {1, 1}, {.5f, .5f}, {}, {}, true, {10, 20}, {-30, -40}, {10, 20, 1040, 1860}},
        {"stretched bottom bar", -1, {0, 0}, {1, 0}, {.5f, 0}, {0, 50}, {-100, 200}, false, {}, {}, {50, 50, 980, 200}},
        {"pivot at top-right", -1, {.5f, .5f}, {.5f, .5f}, {1, 1}, {}, {100, 100}, false, {}, {}, {440, 860, 100, 100}},
        {"nested top-centre", 2, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -10}, {100, 40}, false, {}, {}, {480, 1830, 100, 40}},
        {"nested stretch inset", 2, {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}, false, {}, {}, {15, 25, 1030, 1850}},
        {"nested in nested", 5, {0, 0}, {.5f, 1}, {.5f, .5f}, {}, {}, true, {2, 2}, {0, -2}, {482, 1832, 48, 36}},
        {"stretched with offsets, pivot top-right", -1, {0, 0}, {1, 1}, {1, 1}, {}, {}, true, {10, 20}, {-30, -40},
         {10, 20, 1040, 1860}},
        {"pointed with offsets, pivot off the centre", -1, {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {}, {}, true,
         {-100, -50}, {200, 150}, {440, 910, 300, 200}},
    };
    auto* canvas = MakeCanvas("canvas");
    std::vector<RectTransform*> made;
    for (const Case& c : cases) {
        engine::SceneObject* parent = c.parent < 0 ? canvas->Owner() : made[static_cast<std::size_t>(c.parent)]->Owner();
        RectTransform* rt = Element(parent, c.name, c.amin, c.amax, c.pivot, c.pos, c.size);
        if (c.useOffsets) {
            rt->SetOffsetMin(c.offMin);
            rt->SetOffsetMax(c.offMax);
            // Read only after both offsets are set, so a setter that moved the opposite edge would
            // show here. The rows with a pivot off the centre are the ones that would reveal it.
            uitest::ExpectNear(rt->OffsetMin(), c.offMin, 1e-3f, c.name);
            uitest::ExpectNear(rt->OffsetMax(), c.offMax, 1e-3f, c.name);
        }
        made.push_back(rt);
        ExpectRect(rt->WorldRect(), c.world, c.name);
    }
    // Offsets and anchored position / size describe the same thing.
    RectTransform* bar = made[3];
    // Offsets are measured from the anchors to the corners: the bar's right edge is 1030, 50 short
    // of 1080, and its top is 250 above an anchor at 0.
    uitest::ExpectNear(bar->OffsetMin(), {50, 50});
    uitest::ExpectNear(bar->OffsetMax(), {-50, 250});
    RectTransform* topRight = made[4];
    uitest::ExpectNear(topRight->OffsetMin(), {-100, -100}, 1e-3f, "pivot at top-right: the box lies below-left");
    uitest::ExpectNear(topRight->OffsetMax(), {0, 0}, 1e-3f, "pivot at top-right: the box lies below-left");
}

// Setting the size on one axis keeps the anchors and the pivot's place, so
// the box grows away from its pivot.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsGrowsAwayFromThePivot) {
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, size;
        int axis;
        float newSize;
        Rect world;
    };
    // In the second row the pivot sits at (540, 960), the box's top right corner, so a height of
    // 200 reaches down to 760 while the top edge stays put.
    const std::vector<Case> cases = {
        {"pointed, pivot bottom-left, width", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, 0, 300, {540, 960, 300, 50}},
        {"pointed, pivot top-right, height", {.5f, .5f}, {.5f, .5f}, {1, 1}, {100, 50}, 1, 200, {440, 760, 100, 200}},
        {"stretched, pivot bottom-right, height", {0, 0}, {1, 1}, {1, 0}, {0, 0}, 1, 1000, {0, 0, 1080, 1000}},
        {"stretched, pivot top-left, width", {0, 0}, {1, 1}, {0, 1}, {0, 0}, 0, 500, {0, 0, 500, 1920}},
    };
    auto* canvas = MakeCanvas("canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Element(canvas->Owner(), c.name, c.amin, c.amax, c.pivot, {}, c.size);
        // Takes the final length, not a difference: a width of 500 on a stretched 1080 parent
        // means a size delta of -580.
        rt->SetSizeWithCurrentAnchors(c.axis, c.newSize);
        EXPECT_NEAR(c.axis == 0 ? rt->Size().x : rt->Size().y, c.newSize, 1e-3f);
        uitest::ExpectNear(rt->AnchoredPosition(), {0, 0}, 1e-3f, "the pivot stays where it was");
        ExpectRect(rt->WorldRect(), c.world, c.name);
    }
}

// The reference is 1080x1920 and the canvas size is the screen divided by the scale. Match 0 uses
// the width ratio, match 1 the height ratio, and 0.5 their geometric mean: 1080x2160 has ratios 1
// and 1.125, so the scale is 1, 1.125 or sqrt(1.125). Expand takes the smaller ratio: for 768x1024
// that is 1024/1920, which gives 1440x1920 units.
TEST_F(RectTransformTest, CanvasScalesToReferenceResolution) {
    using Mode = engine::Canvas::ScreenMatchMode;
    struct Case {
        int w, h;
        float match;
        float scale;
        Vec2 size;
        Mode mode = Mode::MatchWidthOrHeight;
    };
    const std::vector<Case> cases = {
        {1080, 1920, 0.f, 1.f, {1080, 1920}},
        {540, 960, 0.f, 0.5f, {1080, 1920}},
        {1080, 2160, 0.f, 1.f, {1080, 2160}},
        {1080, 2160, 1.f, 1.125f, {960, 1920}},
        {1080, 2160, 0.5f, std::sqrt(1.125f), {1080 / std::sqrt(1.125f), 2160 / std::sqrt(1.125f)}},
        // Expand: the limiting side decides, so the whole reference fits on
        // tall, short and landscape screens alike (the match is ignored).
        {1080, 2160, 0.5f, 1.f, {1080, 2160}, Mode::Expand},
        {768, 1024, 0.5f, 1024.f / 1920.f, {1440, 1920}, Mode::Expand},
        {960, 540, 0.5f, 540.f / 1920.f, {960 * 1920.f / 540.f, 1920}, Mode::Expand},
        {2160, 1920, 0.f, 1.f, {2160, 1920}, Mode::Expand},
    };
    // One canvas serves all rows, so each row must set the screen size, the match and the mode, or
    // it would inherit them from the row before.
    auto* canvas = MakeCanvas("canvas");
    for (const Case& c : cases) {
        engine_->Headless()->SetScreenSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        canvas->screenMatchMode = c.mode;
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match << (c.mode == Mode::Expand ? " expand" : "");
        uitest::ExpectNear(canvas->Size(), c.size, 1e-2f);
        const auto px = canvas->PixelRect();
        EXPECT_EQ(px.width, static_cast<float>(c.w));
        EXPECT_EQ(px.height, static_cast<float>(c.h));
        // The size above is in canvas units; the world rect has the scale applied and so must
        // equal the screen in pixels.
        ExpectRect(canvas->GetRectTransform()->WorldRect(), {0, 0, float(c.w), float(c.h)}, "canvas covers the screen");
    }
}

TEST_F(RectTransformTest, ElementsStayOnTheirAnchorsWhenTheScreenChangesAndTransformWritesAreKept) {
    auto* canvas = MakeCanvas("canvas");
    RectTransform* top = Element(canvas->Owner(), "top", {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -100}, {200, 50});
    engine_->Headless()->SetScreenSize(1080, 2400);
    canvas->UpdateLayout();
    // The top anchor moves up to 2400; 100 below it is 2300, and the pivot is the box's top edge,
    // so its bottom is at 2250.
    ExpectRect(top->WorldRect(), {440, 2250, 200, 50}, "still 100 below the top");
    uitest::ExpectNear(top->AnchoredPosition(), {0, -100});
    // Hiding by local position, as views do, is a Transform write.
    top->Owner()->transform.x = 10000.f;
    top->Owner()->transform.y = 10000.f;
    canvas->UpdateLayout();
    // A layout pass must not recompute the position from the anchors here, or a hidden view would
    // jump back into sight.
    EXPECT_FLOAT_EQ(top->Owner()->transform.x, 10000.f);
    top->SetLocalPosition({0, 0, 0});
    // Local position counts from the parent's pivot, here the canvas centre at height 1200, while
    // the anchor is at 2400, hence -1200.
    uitest::ExpectNear(top->AnchoredPosition(), {0, -1200});
}

// The group is 400x100 with 10 of padding at the sides and 5 above and below, which leaves 380x90.
// Centred, three kids of 50 and two gaps of 10 take 170, so the first starts at 10 + (380 - 170) /
// 2 = 115. Expanded, each slot is (380 - 20) / 3 = 120 wide; a kid that keeps its 50 and is right
// aligned starts at 10 + 120 - 50 = 80.
TEST_F(RectTransformTest, LayoutGroupsPlaceChildren) {
    struct Case {
        const char* name;
        bool horizontal, control, expand;
        engine::TextAnchor align;
        std::vector<Rect> expected;  // child rects relative to the group's top-left, y down
    };
    const std::vector<Case> cases = {
        {"row centred, fixed sizes", true, false, false, engine::TextAnchor::MiddleCenter,
         {{115, 40, 50, 20}, {175, 40, 50, 20}, {235, 40, 50, 20}}},
        {"row controlled and expanded", true, true, true, engine::TextAnchor::UpperLeft,
         {{10, 5, 120, 90}, {140, 5, 120, 90}, {270, 5, 120, 90}}},
        {"row expanded, sizes kept, right aligned", true, false, true, engine::TextAnchor::LowerRight,
         {{80, 75, 50, 20}, {210, 75, 50, 20}, {340, 75, 50, 20}}},
        {"column from the top", false, false, false, engine::TextAnchor::UpperLeft,
         {{10, 5, 50, 20}, {10, 35, 50, 20}, {10, 65, 50, 20}}},
    };
    for (const Case& c : cases) {
        auto* canvas = MakeCanvas(c.name);
        RectTransform* group = Element(canvas->Owner(), "group", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 100});
        // The cast gives both branches one common type; pointers to the two different group
        // classes would not mix in a conditional.
        engine::LayoutGroup* g = c.horizontal
                                     ? static_cast<engine::LayoutGroup*>(group->Owner()->AddComponent<engine::HorizontalLayoutGroup>())
                                     : group->Owner()->AddComponent<engine::VerticalLayoutGroup>();
        g->padding = {10, 10, 5, 5};
        g->spacing = 10;
        g->childAlignment = c.align;
        g->childControlWidth = g->childControlHeight = c.control;
        g->childForceExpandWidth = g->childForceExpandHeight = c.expand;
        std::vector<RectTransform*> kids;
        for (int i = 0; i < 3; ++i)
            kids.push_back(Element(group->Owner(), "kid", {0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}));
        for (auto* k : kids) {  // stretched children are 400x100 until laid out: give them 50x20
            k->anchorMin = k->anchorMax = {.5f, .5f};
            k->sizeDelta = {50, 20};
        }
        // If the group counted this fourth child, the kids' slots would shift too, so their rects
        // check the flag as well as its own position does.
        auto* ignored = Element(group->Owner(), "ignored", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {7, 7}, {5, 5});
        ignored->Owner()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
        canvas->UpdateLayout();
        // The group is centred on (540, 960), so its left edge is half of 400 away and its top
        // half of 100.
        const float left = 540 - 200, top = 960 + 50;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const Rect w = kids[i]->WorldRect();
            // Turns y around by measuring from the group's top down to the kid's top edge: for the
            // centred row that is 1010 - (950 + 20) = 40.
            const Rect rel{w.x - left, top - (w.y + w.height), w.width, w.height};
            ExpectRect(rel, c.expected[i], c.name);
        }
        uitest::ExpectNear(ignored->AnchoredPosition(), {7, 7}, 1e-3f, "ignored child untouched");
        // Each case makes a canvas of its own, so the finished one is switched off before the next
        // is built.
        canvas->Owner()->SetActive(false);
    }
}

}  // namespace
