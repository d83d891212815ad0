#pragma once
// Triangles in screen pixels (origin top-left, y down), ready for a
// RenderDevice. The builders below turn sprites, nine-slices, lines,
// gradients and radial fills into triangles, so every driver draws the same
// shapes and tests can check geometry without a window.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 position;          // screen pixels
    Color color;            // straight alpha; multiplies the texture
    Vec2 uv;                // 0..1 over the texture
};

struct Mesh2D {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() { vertices.clear(); indices.clear(); }
    bool Empty() const { return indices.empty(); }
    // A convex polygon given in order, as a fan.
    void AddConvex(const Vertex* points, int count);
};

// Local-to-screen placement: screen = origin + ax * local.x + ay * local.y.
// Local space is the image's own: pixels, x right, y down.
struct Placement2D {
    Vec2 origin;
    Vec2 ax{1.f, 0.f};
    Vec2 ay{0.f, 1.f};

    Vec2 Apply(Vec2 local) const { return origin + ax * local.x + ay * local.y; }
    // Scale, then a counter-clockwise rotation (as seen on screen) in degrees,
    // then a move to `position`.
    static Placement2D Trs(Vec2 position, float degreesCcw, Vec2 scale);
    Placement2D Then(const Placement2D& outer) const;  // this first, then outer
};

struct PixelRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // top-left origin
};

// Nine-slice borders in texture pixels.
struct Borders {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
};

enum class GradientDirection { Vertical, Horizontal };  // from top / from left

namespace mesh {

// A textured rectangle of `size` local pixels whose pivot (0..1, from the
// top-left) sits at the placement's origin.
void AddQuad(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color color,
             PixelRect uv = {0.f, 0.f, 1.f, 1.f});
// A rectangle of `size` whose corners keep the texture's border pixels at
// their own size while the middle stretches. Borders larger than the size
// shrink proportionally so opposite corners never overlap.
void AddNineSlice(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Vec2 textureSize,
                  Borders borders, Color color);
// A polyline `width` pixels wide in screen space; colour runs from `from` at
// the first point to `to` at the last. Fewer than two points draws nothing.
void AddLine(Mesh2D& out, const std::vector<Vec2>& points, float width, Color from, Color to);
// A rectangle shaded from `from` to `to` along `direction`.
void AddGradient(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color from, Color to,
                 GradientDirection direction);
// The part `amount` (0..1) of a full turn of the rectangle, swept from
// `startDegrees` (0 = up, clockwise as seen on screen when `clockwise`)
// around its centre, textured like AddQuad.
void AddRadialFill(Mesh2D& out, const Placement2D& place, Vec2 size, Vec2 pivot, Color color, float amount,
                   float startDegrees = 0.f, bool clockwise = true);

}  // namespace mesh
}  // namespace engine
