/*
 * Turns shapes into vertices and triangle indices appended to a Mesh2D, so one mesh can hold
 * several shapes. Each builder works out its corner points, maps them to the screen through a
 * placement and hands the polygon to AddConvex, which does the writing. AddLine takes no
 * placement, as its points are already on screen. The line and radial builders keep their working
 * rows in thread_local vectors that are refilled on each call.
 */
#include "engine/render/Mesh2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The uv is the point's fraction of `size` mapped into the `uv` rectangle; a zero size gives
// fraction 0 in place of a division by zero.
Vertex At(const Placement2D& place, Vec2 local, Vec2 size, Color color, PixelRect uv) {
    const Vec2 t{size.x > 0.f ? local.x / size.x : 0.f, size.y > 0.f ? local.y / size.y : 0.f};
    return {place.Apply(local), color, {uv.x + t.x * uv.width, uv.y + t.y * uv.height}};
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// `points` must not lie inside this mesh's own vertices, since the insert may move them.
void Mesh2D::AddConvex(const Vertex* points, int count) {
    if (count < 3) return;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), points, points + count);
    // Indices count from the vertices already present: a quad added to a mesh of 4 gives 4,5,6 and
    // 4,6,7.
    for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

Placement2D Placement2D::Trs(Vec2 position, float degreesCcw, Vec2 scale) {
    const float c = std::cos(degreesCcw * kDegToRad), s = std::sin(degreesCcw * kDegToRad);
    // Screen y points down, hence the minus on s: at 90 degrees local x maps to (0, -1), which is
    // up on screen.
    return {position, Vec2{c, -s} * scale.x, Vec2{s, c} * scale.y};
}

Placement2D Placement2D::Then(const Placement2D& outer) const {
    const Vec2 o = outer.Apply(origin);
    // The axes are directions, so they pass through outer's axes alone; only the origin takes
    // outer's offset.
    const Vec2 x = outer.ax * ax.x + outer.ay * ax.y;
    const Vec2 y = outer.ax * ay.x + outer.ay * ay.y;
    return {o, x, y};
}

namespace mesh {

void AddQuad(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color color, PixelRect uv) {
    // Moves the origin to the rectangle's top-left corner: size 100 x 40 with pivot (0.5, 0.5)
    // starts at local (-50, -20).
    const Placement2D p{place.Apply({-pivot.x * size.x, -pivot.y * size.y}), place.ax, place.ay};
    const Vertex v[4] = {At(p, {0, 0}, size, color, uv), At(p, {size.x, 0}, size, color, uv),
                         At(p, {size.x, size.y}, size, color, uv), At(p, {0, size.y}, size, color, uv)};
    out.AddConvex(v, 4);
}

void AddNineSlice(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Vec2 tex, Borders b, Color color) {
    if (tex.x <= 0.f || tex.y <= 0.f) return;
    // Borders of 30 + 30 on a width of 40 are scaled by 40/60, so each side column becomes 20 wide
    // and nothing is left between them.
    const float fx = (b.left + b.right > size.x && b.left + b.right > 0.f) ? size.x / (b.left + b.right) : 1.f;
    const float fy = (b.top + b.bottom > size.y && b.top + b.bottom > 0.f) ? size.y / (b.top + b.bottom) : 1.f;
    const float xs[4] = {0.f, b.left * fx, size.x - b.right * fx, size.x};
    const float ys[4] = {0.f, b.top * fy, size.y - b.bottom * fy, size.y};
    // Texture coordinates use the unscaled borders, so a shrunken corner still shows its whole
    // piece of the texture, squeezed.
    const float us[4] = {0.f, b.left / tex.x, 1.f - b.right / tex.x, 1.f};
    const float vs[4] = {0.f, b.top / tex.y, 1.f - b.bottom / tex.y, 1.f};
    const Vec2 shift{-pivot.x * size.x, -pivot.y * size.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A zero border or a used-up middle gives an empty cell, which adds no triangles.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vertex v[4] = {
                {place.Apply(Vec2{xs[i], ys[j]} + shift), color, {us[i], vs[j]}},
                {place.Apply(Vec2{xs[i + 1], ys[j]} + shift), color, {us[i + 1], vs[j]}},
                {place.Apply(Vec2{xs[i + 1], ys[j + 1]} + shift), color, {us[i + 1], vs[j + 1]}},
                {place.Apply(Vec2{xs[i], ys[j + 1]} + shift), color, {us[i], vs[j + 1]}},
            };
            out.AddConvex(v, 4);
        }
    }
}

