#pragma once
// A window for the window tests: fixed size, no high-DPI scaling, the CPU
// renderer (what Xvfb offers) and the built art and sounds.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlBackend.h"

namespace window_testing {

inline const std::string kBuilt = VIALMIX_BINARY_DIR;

inline engine::SdlSettings TestWindowSettings(std::string title) {
    engine::SdlSettings s;
    s.title = std::move(title);
    s.highDpi = false;
    s.resizable = false;
    s.softwareRenderer = true;
    s.spritesFolder = kBuilt + "/assets/sprites";
    s.soundsFolder = kBuilt + "/assets/sounds";
    return s;
}

// A busy virtual X server can refuse a connection for a moment right after
// the previous window closed; that is the test machine, not the backend, so
// the window is asked for a few times. Null with `error` set when it never opens.
inline std::unique_ptr<engine::SdlBackend> OpenTestWindow(const engine::SdlSettings& s, std::string& error) {
    std::unique_ptr<engine::SdlBackend> window;
    for (int attempt = 0; attempt < 5 && !window; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        window = engine::SdlBackend::Create(s, error);
    }
    return window;
}

struct Rgb {
    int r, g, b;
};

// The window's current back buffer, sampled at world points through a camera
// (a point off the window reads the nearest edge pixel).
class WindowPixels {
public:
    WindowPixels(engine::SdlBackend& window, const engine::Camera& camera) : camera_(camera) {
        pixels_ = window.ReadPixels(width_, height_);
    }
    Rgb At(engine::Vec2 world) const {
        const engine::Vec2 p = camera_.WorldToScreen(world);
        const int x = std::clamp(static_cast<int>(p.x), 0, width_ - 1);
        const int y = std::clamp(height_ - 1 - static_cast<int>(p.y), 0, height_ - 1);
        const unsigned char* c = Raw(x, y);
        return Rgb{c[0], c[1], c[2]};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA of pixel (x, y), row 0 at the top.
    const unsigned char* Raw(int x, int y) const { return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }

private:
    const engine::Camera& camera_;
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
};

// The channels' differences, 0..255 each, add up to `tolerance` at most.
inline bool Near(Rgb a, engine::Color b, int tolerance) {
    return std::abs(a.r - int(b.r * 255)) + std::abs(a.g - int(b.g * 255)) + std::abs(a.b - int(b.b * 255)) <=
           tolerance;
}

}  // namespace window_testing
