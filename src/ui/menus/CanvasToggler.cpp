/*
 * Funnels two lists of events into one delayed alpha change, tracked by a single routine handle in
 * data_.
 */
#include "ui/menus/CanvasToggler.h"

namespace ui {

VIALMIX_REGISTER_TYPE(CanvasToggler);

void CanvasToggler::OnEnable() {
    for (framework::SimpleEvent* e : onEnable)
        if (e) e->Subscribe(framework::Listener<>::Bind(this, &CanvasToggler::Show));
    for (framework::SimpleEvent* e : onDisable)
        if (e) e->Subscribe(framework::Listener<>::Bind(this, &CanvasToggler::Hide));
}

void CanvasToggler::OnDisable() {
    // Removal binds the same object and method as OnEnable(), pair by pair, so both lists must
    // stay unchanged while enabled.
    for (framework::SimpleEvent* e : onEnable)
        if (e) e->Unsubscribe(framework::Listener<>::Bind(this, &CanvasToggler::Show));
    for (framework::SimpleEvent* e : onDisable)
        if (e) e->Unsubscribe(framework::Listener<>::Bind(this, &CanvasToggler::Hide));
}

void CanvasToggler::Toggle(bool show) {
    auto& scheduler = engine::RoutineScheduler::Main();
    // The pending change is stopped before its handle is overwritten; otherwise it would still set
    // its alpha later.
    scheduler.Stop(data_.routine);
    data_.routine = scheduler.Start(SetAlphaAfter(show ? enableDelay : disableDelay, show ? 1.f : 0.f), {},
                                    engine::Handle<engine::Object>(this));
}

engine::Routine CanvasToggler::SetAlphaAfter(float delay, float alpha) {
    co_await engine::WaitSeconds(delay);
    // The group is fetched after the wait, since it may have gone meanwhile.
    if (engine::CanvasGroup* group = data_.canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace ui
