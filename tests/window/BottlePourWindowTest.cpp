// The default bottle model poured in a real (virtual) window: a screenshot
// taken mid-pour shows the source tilted with a level liquid surface and the
// stream falling into the target.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene2d/Camera.h"
#include "engine/render/DrawListPainter.h"
#include "engine/core/Engine.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/core/WorldTransform.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/WaterPourAudioEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleConfigurationTable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleLineAnimator.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/bottle/BottleTemplate.h"
#include "gameplay/bottle/IBottleManager.h"
#include "window/WindowTestSupport.h"

namespace gameplay {
namespace {

using window_testing::kBuilt;

class Board : public IBottleManager {
public:
    framework::Action<>& OnBottlesInitialized() override { return initialized; }
    framework::Action<const std::vector<BottleController*>&, int>& OnBottlesRepositioning() override { return moved; }
    const std::vector<BottleController*>& BottleControllers() const override { return pool; }
    int ActiveBottles() const override { return static_cast<int>(pool.size()); }
    void GiveExtraBottle() override {}
    framework::Action<> initialized;
    framework::Action<const std::vector<BottleController*>&, int> moved;
    std::vector<BottleController*> pool;
};

void RegisterArt() {
    std::ifstream in(kBuilt + "/assets/sprites/sprites.json");
    ASSERT_TRUE(in) << "art not built";
    const auto doc = nlohmann::json::parse(in);
    for (const auto& [name, s] : doc["sprites"].items()) {
        engine::SpriteInfo info;
        info.width = s["size"][0].get<float>();
        info.height = s["size"][1].get<float>();
        info.pixelsPerUnit = doc["pixelsPerUnit"].get<float>();
        engine::SpriteCatalog::Main().Register(name, info);
    }
}

TEST(BottlePourWindow, MidPourShowsTheTiltedSourceALevelSurfaceAndTheStream) {
    std::string error;
    auto created = window_testing::OpenTestWindow(window_testing::TestWindowSettings("Vialmix pour"), error);
    ASSERT_TRUE(created) << error;
    engine::SdlBackend* backend = created.get();
    engine::Engine& e = engine::Engine::Reset(std::move(created));
    e.Scenes().CreateScene("gameplay");
    RegisterArt();
    ASSERT_TRUE(e.Assets().LoadFolder(std::string(VIALMIX_SOURCE_DIR) + "/assets/data").Ok());
    auto* table = e.Assets().Find<BottleConfigurationTable>("BottleConfigurations");
    ASSERT_TRUE(table && table->Find(1));

    auto* lineDrop = e.Assets().Create<framework::FloatVariable>("L");
    auto* lineDropEnd = e.Assets().Create<framework::FloatVariable>("E");
    lineDrop->SetValue(0.25f);
    lineDropEnd->SetValue(0.15f);

    auto* camera = engine::NewObject("Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.09f, 0.12f, 0.22f, 1.f};
    auto* pool = engine::NewObject("World")->CreateChild("Bottles");
    Board board;
    auto* displayObject = engine::NewObject("Display");
    displayObject->SetActive(false);
    auto* display = displayObject->AddComponent<BottleDisplay>();
    display->wiring.camera = camera;
    display->wiring.bottleManager = &board;

    BottleSharedParts shared;
    shared.poolParent = pool;
    shared.camera = camera;
    shared.display = display;
    shared.bottleManager = &board;
    shared.lineDropDuration = lineDrop;
    shared.lineDropEndDuration = lineDropEnd;
    shared.onTransferStarted = e.Assets().Create<framework::SimpleEvent>("started");
    shared.onTransferCompleted = e.Assets().Create<framework::SimpleEvent>("completed");
    shared.onBottleFilled = e.Assets().Create<framework::BottleFilledEvent>("filled");
    shared.onStartWaterPouringAudio = e.Assets().Create<framework::WaterPourAudioEvent>("pour on");
    shared.onStopWaterPouringAudio = e.Assets().Create<framework::WaterPourAudioEvent>("pour off");
    shared.model = table->Find(1);
    std::vector<BottleAnimator*> animators;
    for (int i = 0; i < 3; ++i) {
        auto parts = BottleTemplate::Build("Bottle" + std::to_string(i), shared, {0.f, 0.f, 0.f});
        board.pool.push_back(parts.controller);
        animators.push_back(parts.animator);
    }
    displayObject->SetActive(true);

    const std::vector<engine::Color> palette = {{0.93f, 0.07f, 0.31f, 1.f}, {0.95f, 0.8f, 0.1f, 1.f},
                                                {0.1f, 0.55f, 0.95f, 1.f}};
    LevelModel level;
    level.Bottles = {{{0, 3, 2, 1}}, {{0, 0, 3, 3}}, {{0, 0, 0, 0}}};  // top first
    for (int i = 0; i < 3; ++i) board.pool[i]->Initialize(level, palette, i, i < 2);
    board.moved(board.pool, 3);
    board.initialized();

    engine::SceneRenderer::Main().Attach(e.Loop());
    engine::DrawListPainter painter;
    e.Loop().AddPhaseHandler(engine::Phase::Draw, [&](const engine::Time& t) {
        backend->Device().Clear(engine::SceneRenderer::Main().ClearColor());
        painter.Paint(engine::SceneRenderer::Main().LastDrawList(), backend->Device(), t.time);
    });
    e.Loop().RunFrames(3);

    // Bottle 0 (blue on top) pours into bottle 1 (blue) on its right.
    BottleController* source = board.pool[0];
    source->StartColorTransfer(board.pool[1]);
    // The window's clock is real time: wait for the moment rather than count
    // frames. Mid-pour: the stream runs and the source's surface is half-way
    // down its top (blue) layers.
    const auto* streamer = source->GetComponent<BottleLineAnimator>();
    const auto* stream = source->Owner()->FindChild("Stream")->GetComponent<engine::LineRenderer>();
    auto midPour = [&] {
        const float fill = source->GetBottle()->Graphics().fillAmount;
        const bool fallen = stream->PositionCount() >= 2 &&
                            stream->GetPosition(0).y - stream->GetPosition(stream->PositionCount() - 1).y > 1.5f;
        return streamer->IsStreaming() && fallen && fill < 0.8f && fill > 0.52f;
    };
    for (int i = 0; i < 600 && !midPour(); ++i) e.Loop().RunFrame();
    ASSERT_TRUE(midPour()) << "the pour never showed its middle";

    const window_testing::WindowPixels pixels(*backend, *camera);
    ASSERT_TRUE(backend->SaveScreenshot(kBuilt + "/bottle_pour.png", error)) << error;
    auto at = [&](engine::Vec2 world) { return pixels.At(world); };
    const int w = pixels.Width(), h = pixels.Height();
    using window_testing::Near;
    const engine::Color blue = palette[2];

    // Tilted: the source hangs under its pivot turned well past the upright.
    const float tilt = animators[0]->RotationPoint()->transform.rotationZ;
    EXPECT_FALSE(animators[0]->IsLeftPoint());
    EXPECT_LT(tilt, -40.f);

    // A level surface: where the liquid's level reaches the fill amount, the
    // same height on screen at two points across the tilted bottle.
    Bottle& b = *source->GetBottle();
    const auto* liquid = source->GetComponent<BottleRenderers>()->wiring.liquid;
    const engine::Vec3 bottomCentre = engine::WorldTransform::TransformPoint(*liquid->Owner(), {0.f, -1.44f, 0.f});
    const float interior = 2.76f;  // mask pixels 36..312 at 100 per unit
    const float surfaceY = bottomCentre.y + b.Graphics().fillAmount * interior / b.Graphics().scaleMultiplier;
    const engine::Vec3 up = engine::WorldTransform::TransformPoint(*liquid->Owner(), {0.f, 0.f, 0.f});
    const float ax = up.x - bottomCentre.x, ay = up.y - bottomCentre.y;  // the bottle's axis, pointing to its top
    // The axis point at the surface's height (the axis still rises at this tilt).
    ASSERT_GT(ay, 0.05f);
    const float t = (surfaceY - bottomCentre.y) / ay;
    const float axisX = bottomCentre.x + ax * t;
    for (float dx : {-0.08f, 0.08f}) {
        EXPECT_TRUE(Near(at({axisX + dx, surfaceY - 0.1f}), blue, 90)) << "below the surface at dx " << dx;
        EXPECT_FALSE(Near(at({axisX + dx, surfaceY + 0.12f}), blue, 90)) << "above the surface at dx " << dx;
    }

    // The stream: in the poured colour, between the lip and the target.
    ASSERT_TRUE(stream->Enabled());
    ASSERT_GE(stream->PositionCount(), 2);
    const engine::Vec3 lip = stream->GetPosition(0);
    const engine::Vec3 end = stream->GetPosition(stream->PositionCount() - 1);
    EXPECT_GT(lip.y - end.y, 1.f);
    const engine::Vec2 mid{lip.x, lip.y - 0.35f};
    EXPECT_TRUE(Near(at(mid), blue, 90)) << "stream pixel";
    EXPECT_FALSE(Near(at({lip.x + 0.3f, lip.y - 0.35f}), blue, 90)) << "beside the stream";

    // One body of one colour reads as one: every pixel row of a column
    // through it is the colour, never darker (a seam between two layers of
    // the same colour, or between the stream's segments, shows the glass or
    // the background through it). The column's ends keep clear of the rim.
    auto noneDarker = [&](float x, float fromY, float toY, engine::Color c, const char* what) {
        const int y0 = std::clamp(h - 1 - static_cast<int>(camera->WorldToScreen({x, toY}).y), 0, h - 1);
        const int y1 = std::clamp(h - 1 - static_cast<int>(camera->WorldToScreen({x, fromY}).y), 0, h - 1);
        const int col = std::clamp(static_cast<int>(camera->WorldToScreen({x, fromY}).x), 0, w - 1);
        ASSERT_LT(y0 + 20, y1) << what << ": too short a column to say anything";
        const int want[3] = {int(c.r * 255), int(c.g * 255), int(c.b * 255)};
        for (int y = y0; y <= y1; ++y) {
            const unsigned char* p = pixels.Raw(col, y);
            for (int k = 0; k < 3; ++k)
                ASSERT_GE(int(p[k]) + 12, want[k]) << what << ": a dark seam at pixel row " << y << " (" << int(p[0])
                                                   << ", " << int(p[1]) << ", " << int(p[2]) << ")";
        }
    };
    // The target's liquid, upright: two blue layers and the poured blue above.
    {
        const auto* targetLiquid = board.pool[1]->GetComponent<BottleRenderers>()->wiring.liquid;
        const auto& g = board.pool[1]->GetBottle()->Graphics();
        const engine::Vec3 base = engine::WorldTransform::TransformPoint(*targetLiquid->Owner(), {0.f, -1.44f, 0.f});
        const float top = base.y + g.fillAmount * interior / g.scaleMultiplier;
        ASSERT_GT(g.fillAmount, g.colorsRange[0] + 0.05f) << "the blue body should span a layer boundary";
        noneDarker(base.x, base.y + 0.08f, top - 0.08f, blue, "target liquid");
        // The stream inside the target, from its end up to below the rim.
        const float rim = engine::WorldTransform::TransformPoint(*targetLiquid->Owner(), {0.f, 1.2f, 0.f}).y;
        noneDarker(lip.x, end.y + 0.08f, std::min(rim, lip.y - 0.2f), blue, "stream");
    }

    for (int i = 0; i < 600 && source->IsTransferring(); ++i) e.Loop().RunFrame();
    EXPECT_FALSE(source->IsTransferring());
    EXPECT_EQ(board.pool[1]->NumberOfColorsInBottle(), 3);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace gameplay
