#pragma once
// Geometry helpers for mesh tests: area and extents of what a mesh covers.

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh2D.h"

namespace meshtest {

inline float TriangleArea(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Area covered by the triangles whose first vertex has the given colour
// (every vertex of a triangle shares it in these meshes); any colour when null.
inline float Area(const engine::Mesh2D& m, const engine::Color* only = nullptr) {
    float sum = 0.f;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        if (only && !(a.color == *only)) continue;
        sum += TriangleArea(a.position, m.vertices[m.indices[i + 1]].position, m.vertices[m.indices[i + 2]].position);
    }
    return sum;
}

}  // namespace meshtest
