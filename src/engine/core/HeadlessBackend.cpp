/*
 * Stands in for a platform by counting time in fixed steps and replaying queued events. The Inject
 * calls append to one pending list whatever the event's kind, which keeps pointer, key and
 * application events in their relative order until PollEvents hands them on.
 */
#include "engine/core/HeadlessBackend.h"

#include <string>

#include "engine/core/EngineLog.h"

namespace engine {

// The step gets a valid value first, because SetStep leaves it untouched when it refuses
// stepSeconds.
HeadlessBackend::HeadlessBackend(double stepSeconds) : step_(1.0 / 60.0) { SetStep(stepSeconds); }

void HeadlessBackend::SetStep(double seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        LogError("headless step must be positive, got " + std::to_string(seconds));
        return;
    }
    step_ = seconds;
}

void HeadlessBackend::InjectPointerDown(float x, float y, int pointerId) {
    pending_.emplace_back(PointerEvent{PointerPhase::Down, pointerId, x, y});
}
void HeadlessBackend::InjectPointerMove(float x, float y, int pointerId) {
    pending_.emplace_back(PointerEvent{PointerPhase::Move, pointerId, x, y});
}
void HeadlessBackend::InjectPointerUp(float x, float y, int pointerId) {
    pending_.emplace_back(PointerEvent{PointerPhase::Up, pointerId, x, y});
}
void HeadlessBackend::InjectBackKey() { pending_.emplace_back(BackKey{}); }
void HeadlessBackend::InjectPause(bool paused) { pending_.emplace_back(Pause{paused}); }
void HeadlessBackend::InjectFocus(bool focused) { pending_.emplace_back(Focus{focused}); }
void HeadlessBackend::InjectQuit() { pending_.emplace_back(Quit{}); }
void HeadlessBackend::InjectLowMemory() { pending_.emplace_back(LowMemory{}); }

void HeadlessBackend::SetScreenSize(int width, int height) {
    screen_.width = width;
    screen_.height = height;
    screen_.safeArea = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
}

double HeadlessBackend::AdvanceClock() {
    // Advanced before the frame reads RealTimeSinceStartup, so with a 0.5 s step the first frame
    // sees 0.5, not 0.
    clock_ += step_;
    return step_;
}

void HeadlessBackend::PollEvents(Input& input, Application& app) {
    std::vector<Event> events;
    events.swap(pending_);  // listeners may inject for the next frame
    for (auto& e : events) {
        if (auto* p = std::get_if<PointerEvent>(&e)) input.AddPointerEvent(*p);
        else if (std::holds_alternative<BackKey>(e)) input.AddBackKeyDown();
        else if (auto* pause = std::get_if<Pause>(&e)) app.NotifyPause(pause->paused);
        else if (auto* focus = std::get_if<Focus>(&e)) app.NotifyFocus(focus->focused);
        else if (std::holds_alternative<LowMemory>(e)) app.NotifyLowMemory();
        else app.RequestQuit();
    }
}

}  // namespace engine
