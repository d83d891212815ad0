#pragma once
// The application's lifecycle notifications, raised by the backend from
// platform events (pause when sent to the background, focus, quit, the
// system's low-memory warning), and its graphics quality level.

#include "engine/core/CallbackList.h"

namespace engine {

class Application {
public:
    CallbackList<bool> pause;  // true when the app is paused (backgrounded), false on resume
    CallbackList<bool> focus;  // true when it gains focus, false when it loses it
    CallbackList<> quit;       // once, after the last frame, before teardown
    CallbackList<> lowMemory;  // each time the system warns that memory runs low

    // The quality level, 0 (lowest: no particles) to kMaxQualityLevel.
    static constexpr int kMaxQualityLevel = 5;
    int QualityLevel() const { return qualityLevel_; }
    // Clamped to 0..kMaxQualityLevel.
    void SetQualityLevel(int level);

    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    bool QuitRequested() const { return quitRequested_; }

    // Ends the loop after the current frame.
    void RequestQuit() { quitRequested_ = true; }

    // Backend side: repeated states are not raised again.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Raises `quit` the first time only.
    void NotifyQuit();
    // Every warning is raised: each one is news.
    void NotifyLowMemory() { lowMemory.Raise(); }

private:
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
    int qualityLevel_ = kMaxQualityLevel;
};

}  // namespace engine
