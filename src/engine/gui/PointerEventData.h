#pragma once
// One pointer's state as the EventSystem hands it to handlers. Positions are
// screen pixels (origin bottom-left, y up).

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;            // since the previous event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;      // scroll events: wheel steps (y up is positive)
    Handle<SceneObject> pointerCurrentRaycast;  // the object hit now
    Handle<SceneObject> pointerPress;     // the object that took the press (down or click handler)
    Handle<SceneObject> rawPointerPress;  // the object hit at the press
    Handle<SceneObject> pointerDrag;      // the drag handler of the press
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;     // a handler may set it; informative only
};

// Handlers are plain interfaces that components implement. The EventSystem
// finds, from the hit object upwards, the first active and enabled component
// implementing the interface, and calls it.
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

}  // namespace engine
