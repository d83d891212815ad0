// The retained picture against the frame painted command by command, on the
// renderer the game itself opens: the main menu, the settings popup and a
// level mid-pour must come out the same pixel for pixel (within the rounding
// of colours kept with their alpha), both when the layers are first painted
// and when they are copied again, and a frame in which one command in the
// middle changed must show the change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "window/GameInWindow.h"
#include "window/WindowTestSupport.h"

namespace app {
namespace {

// Per channel, 0..255: a colour kept in a layer with its alpha multiplied in
// rounds once more than one blended straight onto the window.
constexpr int kTolerance = 3;

struct Difference {
    int worst = 0;     // largest channel difference
    long pixels = 0;   // pixels beyond the tolerance
};

Difference Compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    Difference d;
    for (std::size_t i = 0; i + 4 <= a.size() && i + 4 <= b.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(a[i + k]) - int(b[i + k])));
        d.worst = std::max(d.worst, worst);
        if (worst > kTolerance) ++d.pixels;
    }
    return d;
}

class RetainedDrawingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The renderer the game opens (OpenGL where there is one).
        const engine::SdlSettings s = window_testing::GameInWindow::Settings("Vialmix retained drawing");
        clearColor_ = s.clearColor;
        game_.Start(s, painter_);
        if (HasFatalFailure()) return;
        backend_ = &game_.Backend();
    }
    void TearDown() override { game_.Stop(); }

    using Game = window_testing::GameInWindow;

    std::vector<unsigned char> Painted(engine::DrawListPainter& painter, const engine::DrawList& list) {
        backend_->Device().Clear(clearColor_);
        painter.Paint(list, backend_->Device(), kTime);
        int w = 0, h = 0;
        return backend_->ReadPixels(w, h);
    }

    // The last frame painted both ways, then again with one command in the
    // middle moved and recoloured.
    void ExpectSamePicture(const char* screen) {
        SCOPED_TRACE(screen);
        engine::DrawList frame = engine::SceneRenderer::Main().LastDrawList();
        ASSERT_GT(frame.Size(), 4u);
        engine::DrawListPainter plain, retained;
        plain.SetRetained(false);
        const auto reference = Painted(plain, frame);
        // First: nothing is known to stay; second: the layers are painted;
        // third: they are copied as they were.
        for (const char* pass : {"first frame", "layers painted", "layers copied"}) {
            const Difference d = Compare(reference, Painted(retained, frame));
            EXPECT_EQ(d.pixels, 0) << pass << ": worst channel difference " << d.worst;
        }

        // A command half-way down the list whose change shows (one that
        // something opaque covers would prove nothing).
        engine::DrawList changed;
        std::vector<unsigned char> changedReference;
        for (std::size_t i = FirstVisibleCommandFrom(frame, frame.Size() / 2); i < frame.Size();
             i = FirstVisibleCommandFrom(frame, i + 1)) {
            changed = frame;
            auto& c = const_cast<engine::DrawCommand&>(changed[i]);
            for (engine::Vec2& q : c.quad) q = q + engine::Vec2{9.f, -7.f};
            for (auto& l : c.lines) l.origin = l.origin + engine::Vec2{9.f, -7.f};
            c.color = {1.f - c.color.r, 1.f - c.color.g, 0.5f, 1.f};
            changedReference = Painted(plain, changed);
            if (Compare(reference, changedReference).pixels > 0) break;
            changedReference.clear();
        }
        ASSERT_FALSE(changedReference.empty()) << "no change of the second half shows anywhere";
        for (const char* pass : {"after the change", "the change kept"}) {
            const Difference d = Compare(changedReference, Painted(retained, changed));
            EXPECT_EQ(d.pixels, 0) << pass << ": worst channel difference " << d.worst;
        }
    }

    // The first command from `from` on that paints something on the screen.
    static std::size_t FirstVisibleCommandFrom(const engine::DrawList& list, std::size_t from) {
        for (std::size_t i = from; i < list.Size(); ++i) {
            const engine::DrawCommand& c = list[i];
            if ((c.kind == engine::DrawKind::Image || c.kind == engine::DrawKind::Text) && c.color.a > 0.5f &&
                !c.clipped)
                return i;
        }
        return list.Size();
    }

    static constexpr double kTime = 12.5;
    engine::SdlBackend* backend_ = nullptr;
    engine::DrawListPainter painter_;
    window_testing::GameInWindow game_{"retained"};
    engine::Color clearColor_;
};

