#pragma once
// Keeps touches meant for the screens off the board. Placed on the object that
// holds the game's canvases, it takes a touch that lands on a raycast target
// of any canvas (a button, a panel) and every touch while one of the views
// below it is opening or closing, so the tap that pressed PLAY, or a tap made
// while a screen changes, never lifts the bottle behind it.

#include "engine/core/Component.h"
#include "gameplay/bottle/ITouchGate.h"

namespace ui {

class UITouchGate : public engine::Component, public gameplay::ITouchGate {
    VIALMIX_TYPE(UITouchGate, engine::Component)
public:
    bool IsTouchTaken(float screenX, float screenY) override;
};

}  // namespace ui
