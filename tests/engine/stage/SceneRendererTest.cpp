/*
 * Checks the draw list a renderer builds from a scene, and how renderer and audio run inside the
 * frame loop. The fixture registers one sprite and one main camera at 100 pixels per unit on a
 * 1080 x 1920 screen, so every expected position is worked out from the screen centre (540, 960),
 * with y pointing up. Tests build objects, call Draw() to render by hand, then find commands by
 * index or by the component that caused them. The last suite attaches both systems to the loop and
 * lets Frame() drive them instead.
 */
#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene2d/Camera.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/gui/RectMask2D.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/gui/Text.h"

namespace {

using engine::DrawKind;
using engine::Vec2;

class SceneRendererTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // 100 x 200 pixels at 100 pixels per unit gives a 1 x 2 unit quad, and the centred pivot
        // puts it evenly around the object's position.
        engine::SpriteCatalog::Main().Register("bottle", {100, 200, 100, {0.5f, 0.5f}, {}});
        auto* camObject = Root("camera");
        camObject->SetTag("MainCamera");
        camera_ = camObject->AddComponent<engine::Camera>();
        // The size is half the visible height: 2 x 9.6 = 19.2 units spread over 1920 pixels.
        camera_->orthographicSize = 9.6f;  // 100 pixels per unit on a 1920 tall screen
        // The camera test never calls Draw(), so this is the one render that comes before its
        // conversions.
        renderer_.Render();
    }
    void TearDown() override {
        // Main() is shared between tests, so everything registered has to go, including the "icon"
        // that one test adds itself.
        engine::SpriteCatalog::Main().Clear();
        UiFixture::TearDown();
    }
    // The result refers to the renderer's own list, not a copy, so read it before rendering again.
    const engine::DrawList& Draw() {
        renderer_.Render();
        return renderer_.LastDrawList();
    }
    engine::SceneRenderer renderer_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(SceneRendererTest, CameraConvertsBetweenWorldAndScreen) {
    // The camera's position maps to the screen centre, so x = 2 shifts every case: screen x = 540
    // + (world x - 2) * 100. World (0, 0) gives 540 - 200 = 340, and (7.4, 9.6) gives 540 + 540 =
    // 1080 and 960 + 960 = 1920, the top right corner.
    camera_->Owner()->transform.x = 2.f;
    const struct {
        Vec2 world, screen;
    } cases[] = {{{2, 0}, {540, 960}}, {{0, 0}, {340, 960}}, {{7.4f, 9.6f}, {1080, 1920}}, {{-3.4f, -9.6f}, {0, 0}}};
    for (const auto& c : cases) {
        // The two tolerances match: 1e-2 pixels is 1e-4 units at 100 pixels per unit.
        uitest::ExpectNear(camera_->WorldToScreen(c.world), c.screen, 1e-2f);
        uitest::ExpectNear(camera_->ScreenToWorld(c.screen), c.world, 1e-4f);
    }
    EXPECT_NEAR(camera_->Aspect(), 1080.f / 1920.f, 1e-6f);
    EXPECT_FLOAT_EQ(camera_->PixelsPerUnit(), 100.f);
}

TEST_F(SceneRendererTest, WorldDrawsBySortingOrderThenCanvasesByTheirOrder) {
    // The renderers are made in the order 5, -1, 2, so creation order alone could not give the
    // expected back, line, front.
    auto* front = Root("front")->AddComponent<engine::SpriteRenderer>();
    front->sprite = "bottle";
    front->sortingOrder = 5;
    front->color = {1, 0, 0, 0.5f};
    front->Properties().SetFloat("_FillAmount", 0.3f);
    auto* back = Root("back")->AddComponent<engine::SpriteRenderer>();
    back->sprite = "bottle";
    back->sortingOrder = -1;
    back->Owner()->transform.x = 1.f;
    auto* line = Root("stream")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, -2, 0}});
    line->sortingOrder = 2;

    // Again made in the wrong order on purpose of the check: 10 before 1. Both canvases must still
    // follow the world draws, even though front's sorting order 5 is above bottom's 1.
    auto* top = MakeCanvas("top", 10);
    auto* bottom = MakeCanvas("bottom", 1);
    engine::Image* hud = ImageAt(top->Owner(), "hud", {0, 0}, {100, 100});
    engine::Image* bg = ImageAt(bottom->Owner(), "bg", {0, 0}, {100, 100});

    const auto& list = Draw();
    // Must be an ASSERT, since the indexing below would run past a shorter list.
    ASSERT_EQ(list.Size(), 5u);
    EXPECT_EQ(list[0].source, back);
    EXPECT_EQ(list[1].source, line);
    EXPECT_EQ(list[2].source, front);
    EXPECT_EQ(list[3].source, bg);
    EXPECT_EQ(list[4].source, hud);
    // The sprite's 1 x 2 unit quad around the origin, in pixels.
    uitest::ExpectNear(list[2].quad[0], {490, 860});
    // Corner 2 lies diagonally opposite corner 0: half of 1 x 2 units is 50 x 100 pixels, so the
    // corners are (540 - 50, 960 - 100) and (540 + 50, 960 + 100).
    uitest::ExpectNear(list[2].quad[2], {590, 1060});
    EXPECT_FLOAT_EQ(list[2].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list[2].properties.GetFloat("_FillAmount"), 0.3f);
    ASSERT_EQ(list[1].points.size(), 2u);
    // Line points are converted to pixels as well: two units below the centre is 960 - 200 = 760.
    uitest::ExpectNear(list[1].points[1], {540, 760});
    // No width is set above, so this also pins the default width.
    EXPECT_FLOAT_EQ(list[1].width, 10.f);  // 0.1 units
}

