#pragma once
// Turns the frame's pointer input into UI events, and the back key into a
// callback. While enabled, in its Update (after input has been polled), it
// reads engine Input and, per pointer event:
//   down  hit-test; OnPointerDown on the first down handler at or above the
//         hit (the press object; the click handler there when no down
//         handler); the drag handler is remembered and gets
//         OnInitializePotentialDrag;
//   move  once the pointer is `dragThreshold` pixels from the press, the drag
//         handler gets OnBeginDrag (and the press object, if different, an
//         OnPointerUp and loses its click); then OnDrag on every move;
//   up    OnPointerUp on the press object; OnPointerClick on it when the click
//         handler at the release hit is the same object and no drag took
//         its click; OnEndDrag on the drag handler if dragging.
// Hit-testing goes top-down: canvases by descending sorting order (only those
// with an enabled GraphicRaycaster), then graphics in reverse paint order;
// the first graphic that is a raycast target, is under no canvas group that
// blocks nothing, and contains the point (inside its masks) is the hit.
// Interactable is the handlers' business (Selectable).

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/gui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

struct UIRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    SceneObject* object = nullptr;
};

class EventSystem : public Component {
    VIALMIX_TYPE(EventSystem, Component)
public:
    float dragThreshold = 10.f;  // pixels

    // The most recently enabled event system, or null.
    static EventSystem* Current();

    // Raised on every frame the back key went down (after pointer events).
    CallbackList<> onBackKey;

    // What a pointer at `screen` would hit, top first.
    static std::vector<UIRaycastHit> RaycastAll(Vec2 screen);
    static UIRaycastHit Raycast(Vec2 screen);

    // Processes one frame's input (what Update does with engine Input).
    void Process(const Input& input);
    // Processes a single pointer event now (synthetic taps and drags).
    void ProcessPointer(const PointerEvent& event);
    // A scroll wheel at `screen`: OnScroll on the first scroll handler at or
    // above the hit. False when nothing took it.
    bool RaiseScroll(Vec2 screen, Vec2 delta);

    // The selected object (last pressed selectable); ISelect/IDeselect
    // handlers hear about changes.
    SceneObject* Selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object);

    // State of a pointer that is or was down (null when never seen).
    const PointerEventData* Pointer(int pointerId) const;

    // The component implementing H at or above `object`, first found, active
    // and enabled; null when none.
    template <class H>
    static H* FindHandler(SceneObject* object, SceneObject** owner = nullptr) {
        for (SceneObject* o = object; o; o = o->Parent()) {
            for (Component* c : o->Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (H* h = dynamic_cast<H*>(c)) {
                    if (owner) *owner = o;
                    return h;
                }
            }
        }
        return nullptr;
    }
    // Synthetic event: calls `call(handler)` on the H found at or above
    // `object`; returns the object that handled it, or null.
    template <class H, class Call>
    static SceneObject* Execute(SceneObject* object, Call&& call) {
        SceneObject* owner = nullptr;
        H* h = FindHandler<H>(object, &owner);
        if (h) call(*h);
        return h ? owner : nullptr;
    }
    // Ends the drag in progress of every pointer dragging `object`
    // (OnEndDrag), as if the pointer had been released off it.
    void EndDrag(SceneObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(const Time& time) override;

private:
    PointerEventData& Data(int pointerId);
    void Down(PointerEventData& d);
    void Move(PointerEventData& d);
    void Up(PointerEventData& d);
    std::vector<PointerEventData> pointers_;
    Handle<SceneObject> selected_;
};

}  // namespace engine
