/*
 * Runs a chain of rotation tweens in which the end of one turn starts the next while the part is
 * active, with turning_ set for as long as a turn runs.
 */
#include "ui/map/UI_MapCompassWiggle.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapCompassWiggle);

void UI_MapCompassWiggle::Activated() {
    UIBehaviour_Component::Activated();
    // A reopening while the last turn still runs goes on from that turn.
    if (!turning_) Turn();
}

void UI_MapCompassWiggle::Deactivated() { UIBehaviour_Component::Deactivated(); }

void UI_MapCompassWiggle::Turn() {
    engine::SceneObject* o = Owner();
    turning_ = true;
    engine::TweenProperty<float> z{[o] { return o->transform.rotationZ; }, [o](float v) { o->transform.rotationZ = v; }};
    engine::RotateTo(z, engine::Random::Range(angles.x, angles.y), engine::Random::Range(speeds.x, speeds.y),
                     engine::RotateMode::Shortest, engine::TweenTarget(o))
        .OnComplete([h = engine::Handle<UI_MapCompassWiggle>(this)] {
            // The handle gives null once the component is gone, and the chain ends there.
            UI_MapCompassWiggle* self = h.Get();
            if (!self) return;
            // Cleared before the active check, so a chain that stops while closed can be started
            // again by Activated().
            self->turning_ = false;
            if (self->IsActive()) self->Turn();
        });
}

}  // namespace ui
