#pragma once
// World placement of scene objects in the 2D scene. Each object's local
// Transform is applied as scale, then rotation about z, then translation, and
// parents apply theirs on top. For UI objects under a screen-space canvas the
// canvas root maps canvas units to screen pixels, so "world" there means
// screen pixels (origin bottom-left, y up), the Input space.
//
// z is carried along (added up, scaled by the parents' z scale) but takes no
// part in rotation. Shear (a rotated child under a non-uniformly scaled
// parent) cannot be expressed by a local Transform: re-parenting such an
// object keeps its world position exactly and its rotation and scale as
// closely as a rotation and two scales can.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
struct Transform;

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static Affine2D FromTransform(const Transform& t);
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Identity when the matrix is singular (a zero scale somewhere).
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
    // (this * other) applies `other` first.
    Affine2D operator*(const Affine2D& other) const;
};

class WorldTransform {
public:
    static Affine2D LocalToWorld(const SceneObject& object);
    static Affine2D WorldToLocal(const SceneObject& object) { return LocalToWorld(object).Inverse(); }

    static Vec3 Position(const SceneObject& object);
    static void SetPosition(SceneObject& object, Vec3 world);
    // Degrees, counter-clockwise; the sum of the chain's rotations (negated
    // where a parent mirrors).
    static float RotationZ(const SceneObject& object);
    static void SetRotationZ(SceneObject& object, float degrees);
    // Absolute sizes of the world x and y axes of the object.
    static Vec2 LossyScale(const SceneObject& object);

    // A point in the object's local space to world space and back.
    static Vec3 TransformPoint(const SceneObject& object, Vec3 local);
    static Vec3 InverseTransformPoint(const SceneObject& object, Vec3 world);
    static Vec2 TransformDirection(const SceneObject& object, Vec2 localDirection);

    // Moves `object` under `parent` (null: to the scene roots), rewriting its
    // local Transform so its world placement stays. Refused (logged, nothing
    // changes) where SceneObject::SetParent refuses.
    static void SetParentKeepWorld(SceneObject& object, SceneObject* parent);

private:
    static float WorldZ(const SceneObject& object);
};

}  // namespace engine
