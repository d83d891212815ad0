#pragma once
// Shared fixture for the tween tests: a private manager, a fixed 1/60 s clock
// and a capture of engine warnings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineLog.h"
#include "engine/animation/TweenManager.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        previous_ = SetLogSink([this](LogSeverity severity, std::string_view message) {
            if (severity == LogSeverity::Warning) warnings.emplace_back(message);
        });
    }
    ~TweenFixture() override { SetLogSink(previous_); }

    // One frame of 1/60 s; returns the frame number just run (1-based).
    int Step(float scaledDelta = 1.f / 60.f, float unscaledDelta = 1.f / 60.f) {
        Time t;
        t.deltaTime = scaledDelta;
        t.unscaledDeltaTime = unscaledDelta;
        t.frameCount = ++frame;
        manager.Advance(t);
        return frame;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    TweenManager manager;
    int frame = 0;
    std::vector<std::string> warnings;

private:
    LogSink previous_;
};

}  // namespace engine::testing
