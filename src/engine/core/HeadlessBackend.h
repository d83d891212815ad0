#pragma once
// A backend with no window: each frame advances a fixed step (1/60 s unless
// set) as fast as the machine runs, so time is deterministic. Events injected
// between frames are delivered, in injection order, at the next frame's poll.

#include <variant>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(double stepSeconds = 1.0 / 60.0);

    void SetStep(double seconds);  // must be > 0; others are refused (logged)
    double Step() const { return step_; }

    void InjectPointerDown(float x, float y, int pointerId = 0);
    void InjectPointerMove(float x, float y, int pointerId = 0);
    void InjectPointerUp(float x, float y, int pointerId = 0);
    void InjectBackKey();
    void InjectPause(bool paused);   // true: to the background; false: resumed
    void InjectFocus(bool focused);
    void InjectQuit();               // as a window close: the loop ends after that frame
    void InjectLowMemory();          // the system's low-memory warning

    // Changing the size also resets the safe area to the whole screen.
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi) { screen_.dpi = dpi; }
    void SetSafeArea(const ScreenRect& area) { screen_.safeArea = area; }
    void SetOrientation(ScreenOrientation orientation) { screen_.orientation = orientation; }

    // Reachable by default; tests switch the network off and on.
    void SetReachability(NetworkReachability r) { reachability_ = r; }

    int FramesPresented() const { return presented_; }

    double AdvanceClock() override;
    double RealTimeSinceStartup() const override { return clock_; }
    void PollEvents(Input& input, Application& app) override;
    void Present(const Time&) override { ++presented_; }
    ScreenInfo Screen() const override { return screen_; }
    NetworkReachability Reachability() const override { return reachability_; }

private:
    struct BackKey {};
    struct Pause { bool paused; };
    struct Focus { bool focused; };
    struct Quit {};
    struct LowMemory {};
    using Event = std::variant<PointerEvent, BackKey, Pause, Focus, Quit, LowMemory>;

    double step_;
    double clock_ = 0.0;
    int presented_ = 0;
    ScreenInfo screen_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<Event> pending_;
};

}  // namespace engine
