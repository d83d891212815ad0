/*
 * Builds world placement by composing local Transforms along the parent chain, and splits a matrix
 * back into position, rotation and scales when an object is re-parented. LocalToWorld is the base
 * of the conversions: position, rotation, scale and the inverse all read its result, while z runs
 * through its own chain of adds and multiplies. Nothing is cached, so each call climbs to the root
 * and sees the current Transforms.
 */
#include "engine/core/WorldTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

Affine2D Affine2D::FromTransform(const Transform& t) {
    const float r = t.rotationZ * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    // The pair (a, b) is where the local x axis lands and (c, d) where y lands. With rotation 90
    // and scale (2, 1) they come out near (0, 2) and (-1, 0).
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.f || !std::isfinite(det)) return {};
    const float inv = 1.f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0.f, 0.f};
    // The translation must send the old origin back to zero: for scale 2 and tx 10, r.a is 0.5 and
    // r.tx is -5, so 10 maps to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D WorldTransform::LocalToWorld(const SceneObject& object) {
    Affine2D m = Affine2D::FromTransform(object.transform);
    // Each ancestor multiplies from the left, so the child's own transform applies first and the
    // root's last.
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) m = Affine2D::FromTransform(p->transform) * m;
    return m;
}

float WorldTransform::WorldZ(const SceneObject& object) {
    float z = object.transform.z;
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) z = p->transform.z + p->transform.scaleZ * z;
    return z;
}

Vec3 WorldTransform::Position(const SceneObject& object) {
    const Affine2D m = LocalToWorld(object);
    return {m.tx, m.ty, WorldZ(object)};
}

void WorldTransform::SetPosition(SceneObject& object, Vec3 world) {
    Vec3 local = world;
    if (const SceneObject* p = object.Parent()) local = InverseTransformPoint(*p, world);
    object.transform.x = local.x;
    object.transform.y = local.y;
    object.transform.z = local.z;
}

float WorldTransform::RotationZ(const SceneObject& object) {
    const Affine2D m = LocalToWorld(object);
    // This is the angle of the world x axis, so the result stays within -180 to 180: a chain
    // adding up to 200 reads as -160.
    return std::atan2(m.b, m.a) / kDegToRad;
}

void WorldTransform::SetRotationZ(SceneObject& object, float degrees) {
    float parent = object.Parent() ? RotationZ(*object.Parent()) : 0.f;
    object.transform.rotationZ = degrees - parent;
}

Vec2 WorldTransform::LossyScale(const SceneObject& object) {
    const Affine2D m = LocalToWorld(object);
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

Vec3 WorldTransform::TransformPoint(const SceneObject& object, Vec3 local) {
    const Vec2 p = LocalToWorld(object).Apply({local.x, local.y});
    float z = local.z;
    // Starts at the object itself, not its parent, because the point lies inside the object's
    // space.
    for (const SceneObject* o = &object; o; o = o->Parent()) z = o->transform.z + o->transform.scaleZ * z;
    return {p.x, p.y, z};
}

Vec3 WorldTransform::InverseTransformPoint(const SceneObject& object, Vec3 world) {
    const Vec2 p = WorldToLocal(object).Apply({world.x, world.y});
    // Undo the z chain from the root down.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    float z = world.z;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform;
        // A zero z scale flattened every input to one depth, so there is nothing to recover and 0
        // stands in. Otherwise, for z 10 and scaleZ 2, 16 goes back to 3.
        z = t.scaleZ != 0.f ? (z - t.z) / t.scaleZ : 0.f;
    }
    return {p.x, p.y, z};
}

Vec2 WorldTransform::TransformDirection(const SceneObject& object, Vec2 localDirection) {
    return LocalToWorld(object).ApplyVector(localDirection);
}

void WorldTransform::SetParentKeepWorld(SceneObject& object, SceneObject* parent) {
    // Both world values must be read before SetParent, since they depend on the chain it changes.
    const Affine2D world = LocalToWorld(object);
    const float worldZ = WorldZ(object);
    SceneObject* before = object.Parent();
    object.SetParent(parent);
    if (object.Parent() != parent) {
        (void)before;
        return;  // refused
    }
    const Affine2D local = parent ? WorldToLocal(*parent) * world : world;
    Transform& t = object.transform;
    t.x = local.tx;
    t.y = local.ty;
    const float sx = std::hypot(local.a, local.b);
    t.rotationZ = std::atan2(local.b, local.a) / kDegToRad;
    t.scaleX = sx;
    // Dividing the signed determinant by sx keeps a mirror: a = -1, d = 1 becomes rotation 180
    // with scales 1 and -1.
    t.scaleY = sx != 0.f ? local.Determinant() / sx : std::hypot(local.c, local.d);
    if (parent) {
        t.z = 0.f;
        t.z = InverseTransformPoint(*parent, {0.f, 0.f, worldZ}).z;
    } else {
        t.z = worldZ;
    }
}

}  // namespace engine
