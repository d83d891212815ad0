#pragma once
// Frame time as the loop publishes it. Read-only for game code; the loop owns it.

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0.f;          // scaled by timeScale
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    double time = 0.0;              // scaled time since start
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool vSync = true;
};

}  // namespace engine
