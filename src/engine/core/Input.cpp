/*
 * Folds pointer events into two records: the ordered list for this frame, emptied by BeginFrame,
 * and the pointers still held, which carry over between frames until an Up or a Reset.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

bool Input::IsPointerDown(int pointerId) const {
    return std::any_of(down_.begin(), down_.end(), [&](auto& p) { return p.pointerId == pointerId; });
}

bool Input::PointerPosition(int pointerId, float& x, float& y) const {
    for (auto& p : down_) {
        if (p.pointerId == pointerId) {
            x = p.x;
            y = p.y;
            return true;
        }
    }
    return false;
}

void Input::BeginFrame() {
    events_.clear();
    backKeyDown_ = false;
}

void Input::AddPointerEvent(const PointerEvent& event) {
    events_.push_back(event);
    auto it = std::find_if(down_.begin(), down_.end(), [&](auto& p) { return p.pointerId == event.pointerId; });
    // An Up drops the pointer, so its final position is found only in the event list. A Move for
    // an id that is not held leaves down_ unchanged.
    if (event.phase == PointerPhase::Up) {
        if (it != down_.end()) down_.erase(it);
    } else if (it != down_.end()) {
        *it = event;
    } else if (event.phase == PointerPhase::Down) {
        down_.push_back(event);
    }
}

void Input::Reset() {
    events_.clear();
    down_.clear();
    backKeyDown_ = false;
}

}  // namespace engine