TEST_F(RetainedDrawingWindowTest, MatchesThePlainPictureOnMenuSettingsAndAPour) {
    ASSERT_TRUE(Game::RunUntil([] { return Game::Screen() == "MainMenuState"; }));
    ExpectSamePicture("main menu");

    AutoPlayer& player = game_.Player();
    ASSERT_TRUE(player.TapButton("UI/MainMenuCanvas/Safe/SettingsButton"));
    ASSERT_TRUE(Game::RunUntil([] { return Game::System()->IsFocusedStatePopup(); }));
    ExpectSamePicture("settings");

    ASSERT_TRUE(player.TapButton("UI/SettingsCanvas/Panel/CloseButton"));
    ASSERT_TRUE(Game::RunUntil([] { return !Game::System()->IsFocusedStatePopup(); }, 0.5));
    ASSERT_TRUE(player.TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(Game::RunUntil([] { return Game::Screen() == "GameplayState"; }));
    // Mid-pour: the stream is drawn.
    player.pourBudget = 1;
    Game::E().Loop().AddPhaseHandler(engine::Phase::EndOfFrame, [&player](const engine::Time&) { player.Tick(); });
    const auto streaming = [] {
        for (const engine::DrawCommand& c : engine::SceneRenderer::Main().LastDrawList())
            if (c.kind == engine::DrawKind::Line && c.points.size() >= 2) return true;
        return false;
    };
    ASSERT_TRUE(Game::RunUntil(streaming, 0.0));
    ExpectSamePicture("mid-pour");
}

// The device's layers on their own: a transparent layer holding an area in
// the middle of the window, with a clip inside it, and an opaque one standing
// for the whole frame, each against the same drawing done straight.
TEST(WindowLayers, PutTheirPixelsWhereDrawingStraightWould) {
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "software renderer" : "the game's renderer");
        engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix layers");
        s.softwareRenderer = software;
        std::string error;
        auto window = window_testing::OpenTestWindow(s, error);
        ASSERT_TRUE(window) << error;
        engine::RenderDevice& d = window->Device();
        const auto bg = d.Texture("bg_dusk"), coin = d.Texture("coin");
        const auto background = [&] {
            engine::Mesh2D m;
            engine::mesh::AddQuad(m, {}, d.OutputSize(), {0, 0}, {1, 1, 1, 1});
            d.DrawMesh(m, bg);
        };
        const engine::PixelRect inner{97.f, 203.f, 210.f, 170.f};
        const engine::PixelRect clip{120.f, 230.f, 90.f, 120.f};
        const auto things = [&] {
            engine::Mesh2D m;
            engine::mesh::AddQuad(m, engine::Placement2D{{110.5f, 215.25f}}, {120.f, 120.f}, {0, 0}, {1, 1, 1, 0.8f});
            d.DrawMesh(m, coin);
            m.Clear();
            engine::mesh::AddQuad(m, engine::Placement2D::Trs({200.f, 290.f}, 30.f, {1.f, 1.f}), {90.f, 40.f},
                                  {0.5f, 0.5f}, {0.9f, 0.2f, 0.3f, 0.6f});
            d.DrawMesh(m, 0);
            d.SetClip(&clip);
            m.Clear();
            engine::mesh::AddQuad(m, engine::Placement2D{{100.f, 260.f}}, {200.f, 30.f}, {0, 0}, {0.2f, 0.9f, 0.4f, 0.7f});
            d.DrawMesh(m, 0);
            d.SetClip(nullptr);
        };
        const auto read = [&] {
            int w = 0, h = 0;
            return window->ReadPixels(w, h);
        };
        const engine::Color clear{0.07f, 0.09f, 0.16f, 1.f};
        d.Clear(clear);
        background();
        things();
        const auto straight = read();

        d.Clear(clear);
        background();
        if (d.BeginLayer(1, false, inner)) {
            things();
            d.EndLayer();
            d.DrawLayer(1, inner);
            const Difference diff = Compare(straight, read());
            EXPECT_EQ(diff.pixels, 0) << "transparent layer: worst channel difference " << diff.worst;
        } else {
            EXPECT_TRUE(software) << "the game's renderer keeps transparent layers";
        }

        const engine::Vec2 size = d.OutputSize();
        const engine::PixelRect whole{0.f, 0.f, size.x, size.y};
        d.Clear(clear);
        ASSERT_TRUE(d.BeginLayer(0, true, whole));
        background();
        things();
        d.EndLayer();
        d.Clear({1.f, 0.f, 1.f, 1.f});  // replaced by the opaque layer
        d.DrawLayer(0, whole);
        const Difference diff = Compare(straight, read());
        EXPECT_EQ(diff.pixels, 0) << "opaque layer: worst channel difference " << diff.worst;
    }
}

}  // namespace
}  // namespace app
