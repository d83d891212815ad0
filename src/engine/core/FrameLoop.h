#pragma once
// The one main-thread loop. Each frame, in order:
//   the backend's clock advances and Time is updated (frameCount first counts 1);
//   input is cleared and the backend polls input and platform events;
//   Phase::EarlyUpdate  (scene loads advance first, then e.g. the dispatcher drain)
//   Phase::Update       (components' Start and Update, then other handlers)
//   Phase::Routines
//   Phase::Tweens
//   Phase::LateUpdate   (components' LateUpdate, then other handlers)
//   Phase::EndOfFrame   (deferred destroys first)
//   Phase::Draw
//   the backend presents.
// Handlers of a phase run in the order they were added. A handler added
// during its own phase first runs next frame; one removed does not run again,
// even later in the same phase. An exception from a handler is logged and the
// frame goes on.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {

enum class Phase { EarlyUpdate, Update, Routines, Tweens, LateUpdate, EndOfFrame, Draw };
inline constexpr int kPhaseCount = 7;

class FrameLoop {
public:
    using Handler = std::function<void(const Time&)>;

    explicit FrameLoop(Backend& backend);

    // Returns an id (> 0) for RemovePhaseHandler.
    int AddPhaseHandler(Phase phase, Handler handler);
    // False when no handler has this id.
    bool RemovePhaseHandler(int id);

    void RunFrame();
    // Runs `count` frames, stopping early once quit is requested.
    void RunFrames(int count);
    // Runs frames until quit is requested, then raises Application::quit.
    void Run();
    void RequestQuit() { app_.RequestQuit(); }
    bool QuitRequested() const { return app_.QuitRequested(); }

    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale);        // negative values become 0 (logged)
    void SetTargetFrameRate(int framesPerSecond) { time_.targetFrameRate = framesPerSecond; }
    void SetVSync(bool on) { time_.vSync = on; }

    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Application& App() { return app_; }
    Backend& GetBackend() { return backend_; }

private:
    struct Entry {
        int id;
        // Shared so a running handler outlives the list growing under it
        // without copying the handler (a copy can allocate) every frame.
        std::shared_ptr<const Handler> handler;
        bool removed = false;
    };
    void RunPhase(Phase phase);

    Backend& backend_;
    Time time_;
    Input input_;
    Application app_;
    std::vector<Entry> phases_[kPhaseCount];
    int nextId_ = 1;
    int running_ = -1;  // phase being run, -1 between phases
};

}  // namespace engine
