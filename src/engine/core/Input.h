#pragma once
// This frame's input, as the backend delivered it at the start of the frame.
// Coordinates are screen pixels with the origin at the bottom-left corner and
// y growing upwards (the same space as Backend::Screen().safeArea).

#include <vector>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    float x = 0.f;
    float y = 0.f;
};

class Input {
public:
    // Pointer events of this frame, in arrival order.
    const std::vector<PointerEvent>& PointerEvents() const { return events_; }
    // True when the device back key (Escape on desktop) went down this frame.
    bool GetBackKeyDown() const { return backKeyDown_; }
    // Pointers held down after this frame's events, by id.
    bool IsPointerDown(int pointerId) const;
    std::size_t PointersDown() const { return down_.size(); }
    // Last known position of a pointer that is down; false when it is not.
    bool PointerPosition(int pointerId, float& x, float& y) const;

    // Backend side: forget last frame's events, then add this frame's.
    void BeginFrame();
    void AddPointerEvent(const PointerEvent& event);
    void AddBackKeyDown() { backKeyDown_ = true; }
    // Drops all state (pointers held included), e.g. on focus loss.
    void Reset();

private:
    std::vector<PointerEvent> events_;
    std::vector<PointerEvent> down_;  // last event of each pointer still down
    bool backKeyDown_ = false;
};

}  // namespace engine
