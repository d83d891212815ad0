#pragma once
// Tween properties over a scene object's local transform. Each getter and
// setter holds the object by handle, so a tween outliving its object reads
// zeros and writes nothing.

#include "engine/core/SceneObject.h"
#include "engine/animation/TweenShortcuts.h"

namespace ui {

inline engine::TweenProperty<engine::Vec3> LocalPosition(engine::SceneObject* object) {
    engine::Handle<engine::SceneObject> h(object);
    return {[h] {
                auto* o = h.Get();
                return o ? engine::Vec3{o->transform.x, o->transform.y, o->transform.z} : engine::Vec3{};
            },
            [h](engine::Vec3 p) {
                if (auto* o = h.Get()) {
                    o->transform.x = p.x;
                    o->transform.y = p.y;
                    o->transform.z = p.z;
                }
            }};
}

inline engine::TweenProperty<engine::Vec3> LocalScale(engine::SceneObject* object) {
    engine::Handle<engine::SceneObject> h(object);
    return {[h] {
                auto* o = h.Get();
                return o ? engine::Vec3{o->transform.scaleX, o->transform.scaleY, o->transform.scaleZ}
                         : engine::Vec3{};
            },
            [h](engine::Vec3 s) {
                if (auto* o = h.Get()) {
                    o->transform.scaleX = s.x;
                    o->transform.scaleY = s.y;
                    o->transform.scaleZ = s.z;
                }
            }};
}

// Our transforms turn about z only, so of Euler angles only z is kept.
inline engine::TweenProperty<float> LocalRotationZ(engine::SceneObject* object) {
    engine::Handle<engine::SceneObject> h(object);
    return {[h] {
                auto* o = h.Get();
                return o ? o->transform.rotationZ : 0.f;
            },
            [h](float z) {
                if (auto* o = h.Get()) o->transform.rotationZ = z;
            }};
}

inline void SetLocalPosition(engine::SceneObject* o, engine::Vec3 p) {
    if (o) LocalPosition(o).set(p);
}
inline void SetLocalScale(engine::SceneObject* o, engine::Vec3 s) {
    if (o) LocalScale(o).set(s);
}
inline engine::Vec3 GetLocalPosition(engine::SceneObject* o) { return o ? LocalPosition(o).get() : engine::Vec3{}; }
inline engine::Vec3 GetLocalScale(engine::SceneObject* o) { return o ? LocalScale(o).get() : engine::Vec3{}; }

}  // namespace ui
