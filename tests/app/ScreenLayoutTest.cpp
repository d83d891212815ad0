// The built screens on windows of every shape, portrait and landscape: all
// of each screen is on the screen, no text or button is covered by something
// drawn after it, and the bottles, lifted and pouring, stay between the
// gameplay screen's bars.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/gui/Button.h"
#include "engine/render/TextMeasurer.h"
#include "engine/stage/SceneRenderer.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleRenderers.h"

namespace app {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {{"portrait 540x960", 540, 960},     {"tall phone 1080x2400", 1080, 2400},
                         {"tablet 1536x2048", 1536, 2048},   {"landscape 960x540", 960, 540},
                         {"wide landscape 2400x1080", 2400, 1080}};

// Canvas sorting orders of the screens the main scene builds.
constexpr int kGameplayCanvas = 10, kMenuCanvas = 20, kSettingsCanvas = 50, kLoadingCanvas = 100;

struct Box {
    float x0, y0, x1, y1;  // screen pixels, y up
    bool Overlaps(const Box& o, float margin = 1.f) const {
        return x0 + margin < o.x1 && o.x0 + margin < x1 && y0 + margin < o.y1 && o.y0 + margin < y1;
    }
};

// What a command covers: its quad's bounds, cut by its mask.
Box QuadBox(const engine::DrawCommand& c) {
    Box b{c.quad[0].x, c.quad[0].y, c.quad[0].x, c.quad[0].y};
    for (const engine::Vec2& p : c.quad)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    if (c.clipped)
        b = {std::max(b.x0, c.clip.x), std::max(b.y0, c.clip.y), std::min(b.x1, c.clip.x + c.clip.width),
             std::min(b.y1, c.clip.y + c.clip.height)};
    return b;
}

// Where a text command's glyphs go: one box per line.
std::vector<Box> LineBoxes(const engine::DrawCommand& c) {
    std::vector<Box> out;
    const auto& m = engine::TextMeasurer::Current();
    for (const engine::DrawTextLine& line : c.lines) {
        if (line.length <= 0) continue;
        const std::string_view text = std::string_view(c.text).substr(line.start, line.length);
        const float width = m.Width(c.font, c.fontSize, c.fontStyle, text);
        out.push_back({line.origin.x, line.origin.y, line.origin.x + width, line.origin.y + m.LineHeight(c.font, c.fontSize)});
    }
    return out;
}

std::string NameOf(const engine::DrawCommand& c) {
    const auto* o = dynamic_cast<const engine::Component*>(c.source);
    return o ? o->Owner()->Name() : std::string("?");
}

bool IsBelow(const engine::Object* source, const engine::SceneObject* ancestor) {
    const auto* c = dynamic_cast<const engine::Component*>(source);
    for (const engine::SceneObject* o = c ? c->Owner() : nullptr; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

class ScreenLayoutTest : public testing::GameFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        // Wider than the bold face's capitals, so a box here is never smaller than the drawn text.
        engine::TextMeasurer::Install(&wideMeasurer_);
        GameFixture::SetUp();
        E().Headless()->SetScreenSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::TextMeasurer::Install(nullptr);
    }
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) E().Loop().RunFrame();
    }

    // The canvas drawn at `order` in the last frame: every part of it on
    // the screen; every text and button clear of what is drawn over it.
    void ExpectWhole(int order, const char* screen) {
        SCOPED_TRACE(screen);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        const engine::DrawList& list = engine::SceneRenderer::Main().LastDrawList();
        std::vector<const engine::DrawCommand*> layer;
        for (const engine::DrawCommand& c : list)
            if (!c.world && c.order == order && c.color.a > 0.01f) layer.push_back(&c);
        ASSERT_FALSE(layer.empty()) << "nothing drawn";
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const engine::DrawCommand& c = *layer[i];
            std::vector<Box> boxes = c.kind == engine::DrawKind::Text ? LineBoxes(c) : std::vector<Box>{QuadBox(c)};
            for (const Box& b : boxes)
                EXPECT_TRUE(b.x0 >= -0.5f && b.y0 >= -0.5f && b.x1 <= w + 0.5f && b.y1 <= h + 0.5f)
                    << NameOf(c) << " reaches off the screen: (" << b.x0 << ", " << b.y0 << ") to (" << b.x1
                    << ", " << b.y1 << ")";
            const auto* part = dynamic_cast<const engine::Component*>(c.source);
            const bool button = part && part->Owner()->GetComponent<engine::Button>();
            if (c.kind != engine::DrawKind::Text && !button) continue;
            for (std::size_t j = i + 1; j < layer.size(); ++j) {
                const engine::DrawCommand& over = *layer[j];
                if (button && IsBelow(over.source, part->Owner())) continue;  // the button's own label and glyph
                const Box top = QuadBox(over);
                for (const Box& b : boxes)
                    EXPECT_FALSE(b.Overlaps(top)) << NameOf(c) << " is covered by " << NameOf(over);
            }
        }
    }

    // The bottles drawn in the last frame, between the top bar's lower edge
    // and the bottom bar's upper edge; the worst overstep so far, pixels.
    void TrackBottles(float& topOverstep, float& bottomOverstep) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        const auto* topBar = main->Find("UI/GameplayCanvas/Safe/TopBar")->GetComponent<engine::RectTransform>();
        const auto* bottomBar = main->Find("UI/GameplayCanvas/Safe/BottomBar")->GetComponent<engine::RectTransform>();
        const float barTop = topBar->WorldRect().y;
        const float barBottom = bottomBar->WorldRect().y + bottomBar->WorldRect().height;
        const auto* m = Board();
        for (int i = 0; i < m->ActiveBottles(); ++i) {
            const auto* outline = m->BottleControllers()[i]->GetComponent<gameplay::BottleRenderers>()->wiring.outline;
            for (const engine::DrawCommand* c : engine::SceneRenderer::Main().LastDrawList().From(outline)) {
                const Box b = QuadBox(*c);
                topOverstep = std::max(topOverstep, b.y1 - barTop);
                bottomOverstep = std::max(bottomOverstep, barBottom - b.y0);
            }
        }
    }

    // Plays `level` from the main menu with the solver's taps until it is
    // won, tracking the bottles every frame.
    void PlayTracked(int level, int rows) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(level);
        Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(level);
        Settle(2);
        ASSERT_TRUE(RunUntil([level] { return Screen() == "GameplayState" && PlayingLevel() == level; }, 600, true));
        EXPECT_EQ(Board()->Owner()->GetComponent<gameplay::BottleDisplay>()->RowsNumber(), rows);
        float top = -1e9f, bottom = -1e9f;
        const int poursBefore = player->PoursTapped();
        for (int i = 0; i < 60 * 120 && PlayingLevel() == level; ++i) {
            E().Loop().RunFrame();
            player->Tick();
            if (Screen() == "GameplayState" && Board()->ActiveBottles() > 0) TrackBottles(top, bottom);
        }
        EXPECT_GT(PlayingLevel(), level) << "not won";
        EXPECT_GE(player->PoursTapped() - poursBefore, 2);
        EXPECT_LE(top, 0.5f) << "a bottle reached into the top bar";
        EXPECT_LE(bottom, 0.5f) << "a bottle reached into the bottom bar";
    }