TEST_F(SceneRendererTest, CanvasGroupsMultiplyAlphaAndMasksClip) {
    auto* canvas = MakeCanvas("c");
    // A 200 x 200 box centred on the screen, covering x 440 to 640 and y 860 to 1060. It carries
    // both the outer alpha group and the mask, so everything below it inherits both.
    auto* panel = Element(canvas->Owner(), "panel", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {200, 200});
    panel->Owner()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    panel->Owner()->AddComponent<engine::RectMask2D>();
    // Anchors from 0 to 1 with no extra size stretch this over the whole panel, so its children
    // are laid out in the same rectangle as the mask.
    auto* inner = Element(panel->Owner(), "inner", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    inner->Owner()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    // As wide as the mask but shifted by 50, so it sticks out on one side and must be kept and
    // clipped rather than culled.
    engine::Image* visible = ImageAt(inner->Owner(), "visible", {50, 0}, {200, 20});
    visible->color.a = 0.8f;
    engine::Image* outside = ImageAt(inner->Owner(), "outside", {500, 0}, {20, 20});
    auto* free = Element(inner->Owner(), "free", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    auto* g = free->Owner()->AddComponent<engine::CanvasGroup>();
    g->alpha = 1.f;
    // Restarts the alpha product at this group; without it the image below would get 1 x 0.5 x 0.5
    // = 0.25.
    g->ignoreParentGroups = true;
    engine::Image* restarted = ImageAt(free->Owner(), "restarted", {}, {10, 10});
    auto* label = Element(inner->Owner(), "label", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -50}, {180, 40})
                      ->Owner()->AddComponent<engine::Text>();
    label->text = "ab cd";
    label->fontSize = 20;  // 10 per character, 24 per line

    const auto& list = Draw();
    EXPECT_TRUE(list.From(outside).empty()) << "culled by the mask";
    const auto v = list.From(visible);
    ASSERT_EQ(v.size(), 1u);
    // The image's own alpha times both groups: 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(v[0]->color.a, 0.8f * 0.25f, 1e-6f);
    ASSERT_TRUE(v[0]->clipped);
    // The clip is the mask's rectangle, not its overlap with the image: it starts at 540 - 100 =
    // 440 and is 200 wide.
    EXPECT_FLOAT_EQ(v[0]->clip.x, 440.f);
    EXPECT_FLOAT_EQ(v[0]->clip.width, 200.f);
    EXPECT_FLOAT_EQ(list.From(restarted)[0]->color.a, 1.f);
    const auto t = list.From(label);
    // One command for the whole label. Five characters take 50 of the 180 available, so there is a
    // single line; the box is centred on (540, 910), which puts its left edge at 450 and its top
    // at 930.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->kind, DrawKind::Text);
    ASSERT_EQ(t[0]->lines.size(), 1u);
    uitest::ExpectNear(t[0]->lines[0].origin, {450, 930 - 24});  // top of the box less one line
}

TEST_F(SceneRendererTest, TextWrapsTruncatesAndAligns) {
    // One box and the lines it should produce. At width 55, "aa bb" (50) fits and the next line
    // starts at 6; at width 45 it does not, so each word gets a line. A height of 50 holds two
    // lines (48), and later words are dropped.
    struct Case {
        const char* name;
        std::string text;
        float width, height;
        engine::HorizontalWrap wrap;
        // Offset in bytes at which each line begins. Width is counted in code points instead: the
        // two accented letters take 20 units but four bytes, so after the space "ab" starts at 5.
        // An empty line has an entry too.
        std::vector<int> starts;
    };
    // 10 units per character at size 20, 24 per line.
    const std::vector<Case> cases = {
        {"fits", "hello", 100, 100, engine::HorizontalWrap::Wrap, {0}},
        {"wraps at spaces", "aa bb cc dd", 55, 200, engine::HorizontalWrap::Wrap, {0, 6}},
        {"one word per line", "aa bb cc dd", 45, 200, engine::HorizontalWrap::Wrap, {0, 3, 6, 9}},
        {"explicit breaks", "a\n\nb", 100, 200, engine::HorizontalWrap::Wrap, {0, 2, 3}},
        {"cuts a long word", "abcdefghij", 40, 200, engine::HorizontalWrap::Wrap, {0, 4, 8}},
        {"truncates to the height", "aa bb cc dd", 25, 50, engine::HorizontalWrap::Wrap, {0, 3}},
        {"overflow keeps one line", "aa bb cc dd", 25, 50, engine::HorizontalWrap::Overflow, {0}},
        {"utf-8 counts code points", "\xc3\xa9\xc3\xa9 ab", 25, 100, engine::HorizontalWrap::Wrap, {0, 5}},
    };
    auto* canvas = MakeCanvas("c");
    for (const Case& c : cases) {
        auto* rt = Element(canvas->Owner(), c.name, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {c.width, c.height});
        auto* text = rt->Owner()->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->text = c.text;
        text->horizontalOverflow = c.wrap;
        EXPECT_EQ(text->LineStarts(), c.starts) << c.name;
    }
    auto* rt = Element(canvas->Owner(), "aligned", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100});
    auto* text = rt->Owner()->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->text = "abc";
    text->alignment = engine::TextAnchor::LowerRight;
    text->font = "latin";
    text->fontByLanguage["ja"] = "cjk";
    // The language is static and applies to every Text. It is put back right after drawing and
    // before the ASSERT, which could leave the test early and let "ja" leak into later tests.
    engine::Text::SetLanguage("ja");
    const auto cmd = Draw().From(text);
    engine::Text::SetLanguage("");
    ASSERT_EQ(cmd.size(), 1u);
    EXPECT_EQ(cmd[0]->font, "cjk");
    // The box spans 490 to 590 and 910 to 1010. Three characters are 30 wide, so right alignment
    // starts them at 560, and the lowest line sits on the bottom edge.
    uitest::ExpectNear(cmd[0]->lines[0].origin, {590 - 30, 910});
}

