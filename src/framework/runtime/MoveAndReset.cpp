/*
 * Drifts an object along its own rotated axes and sends it back to a start height once it has sunk
 * far enough. Movement changes the local transform, while the reset test and the jump use world
 * coordinates.
 */
#include "framework/runtime/MoveAndReset.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WorldTransform.h"

namespace framework {

VIALMIX_REGISTER_TYPE(MoveAndReset);

void MoveAndReset::Awake() { speed = engine::Random::Range(speedRange.x, speedRange.y); }

void MoveAndReset::Update(const engine::Time& time) {
    engine::SceneObject& o = *Owner();
    if (move) {
        // Along the object's own axes: the step turned by its rotation.
        const float r = o.transform.rotationZ * 3.14159265f / 180.f;
        const float step = time.deltaTime * speed;
        const engine::Vec3 d = direction * step;
        // Turned by 90 degrees, a step of (0, 1) moves x by -1 and leaves y practically unchanged.
        o.transform.x += d.x * std::cos(r) - d.y * std::sin(r);
        o.transform.y += d.x * std::sin(r) + d.y * std::cos(r);
        o.transform.z += d.z;
    }
    // Tested even when move is off, so an object lowered by its parent is reset too.
    if (engine::WorldTransform::Position(o).y <= yReset)
        engine::WorldTransform::SetPosition(o, {engine::Random::Range(resetXRange.x, resetXRange.y), resetY, 0.f});
}

}  // namespace framework
