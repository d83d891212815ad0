/*
 * Answers ray casts and point queries by testing the world outline of each registered collider.
 * Colliders join the registry when enabled and leave it when disabled, and each shape only has to
 * supply its corners, so boxes and polygons share the same tests. Outlines are rebuilt for every
 * query and so reflect the current transforms.
 */
#include "engine/scene2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene2d/BoxCollider2D.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/scene2d/PolygonCollider2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(BoxCollider2D);
VIALMIX_REGISTER_TYPE(PolygonCollider2D);

namespace {

bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is covered as well.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // One end must be strictly above p.y and the other not. That counts a shared corner
        // consistently and skips horizontal edges, so the division below never sees a zero height.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x <= x) in = !in;
        }
    }
    if (in) return true;
    // Points on an edge count as inside.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], b = poly[i];
        const Vec2 ab = b - a, ap = p - a;
        // cross divided by the edge length is the distance from the edge's line, so the test below
        // accepts points within 1e-5 units of it.
        const float cross = ab.x * ap.y - ab.y * ap.x;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        // Repeated points form an edge of zero length, which would divide by zero.
        if (len2 == 0.f) continue;
        const float t = (ap.x * ab.x + ap.y * ab.y) / len2;
        if (std::fabs(cross) <= 1e-5f * std::sqrt(len2) && t >= 0.f && t <= 1.f) return true;
    }
    return false;
}

bool Hit(const Collider2D& c, std::vector<Vec2>& scratch, Vec2 origin, Vec2 dir, float maxDistance,
         RaycastHit2D& out) {
    // WorldOutline only appends, so the shared buffer must be emptied for each collider.
    scratch.clear();
    c.WorldOutline(scratch);
    if (scratch.size() < 3) return false;
    // This comes first because a ray from inside would otherwise report the edge where it leaves.
    // It also serves zero directions, which go no further than the check below.
    if (Inside(scratch, origin)) {
        out = {const_cast<Collider2D*>(&c), origin, Vec2{-dir.x, -dir.y}, 0.f, 0.f};
        return true;
    }
    if (dir.x == 0.f && dir.y == 0.f) return false;
    float best = maxDistance;
    Vec2 normal;
    bool found = false;
    for (std::size_t i = 0, j = scratch.size() - 1; i < scratch.size(); j = i++) {
        const Vec2 a = scratch[j], b = scratch[i];
        const Vec2 e = b - a;
        // Solves origin + dir * t = a + e * u with cross products; zero means the ray runs
        // parallel to the edge.
        const float denom = dir.x * e.y - dir.y * e.x;
        if (denom == 0.f) continue;
        const Vec2 ao = a - origin;
        // As dir has unit length, t is a distance. From (0,0) along (1,0), the edge (2,-1) to
        // (2,1) gives denom 2, t = 4 / 2 = 2 and u = 1 / 2.
        const float t = (ao.x * e.y - ao.y * e.x) / denom;
        const float u = (ao.x * dir.y - ao.y * dir.x) / denom;
        // best starts at maxDistance, so an edge exactly at the limit still counts.
        if (t >= 0.f && u >= 0.f && u <= 1.f && t <= best) {
            best = t;
            const float len = std::hypot(e.x, e.y);
            normal = {e.y / len, -e.x / len};
            // Outlines may wind either way, so the normal is turned to face against the ray.
            if (normal.x * dir.x + normal.y * dir.y > 0.f) normal = {-normal.x, -normal.y};
            found = true;
        }
    }
    if (!found) return false;
    out = {const_cast<Collider2D*>(&c), origin + dir * best, normal, best, 0.f};
    return true;
}

}  // namespace

VIALMIX_REGISTER_TYPE(Collider2D);

void Collider2D::OnEnable() { ComponentRegistry<Collider2D>::Add(this); }
void Collider2D::OnDisable() { ComponentRegistry<Collider2D>::Remove(this); }

bool Collider2D::OverlapPoint(Vec2 world) const {
    std::vector<Vec2> outline;
    WorldOutline(outline);
    return Inside(outline, world);
}

void BoxCollider2D::WorldOutline(std::vector<Vec2>& out) const {
    const Affine2D m = WorldTransform::LocalToWorld(*Owner());
    const Vec2 h = size * 0.5f;
    out.push_back(m.Apply({offset.x - h.x, offset.y - h.y}));
    out.push_back(m.Apply({offset.x + h.x, offset.y - h.y}));
    out.push_back(m.Apply({offset.x + h.x, offset.y + h.y}));
    out.push_back(m.Apply({offset.x - h.x, offset.y + h.y}));
}

void PolygonCollider2D::WorldOutline(std::vector<Vec2>& out) const {
    const Affine2D m = WorldTransform::LocalToWorld(*Owner());
    for (const Vec2& p : points) out.push_back(m.Apply(p + offset));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    std::vector<RaycastHit2D> hits;
    const float len = std::hypot(direction.x, direction.y);
    // A zero direction stays zero instead of being divided by its length.
    const Vec2 dir = len > 0.f ? direction * (1.f / len) : Vec2{};
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(distance >= 0.f)) return hits;
    std::vector<Vec2> scratch;
    for (Collider2D* c : ComponentRegistry<Collider2D>::Items()) {
        RaycastHit2D h;
        if (Hit(*c, scratch, origin, dir, distance, h)) {
            h.fraction = std::isfinite(distance) && distance > 0.f ? h.distance / distance : 0.f;
            hits.push_back(h);
        }
    }
    // The sort must be stable to keep registry order among equal distances, such as several
    // colliders containing the origin at distance 0.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    auto hits = RaycastAll(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    for (Collider2D* c : ComponentRegistry<Collider2D>::Items())
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

}  // namespace engine
