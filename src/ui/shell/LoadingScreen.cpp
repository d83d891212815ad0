/*
 * Runs start-up as a chain of coroutines and events that meet in data_. Awake subscribes to the
 * completion events before it starts the routine that raises the start events, so a completion
 * raised straight away is still counted. AddInitializationProgress sets initializersInvoked,
 * LoadMainScene polls that flag each frame before it begins the load, and the end of the last bar
 * tween starts LoadNewScene, which lets the scene activate. Callbacks that may run later hold an
 * engine handle and check it, because the component may be gone by then.
 */
#include "ui/shell/LoadingScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenManager.h"
#include "framework/systems/ZamrockSystemsInitializer.h"

namespace ui {

VIALMIX_REGISTER_TYPE(LoadingScreen);

namespace {
double Now() { return engine::Engine::Current().GetTime().time; }
}  // namespace

void LoadingScreen::Awake() {
    data_.scenes = &engine::Engine::Current().Scenes();
    engine::Handle<LoadingScreen> self(this);
    data_.sceneLoadedId = data_.scenes->sceneLoaded.Add([self](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (LoadingScreen* s = self.Get()) s->DeactivateLoadingScreen(scene, mode);
    });
    // Sized before any subscription, since CompletionRaised indexes it by slot. A null entry gets
    // no listener but keeps its slot and its place in the total, so its count stays 0 until the
    // failsafe counts it.
    data_.raises.assign(onInitializersCompleted.size(), 0);
    for (std::size_t i = 0; i < onInitializersCompleted.size(); ++i) {
        framework::SimpleEvent* event = onInitializersCompleted[i];
        if (!event) continue;
        // The event's slot is the listener's identity, so one event listed twice counts in both slots.
        event->Subscribe(framework::Listener<>::ForTarget(this, &onInitializersCompleted[i],
                                                          [this, i] { CompletionRaised(i); }));
        data_.subscribed.push_back(event);
    }
    data_.wokeAt = Now();
    // With the default speed of 0.5, a bar starting at 0 needs 1.8 s to reach 0.9, however far the
    // real work has come.
    FakeProgress(kLoadReadyProgress, animationSpeed, nullptr);
    auto& routines = engine::RoutineScheduler::Main();
    routines.Start(StartInitializations(), {}, engine::Handle<engine::Object>(this));
    routines.Start(LoadMainScene(), {}, engine::Handle<engine::Object>(this));
}

void LoadingScreen::OnDestroy() {
    if (data_.scenes && data_.sceneLoadedId) data_.scenes->sceneLoaded.Remove(data_.sceneLoadedId);
    data_.sceneLoadedId = 0;
    // Listeners are matched by target and slot address, so an empty callable is enough to remove
    // the one added in Awake.
    for (std::size_t i = 0; i < onInitializersCompleted.size(); ++i) {
        if (framework::SimpleEvent* event = onInitializersCompleted[i])
            event->Unsubscribe(framework::Listener<>::ForTarget(this, &onInitializersCompleted[i], [] {}));
    }
    data_.subscribed.clear();
    data_.fakeProgressTween.Kill();
}

void LoadingScreen::CompletionRaised(std::size_t index) {
    if (index < data_.raises.size()) ++data_.raises[index];
    AddInitializationProgress();
}

void LoadingScreen::AddInitializationProgress() {
    ++data_.currentProgress;
    // Equality with a counter that only grows makes this fire once: with 3 events it fires on the
    // third raise, and a late fourth changes nothing. The flag is set first, so listeners of the
    // event already see InitializersInvoked() true.
    if (data_.currentProgress == static_cast<int>(onInitializersCompleted.size())) {
        data_.initializersInvoked = true;
        if (onAllMainSystemsInitialized) onAllMainSystemsInitialized->Invoke();
    }
}

void LoadingScreen::FakeProgress(float newValue, float speed, std::function<void()> callBack) {
    if (data_.fakeProgressTween.IsActive()) {
        // Moved out and cleared before the call, so the cut tween's callback cannot run a second
        // time.
        auto pending = std::move(data_.pendingCallback);
        data_.pendingCallback = nullptr;
        if (pending) pending();
        data_.fakeProgressTween.Kill();
    }
    engine::Handle<ProgressBar> bar = progressionBar;
    data_.pendingCallback = std::move(callBack);
    auto tween = engine::TweenManager::Main().To(
        [bar] { return bar ? bar->FillAmount() : 0.f; },
        [bar](float value) {
            // The tween animates the bar itself, so the bar is placed, not slid.
            if (ProgressBar* b = bar.Get()) b->SetFillAmountInstant(value);
        },
        newValue, speed);
    tween.SetSpeedBased().SetEase(engine::Ease::Linear);
    engine::Handle<LoadingScreen> self(this);
    tween.OnComplete([self] {
        LoadingScreen* s = self.Get();
        if (!s) return;
        // The slot is emptied before the callback runs, because the callback may call FakeProgress
        // and store a new one there; clearing afterwards would lose it.
        auto done = std::move(s->data_.pendingCallback);
        s->data_.pendingCallback = nullptr;
        if (done) done();
    });
    data_.fakeProgressTween = tween;
}

engine::Routine LoadingScreen::StartInitializations() {
    co_await engine::WaitSeconds(startAnimationDelay);
    for (framework::SimpleEvent* event : onStartInitializations)
        if (event) event->Invoke();
}

engine::Routine LoadingScreen::LoadMainScene() {
    while (!data_.initializersInvoked) {
        // Checked once a frame against the waking time: with a failsafe of 10 s and waking at 2.0,
        // it gives up from 12.0 on. The break then starts the load in the same frame.
        if (initializersFailsafeTime > 0.f && Now() - data_.wokeAt >= initializersFailsafeTime) {
            GiveUpOnLateInitializers();
            if (data_.initializersInvoked) break;
        }
        co_await engine::NextFrame();
    }
    data_.load = data_.scenes->LoadSceneAsync(kMainSceneBuildIndex, engine::LoadSceneMode::Additive);
    if (!data_.load) co_return;  // unknown scene: the scene manager has logged it
    data_.load->SetAllowSceneActivation(false);
    while (!data_.load->IsDone()) {
        // Progress stays at the threshold while activation is held, so loadingNewScene keeps later
        // frames from starting the final run again. That run begins wherever the bar stands: from
        // 0.4 at the default speed of 2 it takes 0.3 s.
        if (data_.load->Progress() >= kLoadReadyProgress && !data_.loadingNewScene) {
            data_.loadingNewScene = true;
            engine::Handle<LoadingScreen> self(this);
            FakeProgress(1.f, endAnimationSpeed, [self] {
                if (LoadingScreen* s = self.Get())
                    engine::RoutineScheduler::Main().Start(s->LoadNewScene(), {}, engine::Handle<engine::Object>(s));
            });
        }
        co_await engine::NextFrame();
    }
}

engine::Routine LoadingScreen::LoadNewScene() {
    co_await engine::WaitSeconds(endAnimationDelay);
    data_.fakeProgressTween.Kill();
    if (data_.load) data_.load->SetAllowSceneActivation(true);
}

// Counts each silent slot once through the same path as a real raise. With 4 events and 2 raised,
// the two silent ones take the count from 2 to 4, which sets initializersInvoked and ends the
// loop.
void LoadingScreen::GiveUpOnLateInitializers() {
    for (std::size_t i = 0; i < onInitializersCompleted.size() && !data_.initializersInvoked; ++i) {
        if (data_.raises[i] > 0) continue;
        engine::LogWarning("Loading goes on without " + DescribeInitializer(onInitializersCompleted[i]) +
                           ": not completed after " + std::to_string(initializersFailsafeTime) + " s");
        ++data_.raises[i];
        AddInitializationProgress();
    }
}

std::string LoadingScreen::DescribeInitializer(const framework::SimpleEvent* completion) {
    const std::string eventName = completion ? completion->Name() : std::string("(none)");
    for (auto* init : engine::Engine::Current().Assets().FindAll<framework::ZamrockSystemsInitializer>()) {
        // The initializer is found by the completion event it raises, and the first match is the
        // one described.
        if (init->onAllSystemsHandled != completion) continue;
        std::string waiting;
        for (const auto& entry : init->sequence().systemsToInitialize) {
            if (!entry.system || entry.system->Initialized()) continue;
            if (!waiting.empty()) waiting += ", ";
            waiting += entry.system->Name();
        }
        return "initializer '" + init->Name() + "' (event '" + eventName + "', waiting for: " +
               (waiting.empty() ? std::string("nothing") : waiting) + ")";
    }
    return "the initializer of event '" + eventName + "'";
}

void LoadingScreen::DeactivateLoadingScreen(engine::Scene& scene, engine::LoadSceneMode) {
    // The scene manager reports other scenes here too; only the main scene may take the loading
    // view away.
    if (scene.BuildIndex() != kMainSceneBuildIndex) return;
    if (auto* c = canvas.Get()) c->SetEnabled(false);
    if (auto* r = graphicRaycaster.Get()) r->SetEnabled(false);
    if (auto* c = camera.Get()) c->SetEnabled(false);
}

}  // namespace ui