void AddLine(Mesh2D& out, const std::vector<Vec2>& pts, float width, Color from, Color to) {
    if (pts.size() < 2 || width <= 0.f) return;
    // Drawn every frame for every stream: the working rows keep their storage.
    thread_local std::vector<float> along;
    thread_local std::vector<Vec2> left, right;
    along.assign(pts.size(), 0.f);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Vec2 d = pts[i] - pts[i - 1];
        along[i] = along[i - 1] + std::sqrt(d.x * d.x + d.y * d.y);
    }
    // The floor keeps the divisions below defined when all points coincide; every vertex then gets
    // `from`.
    const float total = std::max(along.back(), 1e-6f);
    // The segment's direction turned by a quarter and scaled to length 1, or zero when both points
    // coincide.
    auto normal = [&](std::size_t a, std::size_t b) {
        const Vec2 d = pts[b] - pts[a];
        const float l = std::sqrt(d.x * d.x + d.y * d.y);
        return l > 1e-6f ? Vec2{-d.y / l, d.x / l} : Vec2{0.f, 0.f};
    };
    const float half = width * 0.5f;
    left.assign(pts.size(), {});
    right.assign(pts.size(), {});
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vec2 n;
        if (i == 0) n = normal(0, 1);
        else if (i + 1 == pts.size()) n = normal(i - 1, i);
        else {
            const Vec2 a = normal(i - 1, i), b = normal(i, i + 1);
            Vec2 m = a + b;
            const float l = std::sqrt(m.x * m.x + m.y * m.y);
            // Miter join, limited so a sharp turn never throws a spike.
            m = l > 1e-6f ? m * (1.f / l) : a;
            // Keeping the width through a bend needs an offset of 1/cos of half the turn: a right
            // angle gives 1/0.707, about 1.41 times `half`. The floor of 0.5 caps it at 2 times.
            const float cosHalf = std::max(0.5f, m.x * a.x + m.y * a.y);
            n = m * (1.f / cosHalf);
        }
        left[i] = pts[i] + n * half;
        right[i] = pts[i] - n * half;
    }
    for (std::size_t i = 1; i < pts.size(); ++i) {
        // Colour follows distance and not point count: with points at 0, 30 and 100 pixels along,
        // the middle one is 0.3 of the way to `to`. The u coordinate restarts at 0 on each
        // segment.
        const Color c0 = Lerp(from, to, along[i - 1] / total), c1 = Lerp(from, to, along[i] / total);
        const Vertex v[4] = {{left[i - 1], c0, {0, 0}}, {left[i], c1, {1, 0}}, {right[i], c1, {1, 1}}, {right[i - 1], c0, {0, 1}}};
        out.AddConvex(v, 4);
    }
}

void AddGradient(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color from, Color to, GradientDirection dir) {
    const Placement2D p{place.Apply({-pivot.x * size.x, -pivot.y * size.y}), place.ax, place.ay};
    const bool vertical = dir == GradientDirection::Vertical;
    // Only the corners carry colour; interpolation across the two triangles makes the ramp.
    const Vertex v[4] = {{p.Apply({0, 0}), from, {0, 0}},
                         {p.Apply({size.x, 0}), vertical ? from : to, {1, 0}},
                         {p.Apply({size.x, size.y}), to, {1, 1}},
                         {p.Apply({0, size.y}), vertical ? to : from, {0, 1}}};
    out.AddConvex(v, 4);
}

void AddRadialFill(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color color, float amount,
                   float startDegrees, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    const Placement2D p{place.Apply({-pivot.x * size.x, -pivot.y * size.y}), place.ax, place.ay};
    const Vec2 c{size.x * 0.5f, size.y * 0.5f};
    // The rectangle's edge point in the direction of `deg` (0 = up, clockwise).
    auto edge = [&](float deg) {
        const float r = deg * kDegToRad;
        const Vec2 d{std::sin(r), -std::cos(r)};
        // tx and ty are the distances from the centre to the vertical and horizontal sides along
        // d, and the nearer one is the edge. For 100 x 50 at 90 degrees tx is 50 and ty is 1e30,
        // standing for a side that is never reached, so the point is (100, 25).
        const float tx = std::fabs(d.x) > 1e-6f ? c.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? c.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    const float sweep = 360.f * amount * (clockwise ? 1.f : -1.f);
    // Sample the sweep finely and through every corner so edges stay straight.
    thread_local std::vector<float> angles;
    angles.clear();
    // Slices span at most 10 degrees: a quarter turn gives 9 steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 10.f)));
    for (int i = 0; i <= steps; ++i) angles.push_back(startDegrees + sweep * i / steps);
    // Angle from straight up to the top-right corner, 45 for a square; the other three corners
    // mirror it.
    const float cornerDeg = std::atan2(c.x, c.y) / kDegToRad;
    for (float corner : {cornerDeg, 180.f - cornerDeg, 180.f + cornerDeg, 360.f - cornerDeg}) {
        // Corners repeat every full turn, so a sweep below 0 or past 360 still finds them: from 0
        // to -90 it meets the 315 corner of a square as -45. These turns cover starts from -360 to
        // 720 in either direction.
        for (float k = -720.f; k <= 720.f; k += 360.f) {
            const float a = corner + k;
            const float lo = std::min(startDegrees, startDegrees + sweep), hi = std::max(startDegrees, startDegrees + sweep);
            // The bounds are strict because both ends of the sweep are already in the list.
            if (a > lo && a < hi) angles.push_back(a);
        }
    }
    // Puts the corners in their places between the samples. It also makes an anticlockwise sweep
    // ascend, so triangles wind the same way for both directions.
    std::sort(angles.begin(), angles.end());
    // The centre and edge points take their uv from their place in the rectangle, so a partial
    // fill uncovers the picture without stretching it.
    const Vertex centre = At(p, c, size, color, {0, 0, 1, 1});
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const Vertex tri[3] = {centre, At(p, edge(angles[i - 1]), size, color, {0, 0, 1, 1}),
                               At(p, edge(angles[i]), size, color, {0, 0, 1, 1})};
        out.AddConvex(tri, 3);
    }
}

}  // namespace mesh
}  // namespace engine
