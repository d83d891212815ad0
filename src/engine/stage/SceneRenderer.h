#pragma once
// engine/stage: puts the world and the canvases on the frame's draw list. It
// sits above scene2d and gui because it walks both; the engine gains it
// through an engine module, so core never includes it.
//
// Builds each frame's DrawList: first the world (sprite renderers, line
// renderers and particle systems not under a canvas) by ascending sorting
// order through Camera::Main(), then every canvas layer by ascending sorting
// order, its graphics and UI particle systems in hierarchy order. Layout runs
// first (Canvas::UpdateAll). Without a main camera the world draws nothing.
//
// Attach registers Render in the loop's Draw phase; the last list stays
// readable (headless tests) until the next frame's Render.

#include <functional>
#include <map>

#include "engine/render/DrawList.h"
#include "engine/core/FrameLoop.h"

namespace engine {

class SceneRenderer {
public:
    static SceneRenderer& Main();

    void Build(DrawList& out);
    void Render() { Build(last_); }
    const DrawList& LastDrawList() const { return last_; }
    // Background colour of the main camera (black without one).
    Color ClearColor() const { return clear_; }

    // Returns the phase handler id.
    int Attach(FrameLoop& loop);

    // Drawing that belongs to no scene (a device's own layer, such as an ad
    // network's view): each overlay adds its commands after every canvas, in
    // the order the overlays were added. Returns an id for RemoveOverlay.
    int AddOverlay(std::function<void(DrawList&)> overlay);
    void RemoveOverlay(int id);

private:
    DrawList last_;
    std::map<int, std::function<void(DrawList&)>> overlays_;
    int nextOverlay_ = 1;
    Color clear_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace engine
