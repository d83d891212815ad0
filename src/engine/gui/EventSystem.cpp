/*
 * Routes pointer events to handler components found by hit-testing the canvases and climbing from
 * the hit object. Each pointer id has a record that carries its press target, drag target and
 * click eligibility from Down through Move to Up, which clears them. Handlers run in the middle of
 * these steps and may change the record, so drag targets are fetched again after a callback.
 * Enabled systems form a list whose last entry is the current one.
 */
#include "engine/gui/EventSystem.h"

#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/GraphicRaycaster.h"

namespace engine {

VIALMIX_REGISTER_TYPE(EventSystem);

namespace {
EventSystem* gCurrent = nullptr;
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> v;
    return v;
}
}  // namespace

EventSystem* EventSystem::Current() { return gCurrent; }

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    gCurrent = this;
}

void EventSystem::OnDisable() {
    auto& v = EnabledSystems();
    std::erase(v, this);
    // With A then B enabled, disabling B makes A current again, while disabling A leaves B
    // current.
    gCurrent = v.empty() ? nullptr : v.back();
}

void EventSystem::Update(const Time&) { Process(Engine::Current().GetInput()); }

std::vector<UIRaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    // Layout is refreshed first so the test uses current rectangles; every raycast therefore pays
    // for a full layout pass.
    Canvas::UpdateAll();
    std::vector<UIRaycastHit> out;
    // This is a copy because Layers refills its shared vector on each call.
    const std::vector<Canvas*> layers = Canvas::Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas* canvas = *it;
        const GraphicRaycaster* caster = canvas->Owner()->GetComponent<GraphicRaycaster>();
        if (!caster || !caster->Enabled()) continue;
        const std::size_t first = out.size();
        canvas->Walk([&](SceneObject& object, const CanvasWalkState& s) {
            Graphic* g = object.GetComponent<Graphic>();
            if (!g || !g->Enabled() || !g->raycastTarget || !s.blocksRaycasts) return;
            if (g->HitTest(screen, s)) out.push_back({g, canvas, &object});
        });
        // Only this canvas's slice is turned round. Paint order A, B becomes B, A, while hits from
        // higher canvases stay ahead of it.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());  // top-most first
    }
    return out;
}

UIRaycastHit EventSystem::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? UIRaycastHit{} : hits.front();
}

PointerEventData& EventSystem::Data(int pointerId) {
    for (auto& d : pointers_)
        if (d.pointerId == pointerId) return d;
    // Records are not erased after release, so a pointer that has gone up can still be looked up
    // by id.
    pointers_.push_back({});
    pointers_.back().pointerId = pointerId;
    return pointers_.back();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const auto& d : pointers_)
        if (d.pointerId == pointerId) return &d;
    return nullptr;
}

void EventSystem::Process(const Input& input) {
    for (const PointerEvent& e : input.PointerEvents()) ProcessPointer(e);
    if (input.GetBackKeyDown()) onBackKey.Raise();
}

void EventSystem::ProcessPointer(const PointerEvent& e) {
    PointerEventData& d = Data(e.pointerId);
    const Vec2 p{e.x, e.y};
    switch (e.phase) {
        case PointerPhase::Down:
            d.delta = {};
            d.position = p;
            Down(d);
            break;
        case PointerPhase::Move:
            d.delta = p - d.position;
            d.position = p;
            Move(d);
            break;
        case PointerPhase::Up:
            // A release away from the last known position is first played as a move. Down at (0,
            // 0) and Up at (30, 0) with no move between still starts a drag at threshold 10, if a
            // drag handler was found.
            if (p != d.position) {
                d.delta = p - d.position;
                d.position = p;
                Move(d);
            }
            d.delta = {};
            Up(d);
            break;
    }
}

void EventSystem::Down(PointerEventData& d) {
    const UIRaycastHit hit = Raycast(d.position);
    d.pointerCurrentRaycast = hit.object;
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    SceneObject* press = Execute<IPointerDownHandler>(hit.object, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the click handler's object becomes the press target but is not called
    // yet. FindHandler leaves press null when it finds none.
    if (!press) FindHandler<IPointerClickHandler>(hit.object, &press);
    d.pointerPress = press;
    d.rawPointerPress = hit.object;
    SceneObject* selectable = press;
    // A press that found no handler passes null here, which clears the selection.
    if (selectable != Selected()) SetSelected(selectable);
    SceneObject* drag = nullptr;
    // The drag target is searched for separately from the press target, so a button can take the
    // press while an ancestor takes the drag.
    FindHandler<IDragHandler>(hit.object, &drag);
    d.pointerDrag = drag;
    if (drag) Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(d);
    });
}

void EventSystem::Move(PointerEventData& d) {
    if (!d.rawPointerPress && !d.pointerDrag && !d.pointerPress) return;
    SceneObject* drag = d.pointerDrag.Get();
    // Without a drag handler, movement never costs the click, however far the pointer goes.
    if (!drag) return;
    if (!d.dragging) {
        const Vec2 moved = d.position - d.pressPosition;
        // The distance is a straight line from the press point, not the path travelled: an offset
        // of (6, 8) is 10 and starts a drag at threshold 10.
        if (std::hypot(moved.x, moved.y) < dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // When press and drag targets are the same object, it keeps the press and gets OnPointerUp
        // at the real release.
        if (SceneObject* press = d.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
        d.eligibleForClick = false;
    }
    // Fetched again because OnBeginDrag may have ended the drag. The move that crosses the
    // threshold delivers both OnBeginDrag and OnDrag.
    if (SceneObject* dragNow = d.pointerDrag.Get())
        Execute<IDragHandler>(dragNow, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(PointerEventData& d) {
    SceneObject* press = d.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The hit test comes after OnPointerUp, so it sees whatever that handler changed.
    const UIRaycastHit hit = Raycast(d.position);
    d.pointerCurrentRaycast = hit.object;
    SceneObject* clickOwner = nullptr;
    FindHandler<IPointerClickHandler>(hit.object, &clickOwner);
    // Owners are compared, not raw hits: pressing a button's label and releasing on its background
    // both lead to the button and click it.
    if (press && clickOwner == press && d.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // If a handler above called EndDrag, pointerDrag is already null and OnEndDrag is not sent
    // twice.
    if (SceneObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

bool EventSystem::RaiseScroll(Vec2 screen, Vec2 delta) {
    // A temporary record with id -1 keeps scrolling from disturbing the state of pointers that are
    // down.
    PointerEventData d;
    d.pointerId = -1;
    d.position = screen;
    d.scrollDelta = delta;
    const UIRaycastHit hit = Raycast(screen);
    d.pointerCurrentRaycast = hit.object;
    return Execute<IScrollHandler>(hit.object, [&](IScrollHandler& h) { h.OnScroll(d); }) != nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks, so Selected() already gives the new object inside OnDeselect,
    // and selecting that object again from there returns early.
    selected_ = object;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::EndDrag(SceneObject* object) {
    for (PointerEventData& d : pointers_) {
        // A drag still below the threshold does not match and stays pending. For one that does,
        // the click was already lost when the drag began, so the later Up sends neither a click
        // nor a second OnEndDrag.
        if (d.dragging && d.pointerDrag.Get() == object) {
            Execute<IEndDragHandler>(object, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
            d.dragging = false;
            d.pointerDrag = nullptr;
        }
    }
}

}  // namespace engine