TEST_F(SceneRendererTest, ImageNativeSizeAndFill) {
    engine::SpriteCatalog::Main().Register("icon", {64, 32, 200, {0.5f, 0.5f}, {}});
    auto* canvas = MakeCanvas("c");
    auto* rt = Element(canvas->Owner(), "img", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    auto* img = rt->Owner()->AddComponent<engine::Image>();
    img->sprite = "icon";
    // The rectangle starts out stretched over the canvas, where its size would follow the parent.
    // Taking the native size therefore also has to bring the anchors together, as checked below.
    img->SetNativeSize();
    uitest::ExpectNear(rt->Size(), {32, 16});  // 200 pixels per unit draws at half size
    EXPECT_EQ(rt->anchorMax, rt->anchorMin);
    img->type = engine::ImageType::Filled;
    img->fillMethod = engine::FillMethod::Radial360;
    // Values above 1 are clamped when set; 0.25 is in range and reaches the draw command
    // unchanged.
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->FillAmount(), 1.f);
    img->SetFillAmount(0.25f);
    img->Properties().SetVector("_Wave", {1, 0.1f, -1, 0});
    const auto cmd = Draw().From(img);
    ASSERT_EQ(cmd.size(), 1u);
    EXPECT_FLOAT_EQ(cmd[0]->fillAmount, 0.25f);
    EXPECT_EQ(cmd[0]->properties.GetVector("_Wave"), (engine::Vec4{1, 0.1f, -1, 0}));
}

}  // namespace

namespace {

class FrameWiringTest : public uitest::UiFixture {};

TEST_F(FrameWiringTest, RendererAndAudioRunInTheFrameLoop) {
    engine::SceneRenderer renderer;
    // Each Attach returns the id needed to take the handler off again. The renderer and the audio
    // system are locals, so both handlers are removed at the end, before they are destroyed.
    const int drawId = renderer.Attach(engine_->Loop());
    engine::AudioSystem audio;
    audio.Headless()->RegisterClip("tap", 0.1f);
    const int audioId = audio.Attach(engine_->Loop());
    auto* canvas = MakeCanvas("c");
    engine::Image* img = ImageAt(canvas->Owner(), "img", {}, {10, 10});
    engine::AudioSource& s = audio.Acquire();
    s.clip = "tap";
    ASSERT_TRUE(s.Play());
    // Three frames bring the clip to 0.05 s, which is 1/60 s per frame. Four more make 7/60, about
    // 0.117 s, past the end of the 0.1 s clip.
    Frame(3);
    EXPECT_EQ(renderer.LastDrawList().From(img).size(), 1u);
    EXPECT_NEAR(s.Time(), 0.05f, 1e-4f);
    Frame(4);
    EXPECT_FALSE(s.IsPlaying());
    img->Owner()->SetActive(false);
    // The draw list only changes when a frame renders, so one more frame is needed before the
    // hidden image disappears from it.
    Frame();
    EXPECT_TRUE(renderer.LastDrawList().From(img).empty());
    EXPECT_TRUE(engine_->Loop().RemovePhaseHandler(drawId));
    EXPECT_TRUE(engine_->Loop().RemovePhaseHandler(audioId));
}

}  // namespace
