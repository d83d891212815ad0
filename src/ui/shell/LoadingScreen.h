#pragma once
// The loading scene's conductor. When it wakes it runs the bar towards 0.9,
// raises the start events of the service initializers after a delay, counts
// their completion events, then loads the main scene (build index 1)
// additively with activation held; once the load stands at 0.9 the bar runs
// to 1, and a delay later the scene is let in. When the main scene has
// loaded, the loading canvas, its raycaster and its camera are switched off
// (the loading scene itself stays loaded).
//
// Contract:
// - Completions are counted by raises: a completion event raised twice counts
//   twice, and the count must reach the number of completion events exactly.
// - It never hangs silently: with a failsafe time set (> 0), every completion
//   event still unraised that long after waking is logged as a warning with
//   its initializer's name and the services it still waits for, and is
//   counted as if raised, so the load goes on.
// - FakeProgress(v, speed, cb) replaces the bar tween: a tween cut before it
//   completed runs its completion callback first, so no callback is lost. The
//   tween runs linearly at `speed` fill per second; each step skips a bar that
//   no longer exists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/core/Component.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/SimpleEvent.h"
#include "ui/animation/ProgressBar.h"

namespace ui {

class LoadingScreen : public engine::Component {
    VIALMIX_TYPE(LoadingScreen, engine::Component)
public:
    static constexpr int kMainSceneBuildIndex = 1;
    static constexpr float kLoadReadyProgress = 0.9f;

    float startAnimationDelay = 0.5f;
    float endAnimationDelay = 0.2f;
    float animationSpeed = 0.5f;
    float endAnimationSpeed = 2.f;
    framework::SimpleEvent* onAllMainSystemsInitialized = nullptr;
    std::vector<framework::SimpleEvent*> onInitializersCompleted;
    std::vector<framework::SimpleEvent*> onStartInitializations;
    engine::Handle<ProgressBar> progressionBar;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
    // Seconds after waking before unraised completion events are given up on; 0: wait for ever.
    float initializersFailsafeTime = 0.f;

    void FakeProgress(float newValue, float speed, std::function<void()> callBack);
    void AddInitializationProgress();
    void DeactivateLoadingScreen(engine::Scene& scene, engine::LoadSceneMode mode);

    bool LoadingNewScene() const { return data_.loadingNewScene; }
    bool InitializersInvoked() const { return data_.initializersInvoked; }
    int CurrentProgress() const { return data_.currentProgress; }
    // The main scene's load, once begun.
    const engine::SceneLoadOperation* MainSceneLoad() const { return data_.load.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine StartInitializations();
    engine::Routine LoadMainScene();
    engine::Routine LoadNewScene();
    void CompletionRaised(std::size_t index);
    void GiveUpOnLateInitializers();
    static std::string DescribeInitializer(const framework::SimpleEvent* completion);

    struct Data {
        bool loadingNewScene = false;
        bool initializersInvoked = false;
        int currentProgress = 0;
        engine::TweenHandle fakeProgressTween;
        std::function<void()> pendingCallback;
        std::vector<int> raises;  // per completion event
        std::vector<framework::SimpleEvent*> subscribed;
        std::shared_ptr<engine::SceneLoadOperation> load;
        engine::SceneManager* scenes = nullptr;
        int sceneLoadedId = 0;
        double wokeAt = 0.0;
    } data_;
};

}  // namespace ui