private:
    engine::FixedAdvanceMeasurer wideMeasurer_{0.75f, 1.25f};
};

TEST_P(ScreenLayoutTest, EveryScreenIsWholeAndNothingCoversATextOrAButton) {
    Settle(3);
    ExpectWhole(kLoadingCanvas, "loading");
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    Settle();
    ExpectWhole(kMenuCanvas, "main menu");

    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/SettingsButton"));
    Settle();
    ASSERT_TRUE(System()->IsFocusedStatePopup());
    ExpectWhole(kSettingsCanvas, "settings");

    ASSERT_TRUE(player->TapButton("UI/SettingsCanvas/Panel/CloseButton"));
    Settle();
    ASSERT_FALSE(System()->IsFocusedStatePopup());
    player->pourBudget = 0;  // the play button only
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState"; }, 600, true));
    Settle();
    ExpectWhole(kGameplayCanvas, "gameplay");
}

// Level 1 lays out one row, level 20 two; the solver's pours tilt every
// source to its last layer, into the top row too.
TEST_P(ScreenLayoutTest, LiftedAndPouringBottlesStayBetweenTheBars) {
    for (const auto& [level, rows] : {std::pair{1, 1}, std::pair{20, 2}}) {
        PlayTracked(level, rows);
        NewProcess();
        E().Headless()->SetScreenSize(GetParam().width, GetParam().height);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace app
