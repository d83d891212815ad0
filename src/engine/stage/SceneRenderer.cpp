/*
 * Turns the live scene into a flat list of draw commands once per frame. The engine module at the
 * end hooks the shared renderer into the loop, whose Draw phase then runs Render and so Build on
 * the kept list. Build updates the canvases, gathers and sorts the world items, converts them to
 * screen space through the main camera, walks the canvases and finally lets the overlays append.
 * List order is drawing order, so the sequence of these steps decides what covers what.
 */
#include "engine/stage/SceneRenderer.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/gui/Graphic.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine {

namespace {

// One entry of the world sort. Exactly one of renderer and particles is set, and neither is owned.
struct WorldItem {
    int order;
    // Taken from items.size() before each push, so it counts on across both registries: at equal
    // order, renderers come before particle systems.
    std::size_t index;  // enable order breaks ties
    Renderer2D* renderer;
    ParticleSystem* particles;
};

// Shared by both passes: the world passes a camera and no ui, a canvas passes ui and no camera.
// Without a camera, positions and sizes go through unchanged.
void AddParticles(DrawList& out, const ParticleSystem& ps, const Camera* camera, int order, bool world,
                  const CanvasWalkState* ui) {
    // Tested before Add, so an empty system leaves no command behind.
    if (ps.ParticleCount() == 0) return;
    DrawCommand& c = out.Add(DrawKind::Particles);
    c.source = &ps;
    c.world = world;
    c.order = order;
    c.texture.assign(ps.texture);
    c.properties.AssignFrom(MaterialProperties{});
    // World sizes become pixels: at 50 pixels per unit a particle of size 0.2 is drawn 10 wide.
    const float scale = camera ? camera->PixelsPerUnit() : 1.f;
    const float alpha = ui ? ui->alpha : 1.f;
    if (ui) {
        c.clipped = ui->clipped;
        c.clip = ui->clip;
    }
    for (const Particle& p : ps.Particles()) {
        DrawParticle d;
        d.position = camera ? camera->WorldToScreen(p.position) : p.position;
        d.size = p.size * scale;
        d.color = p.color;
        // Canvas fading multiplies the particle's own alpha: 0.8 under a canvas alpha of 0.5 gives
        // 0.4.
        d.color.a *= alpha;
        c.particles.push_back(d);
    }
}

}  // namespace

SceneRenderer& SceneRenderer::Main() {
    static SceneRenderer renderer;
    return renderer;
}

int SceneRenderer::Attach(FrameLoop& loop) {
    // The handler captures this, so the renderer must outlive its registration in the loop.
    return loop.AddPhaseHandler(Phase::Draw, [this](const Time&) { Render(); });
}

void SceneRenderer::Build(DrawList& out) {
    out.Clear();
    Canvas::UpdateAll();
    const Camera* camera = Camera::Main();
    clear_ = camera ? camera->backgroundColor : Color{0.f, 0.f, 0.f, 1.f};
    if (camera) {
        // Static to keep its capacity between frames. All renderers share it, so Build must not
        // run nested or on two threads.
        static std::vector<WorldItem> items;
        items.clear();
        for (Renderer2D* r : ComponentRegistry<Renderer2D>::Items()) items.push_back({r->sortingOrder, items.size(), r, nullptr});
        // Systems under a canvas are left to the canvas walk below; taking them here too would
        // draw them twice.
        for (ParticleSystem* p : ComponentRegistry<ParticleSystem>::Items())
            if (!p->Owner()->GetComponentInParent<Canvas>()) items.push_back({p->sortingOrder, items.size(), nullptr, p});
        // std::sort is not stable, so the index is compared as well to keep equal orders from
        // flickering between frames.
        std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });
        for (const WorldItem& item : items) {
            if (item.particles) {
                AddParticles(out, *item.particles, camera, item.order, true, nullptr);
            } else if (const auto* s = Cast<SpriteRenderer>(item.renderer)) {
                DrawCommand& c = out.Add(DrawKind::Sprite);
                c.source = s;
                c.order = s->sortingOrder;
                c.texture.assign(s->sprite);
                c.material.assign(s->material);
                c.properties.AssignFrom(s->Properties());
                c.color = s->color;
                Vec2 w[4];
                s->WorldCorners(w);
                // Flipping reorders the corners and leaves the sprite's place unchanged. With both
                // flips, corners 0 and 2 trade places, as do 1 and 3, which is a half turn.
                if (s->flipX) std::swap(w[0], w[1]), std::swap(w[2], w[3]);
                if (s->flipY) std::swap(w[0], w[3]), std::swap(w[1], w[2]);
                for (int i = 0; i < 4; ++i) c.quad[i] = camera->WorldToScreen(w[i]);
            } else if (const auto* l = Cast<LineRenderer>(item.renderer)) {
                // A line needs two points to have a segment; skipping before Add avoids an empty
                // command.
                if (l->PositionCount() < 2) continue;
                DrawCommand& c = out.Add(DrawKind::Line);
                c.source = l;
                c.order = l->sortingOrder;
                c.material.assign(l->material);
                c.properties.AssignFrom(l->Properties());
                c.color = l->startColor;
                c.endColor = l->endColor;
                const float ppu = camera->PixelsPerUnit();
                c.width = l->startWidth * ppu;
                c.endWidth = l->endWidth * ppu;
                for (int i = 0; i < l->PositionCount(); ++i) c.points.push_back(camera->WorldToScreen(l->WorldPoint(i)));
            }
        }
    }
    const std::vector<Canvas*>& layers = Canvas::Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]->drawn) continue;
        layers[i]->Walk([&](SceneObject& object, const CanvasWalkState& s) {
            // The graphic goes first, so particles on the same object are drawn over it.
            if (Graphic* g = object.GetComponent<Graphic>(); g && g->Enabled()) g->Populate(out, s);
            if (ParticleSystem* p = object.GetComponent<ParticleSystem>(); p && p->Enabled())
                AddParticles(out, *p, nullptr, s.order, false, &s);
        });
    }
    // The map runs by ascending id and ids only grow, which gives the order of adding.
    for (const auto& [id, overlay] : overlays_) overlay(out);
}

int SceneRenderer::AddOverlay(std::function<void(DrawList&)> overlay) {
    const int id = nextOverlay_++;
    overlays_[id] = std::move(overlay);
    return id;
}

// An unknown id is ignored. An overlay must not remove itself while it runs, because Build is
// iterating the map.
void SceneRenderer::RemoveOverlay(int id) { overlays_.erase(id); }

}  // namespace engine

namespace engine {
namespace {
const EngineModuleRegistrar rendererModule{{30, [](Engine& e) { SceneRenderer::Main().Attach(e.Loop()); }, nullptr}};
}  // namespace
}  // namespace engine
