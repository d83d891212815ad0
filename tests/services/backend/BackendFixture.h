/*
 * Gives backend tests a fresh engine, reset singletons and a local server, with helpers that run
 * frames until something has happened. A test sets routes, sends a request through the manager,
 * waits with Until or Arrived, then looks at what the server received and what the listeners
 * heard. Outcomes listens from outside a request, while HookRecorder is itself a request that
 * notes which of its hooks ran.
 */
#pragma once
// The scripted backend: a headless engine with the dispatcher, a loopback
// server whose routes are scripted per path and which keeps what arrived,
// and an outcome recorder for requests. Frames advance the fixed clock and
// sleep a millisecond so the HTTP worker's answers land.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "platform/AnalyticsClient.h"
#include "platform/BackgroundTaskRunner.h"
#include "services/backend/AbstractRequestError.h"
#include "services/backend/BackgroundTaskWebRequestManager.h"
#include "services/backend/ClientTimeTracker.h"
#include "services/backend/RestAuthenticatedRequest.h"
#include "services/backend/WebRequestManager.h"

namespace services::testing {

using testing_support::LoopbackServer;

// What one request heard, in order: "complete 200 0.50", "error -1".
struct Outcomes {
    std::vector<std::string> seen;
    // Only completions add a time, so after an error the positions here no longer match those in
    // seen.
    std::vector<float> times;

    // The listeners hold a pointer to this object, so it must live for as long as the request can
    // still report.
    void Watch(WebRequest& request) {
        request.AddCompleteListener([this](IWebRequestProcessor& p, float t) {
            seen.push_back("complete " + std::to_string(p.GetStatusCode()));
            times.push_back(t);
        });
        request.AddErrorListener([this](const AbstractRequestError& e) { seen.push_back("error " + e.GetErrorCodeStr()); });
    }
};

// Records which hook an outcome reached.
class HookRecorder : public RestAuthenticatedRequest {
public:
    explicit HookRecorder(std::string url = "https://api.example/x", std::string token = "tok")
        : RestAuthenticatedRequest(EngineHTTPMethods::Post, std::move(url), std::move(token)) {}
    // The base hook runs before the name is noted. If it calls another hook on the way, that one
    // is therefore listed first.
    void OnSuccess(IWebRequestProcessor& p, float t) override {
        RestAuthenticatedRequest::OnSuccess(p, t);
        hooks.push_back("success");
    }
    void OnEmpty(IWebRequestProcessor& p, float t) override {
        RestAuthenticatedRequest::OnEmpty(p, t);
        hooks.push_back("empty");
    }
    void OnFail(IWebRequestProcessor& p, float t) override {
        RestAuthenticatedRequest::OnFail(p, t);
        hooks.push_back("fail");
    }
    // Overriding one OnError hides the base's other overloads of that name; the using line below
    // makes them callable again.
    void OnError(const AbstractRequestError& e) override {
        RestAuthenticatedRequest::OnError(e);
        hooks.push_back("error " + e.GetErrorCodeStr());
    }
    using RestAuthenticatedRequest::OnError;
    std::vector<std::string> hooks;
};

class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The singletons live across tests, so whatever earlier code left in them is cleared
        // before the new engine is built.
        Clean();
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
        e.Loop().RunFrame();
        platform::AnalyticsClient::Instance().Clear();
    }
    void TearDown() override {
        // Routines are dropped first so that none is left to resume while the engine is replaced.
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        Clean();
    }
    static void Clean() {
        engine::RoutineScheduler::Main().Clear();
        platform::BackgroundTaskRunner::Instance().ResetForTests();
        framework::Dispatcher::ResetForTests();
        WebRequestManager::ResetForTests();
        BackgroundTaskWebRequestManager::ResetForTests();
        ClientTimeTracker::ResetForTests();
        RestAuthenticatedRequest::OnUnauthorizedExceptionEvent().Clear();
    }

    static engine::Engine& E() { return engine::Engine::Current(); }
    // Looked up on each call because Clean resets the manager, so a reference should not be kept
    // from one test to another.
    static WebRequestManager& Manager() { return *WebRequestManager::Instance(); }

    void Frame() {
        E().Loop().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `done`; the wall-clock bound only keeps a broken case from hanging.
    bool Until(const std::function<bool()>& done, double wallSeconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. On a timeout the result is false, which the caller has to check. With at least 1
        // ms a frame, the default 10 s allows at most about 10000 frames.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
        }
        return true;
    }
    // Waits until the server has seen `n` requests in all.
    bool Arrived(int n) {
        // The count covers all paths since the server started: when 2 requests have already
        // arrived, waiting for one more takes n = 3.
        return Until([&] { return server.TotalHits() >= n; });
    }

    // Answers only once the test calls server.ReleaseHeld().
    static LoopbackServer::Route Held(int status = 200) {
        LoopbackServer::Route route(status);
        route.held = true;
        return route;
    }

    // What arrived at `path` (the last one), or nothing.
    std::optional<LoopbackServer::Arrival> At(const std::string& path) const {
        // Later matches overwrite earlier ones, and the arrival is copied so that the result does
        // not depend on the server's list.
        std::optional<LoopbackServer::Arrival> found;
        for (auto& a : server.Arrivals())
            if (a.path == path) found = a;
        return found;
    }
    static std::vector<std::string> Header(const LoopbackServer::Arrival& a, const std::string& name) {
        std::vector<std::string> values;
        // A header may arrive more than once: sent twice it gives two values, and a missing one
        // gives an empty list.
        auto [from, to] = a.headers.equal_range(name);
        for (auto it = from; it != to; ++it) values.push_back(it->second);
        return values;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        // Counts lines, not matches: a line that holds the text twice adds 1.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    static int AnalyticsCount(const std::string& name) {
        int n = 0;
        // The whole name must be equal here, unlike the part match in Count.
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) n += e.name == name;
        return n;
    }

    // Declared before the server and therefore destroyed after it, so the log is still being
    // captured while the server shuts down. Both outlive TearDown.
    framework::testing::LogCapture log;
    LoopbackServer server;
};

}  // namespace services::testing
