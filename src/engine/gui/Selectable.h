#pragma once
// Base of the widgets that take input (Button, Toggle, Slider, InputField).
// A widget reacts only while IsInteractable(): its own `interactable` and
// every enabled CanvasGroup above it (up to one that ignores parent groups)
// allow it. A non-interactable widget still stops the pointer (taps on it do
// not reach what is behind it) but ignores them.

#include "engine/core/Component.h"
#include "engine/gui/Graphic.h"

namespace engine {

class Selectable : public Component {
    VIALMIX_TYPE(Selectable, Component)
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // the graphic that shows the widget (optional)

    bool IsInteractable() const;
};

}  // namespace engine
