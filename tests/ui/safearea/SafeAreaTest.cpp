// The free screen rectangle and the handlers that fit UI to it: the banner's
// share, turns of the device, the anchor fits, the offsets and the stretches.

#include <gtest/gtest.h>

#include "engine/core/HeadlessBackend.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Canvas.h"
#include "framework/runtime/Log.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "framework/runtime/LogCapture.h"
#include "ui/UiTestSupport.h"
#include "ui/safearea/NotchHandler.h"
#include "ui/safearea/SafeAreaBehaviour.h"
#include "ui/safearea/SafeAreaHandler.h"
#include "ui/safearea/SafeAreaHandler_Expand.h"
#include "ui/safearea/SafeAreaSystem.h"
#include "ui/safearea/SafeaAreaBehaviour_Simple.h"
#include "ui/safearea/SimpleSafeArea.h"
#include "ui/safearea/StretchToFillUnsafeArea.h"

namespace ui {
namespace {

// Counts lines, not occurrences: a line holding the text twice adds one. A message written to both
// the console and the crash log adds two, so an expected 1 also means that it went to only one of
// them.
int Mentions(const framework::testing::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto* lines : {&log.console, &log.crash})
        for (const auto& line : *lines) n += line.find(text) != std::string::npos;
    return n;
}

class SafeAreaTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        banner = Assets().Create<monetization::ZR_BannerAdsHandler>("Banner");
        // Two pixels for each dp, so banner heights given in dp double when they reach the safe
        // area.
        banner->density = 2.f;
        safe = Assets().Create<SafeAreaSystem>("SafeArea");
        // The banner is connected before a test calls Initialize, and the counter below records
        // each announced change, including the one made by Initialize itself.
        safe->SetBannerSource(banner);
        safe->onSafeAreaChanged += [this] { ++changes; };
    }
    static engine::HeadlessBackend& Headless() { return *engine::Engine::Current().Headless(); }
    // The banner handler as the safe area meets it: a banner `dp` tall comes
    // on screen, or goes.
    void ShowBanner(float dp) {
        // The height is set first, because the visibility change is what makes the safe area take
        // it into account.
        banner->adaptiveHeightDp = dp;
        banner->OnBannerVisibilityChanged(true);
    }
    void HideBanner() { banner->OnBannerVisibilityChanged(false); }

    // A root canvas at the screen's pixel size with one child rectangle.
    engine::RectTransform* Rect(engine::SceneObject*& root) {
        root = engine::NewObject("Canvas");
        root->SetActive(false);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        // Laid out by hand while the root is still inactive, so the canvas has its size before a
        // child is measured against it.
        canvas->UpdateLayout();
        engine::SceneObject* child = root->CreateChild("Content");
        auto* rect = child->AddComponent<engine::RectTransform>();
        // Anchors of 0.1 and 0.9 match none of the fits expected in these tests, so a rectangle
        // that was left alone or restored can be recognised.
        rect->Set({0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
        // The child stays off so that a test can add and configure its handler first and then
        // switch it on. Each call builds a new canvas and overwrites the caller's root.
        child->SetActive(false);
        root->SetActive(true);
        return rect;
    }

    monetization::ZR_BannerAdsHandler* banner = nullptr;
    SafeAreaSystem* safe = nullptr;
    int changes = 0;
};

TEST_F(SafeAreaTest, BannerShowLiftsTheBottomAndHideGivesItBack) {
    // On a screen 1920 high this leaves 60 free at the bottom and 90 at the top, since 60 + 1770 =
    // 1830.
    Headless().SetSafeArea({0.f, 60.f, 1080.f, 1770.f});
    safe->Initialize();
    EXPECT_TRUE(safe->Initialized());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(safe->safeArea, (engine::ScreenRect{0.f, 60.f, 1080.f, 1770.f}));

    framework::testing::LogCapture log;
    ShowBanner(50.f);  // 50 dp at density 2: 100 pixels
    EXPECT_EQ(changes, 2);
    // The bottom rises from 60 to 160 and the height falls from 1770 to 1670, so the top edge
    // stays at 1830.
    EXPECT_EQ(safe->safeArea, (engine::ScreenRect{0.f, 160.f, 1080.f, 1670.f}));
    EXPECT_EQ(Mentions(log, SafeAreaSystem::BANNER_MESSAGE), 1);

    HideBanner();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(safe->safeArea, (engine::ScreenRect{0.f, 60.f, 1080.f, 1770.f}));
}

TEST_F(SafeAreaTest, TurnIsSeenOnTheSlowPassAndKeepsTheBannersShare) {
    safe->Initialize();
    // One change from Initialize and one from the first poll make 2. The next 20 frames add none,
    // because nothing has turned.
    Frames(10);  // the first poll always counts as a turn
    EXPECT_EQ(changes, 2);
    Frames(20);
    EXPECT_EQ(changes, 2);

    ShowBanner(50.f);
    Headless().SetScreenSize(1920, 1080);
    Headless().SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    Frames(10);
    // The banner makes the third change and the turn the fourth. The 100 banner pixels are taken
    // from the new height: 1080 - 100 = 980.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(safe->safeArea, (engine::ScreenRect{0.f, 100.f, 1920.f, 980.f}));

    // A second start replaces the poll rather than adding one.
    safe->Reset();
    safe->Initialize();
    // Taken after Initialize, so its own change is not in the difference. The one change allowed
    // is the first poll's; a leftover second poll could show up as another.
    const int before = changes;
    Frames(30);
    EXPECT_EQ(changes, before + 1);
}

TEST_F(SafeAreaTest, AnchorFitsFollowTheSafeArea) {
    struct Case { const char* name; engine::ScreenRect area; engine::Vec2 min, max; };
    // Anchors are the edges divided by the screen size. A left inset of 54 on 1080 gives 0.05; for
    // the notch, 96 on 1920 gives 0.05 and 96 + 1728 = 1824 gives 0.95.
    const Case cases[] = {
        {"no insets", {0.f, 0.f, 1080.f, 1920.f}, {0.f, 0.f}, {1.f, 1.f}},
        {"left inset", {54.f, 0.f, 1026.f, 1920.f}, {0.05f, 0.f}, {1.f, 1.f}},
        {"notch and home bar", {0.f, 96.f, 1080.f, 1728.f}, {0.f, 0.05f}, {1.f, 0.95f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().SetSafeArea(c.area);
        safe->Initialize();
        engine::SceneObject* root = nullptr;
        engine::RectTransform* a = Rect(root);
        a->Owner()->AddComponent<SafeAreaBehaviour>()->safeAreaSystem = safe;
        engine::RectTransform* b = Rect(root);
        b->Owner()->AddComponent<SafeaAreaBehaviour_Simple>();
        engine::RectTransform* n = Rect(root);
        n->Owner()->AddComponent<NotchHandler>();
        for (auto* r : {a, b, n}) r->Owner()->SetActive(true);
        Frames(1);
        for (auto* r : {a, b, n}) {
            EXPECT_NEAR(r->anchorMin.x, c.min.x, 1e-5f);
            EXPECT_NEAR(r->anchorMin.y, c.min.y, 1e-5f);
            EXPECT_NEAR(r->anchorMax.x, c.max.x, 1e-5f);
            EXPECT_NEAR(r->anchorMax.y, c.max.y, 1e-5f);
        }
        // Only the service-driven fit follows a banner.
        ShowBanner(48.f);  // 96 pixels
        // 96 of 1920 pixels is another 0.05 on top of the case's own bottom anchor.
        EXPECT_NEAR(a->anchorMin.y, c.min.y + 0.05f, 1e-5f);
        EXPECT_NEAR(b->anchorMin.y, c.min.y, 1e-5f);
        // The safe area system is shared by all the cases, so a banner left on would shift the
        // next one.
        HideBanner();
    }
}

TEST_F(SafeAreaTest, PortraitHandlerFitsOnlyVerticallyAndRestoresElsewhere) {
    Headless().SetSafeArea({54.f, 96.f, 1026.f, 1728.f});
    engine::SceneObject* root = nullptr;
    engine::RectTransform* r = Rect(root);
    auto* handler = r->Owner()->AddComponent<SafeAreaHandler>();
    r->Owner()->SetActive(true);
    // The left inset of 54 would give 0.05 here. The untouched 0.1 shows that the width is not
    // fitted.
    EXPECT_FLOAT_EQ(r->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(r->anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(r->anchorMax.y, 0.95f);
    Headless().SetOrientation(engine::ScreenOrientation::LandscapeRight);
    handler->Apply();
    // In landscape the original anchors come back, so the handler must have kept them from before
    // its first fit.
    EXPECT_FLOAT_EQ(r->anchorMin.y, 0.1f);
    EXPECT_FLOAT_EQ(r->anchorMax.y, 0.9f);
}

TEST_F(SafeAreaTest, ExpandAndStretchGrowByTheInsetOnlyWhenThereIsOne) {
    struct Case { const char* name; engine::ScreenRect area; float expand, top, bottom; };
    // In the second row the insets are 60 below and 90 above, and the expanding handler takes the
    // bottom one. In the third row there is none below, so it takes the 90 from the top. The extra
    // 5 is added only when an inset exists: the first row stays at 200.
    const Case cases[] = {
        {"no insets", {0.f, 0.f, 1080.f, 1920.f}, 200.f, 200.f, 200.f},
        {"bottom inset", {0.f, 60.f, 1080.f, 1770.f}, 200.f + 60.f + 5.f, 200.f + 90.f, 200.f + 60.f},
        {"top inset only", {0.f, 0.f, 1080.f, 1830.f}, 200.f + 90.f + 5.f, 200.f + 90.f, 200.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().SetSafeArea(c.area);
        engine::SceneObject* root = nullptr;
        engine::RectTransform* e = Rect(root);
        e->Set({0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 200.f});
        e->Owner()->AddComponent<SafeAreaHandler_Expand>()->sizeOffset = 5.f;
        engine::RectTransform* top = Rect(root);
        // A strip 200 high, centred 100 below the top of the canvas, so its lower edge lies at
        // -200. The bottom strip further down mirrors it, with its upper edge at 200.
        top->Set({0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -100.f}, {0.f, 200.f});
        auto* st = top->Owner()->AddComponent<StretchToFillUnsafeArea>();
        st->screenPosition = StretchToFillUnsafeArea::ScreenPosition::Top;
        st->parentCanvas = root->GetComponent<engine::Canvas>()->GetRectTransform();
        engine::RectTransform* bottom = Rect(root);
        bottom->Set({0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.5f}, {0.f, 100.f}, {0.f, 200.f});
        auto* sb = bottom->Owner()->AddComponent<StretchToFillUnsafeArea>();
        sb->screenPosition = StretchToFillUnsafeArea::ScreenPosition::Bottom;
        sb->parentCanvas = root->GetComponent<engine::Canvas>()->GetRectTransform();
        for (auto* r : {e, top, bottom}) r->Owner()->SetActive(true);
        Frames(1);
        EXPECT_FLOAT_EQ(e->sizeDelta.y, c.expand);
        EXPECT_FLOAT_EQ(top->sizeDelta.y, c.top);
        EXPECT_FLOAT_EQ(bottom->sizeDelta.y, c.bottom);
        // The edge facing the safe area stays put.
        EXPECT_NEAR(top->GetRect().y + top->AnchoredPosition().y, -200.f, 1e-3f);
        // With a centre pivot the position has to move along with the size. For an inset of 60 the
        // height becomes 260, and the upper edge stays at 200 only if the centre drops from 100 to
        // 70.
        EXPECT_NEAR(bottom->GetRect().y + bottom->GetRect().height + bottom->AnchoredPosition().y, 200.f, 1e-3f);
    }
}

TEST_F(SafeAreaTest, SimpleSafeAreaMovesOffsetsInwardsOrReversedOutwards) {
    Headless().SetSafeArea({0.f, 60.f, 1080.f, 1770.f});
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "normal");
        engine::SceneObject* root = nullptr;
        engine::RectTransform* r = Rect(root);
        // Full stretch starts with both offsets at zero, so afterwards they show the inset alone.
        r->Stretch();
        r->Owner()->AddComponent<SimpleSafeArea>()->reversed = reversed;
        r->Owner()->SetActive(true);
        Frames(1);
        // Inwards means a negative upper offset and a positive lower one, -90 and 60 here;
        // reversing flips both signs.
        const float s = reversed ? -1.f : 1.f;
        EXPECT_FLOAT_EQ(r->OffsetMax().y, -90.f * s);
        EXPECT_FLOAT_EQ(r->OffsetMin().y, 60.f * s);
    }
}

TEST_F(SafeAreaTest, ZeroSizedCanvasLeavesTheRectangleAndWarnsOnce) {
    // Anchors are fractions of the screen size, and a size of zero leaves nothing to divide by, so
    // the fit has to be skipped.
    Headless().SetScreenSize(0, 0);
    safe->Initialize();
    framework::testing::LogCapture log;
    engine::SceneObject* root = nullptr;
    engine::RectTransform* r = Rect(root);
    auto* fit = r->Owner()->AddComponent<SafeAreaBehaviour>();
    fit->safeAreaSystem = safe;
    r->Owner()->SetActive(true);
    // A change of the safe area gives the fit another occasion to run, so the single warning
    // expected below also shows that it is not repeated.
    ShowBanner(50.f);
    EXPECT_FLOAT_EQ(r->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(r->anchorMax.y, 0.9f);
    EXPECT_EQ(Mentions(log, "safe-area fit is skipped"), 1);
}

}  // namespace
}  // namespace ui
