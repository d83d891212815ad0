#pragma once
// What the frame loop needs from a platform: a clock, platform events, a place
// to present the frame, and the screen's shape. Two drivers implement it: the
// SDL window and HeadlessBackend (tests, autoplay, CI). Nothing here names a
// platform library.

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Pixels, origin bottom-left, y up (the Input space).
struct ScreenRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool operator==(const ScreenRect&) const = default;
};

// Whether the device has some network at all, as a phone reports it; a
// reachable network says nothing about whether a server answers.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 420.f;
    ScreenRect safeArea{0.f, 0.f, 1080.f, 1920.f};  // the part not covered by notches or bars
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

class Backend {
public:
    virtual ~Backend() = default;

    // At the start of each frame: seconds since the previous frame began
    // (for the first frame, the backend's nominal step).
    virtual double AdvanceClock() = 0;
    // The backend's own clock since it started, in seconds.
    virtual double RealTimeSinceStartup() const = 0;
    // Delivers pending platform events after the loop cleared last frame's
    // input: pointer and back-key events into `input`; pause, focus and quit
    // into `app` (a platform close becomes app.RequestQuit()).
    virtual void PollEvents(Input& input, Application& app) = 0;
    // After the Draw phase. A windowed backend shows the frame and may wait
    // for vertical sync or the target frame rate given in `time`.
    virtual void Present(const Time& time) = 0;
    virtual ScreenInfo Screen() const = 0;
    virtual NetworkReachability Reachability() const = 0;
};

}  // namespace engine
