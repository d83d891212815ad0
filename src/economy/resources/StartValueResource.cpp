/*
 * Writes the start balance when the systems report ready on a first start. The event handler asks
 * isFirstStart at that moment, but the function must already be set when Enable runs, or nothing
 * is subscribed.
 */
#include "economy/resources/StartValueResource.h"

namespace economy {

namespace {
// Only its address is used: together with the object it identifies the listener, so Disable can
// pass an empty callback.
int kStartTag;
}

void StartValueResource::Enable() {
    if (subscribed_ || !onSystemsInitialized || !isFirstStart) return;
    onSystemsInitialized->Subscribe(framework::Listener<>::ForTarget(this, &kStartTag, [this] { OnSystemsInitialized(); }));
    subscribed_ = true;
}

void StartValueResource::Disable() {
    if (!subscribed_ || !onSystemsInitialized) return;
    onSystemsInitialized->Unsubscribe(framework::Listener<>::ForTarget(this, &kStartTag, [] {}));
    subscribed_ = false;
}

void StartValueResource::OnSystemsInitialized() {
    if (isFirstStart && isFirstStart()) SetDefaultValue();
}

void StartValueResource::SetDefaultValue() { SetValue(start ? start->Value() : DefaultValue()); }

void StartValueResource::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onSystemsInitialized", onSystemsInitialized);
    v.Field("_start", start);
}

}  // namespace economy
