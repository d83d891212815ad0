#pragma once
// A headless engine with a dispatcher in a scene (services run their
// routines on it) and a loopback server. Frames advance the fixed clock;
// each one also sleeps a millisecond so the HTTP worker's answers arrive.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"

namespace services::testing {

class ConnectivityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
        e.Loop().RunFrame();
    }
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }

    static engine::Engine& E() { return engine::Engine::Current(); }
    static engine::HeadlessBackend& Backend() { return *E().Headless(); }
    static double Now() { return E().GetTime().realtimeSinceStartup; }

    // One frame; `each` (when given) runs after it.
    void Frame() {
        E().Loop().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Frames(int n, const std::function<void()>& each = {}) {
        for (int i = 0; i < n; ++i) {
            Frame();
            if (each) each();
        }
    }
    void Seconds(double seconds, const std::function<void()>& each = {}) {
        Frames(static_cast<int>(seconds * 60.0 + 0.5), each);
    }
    // Frames until `done`; the wall-clock bound only keeps a broken case from hanging.
    bool Until(const std::function<bool()>& done, double wallSeconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
        }
        return true;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }

    framework::testing::LogCapture log;
    testing_support::LoopbackServer server;
};

}  // namespace services::testing
