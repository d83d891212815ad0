#pragma once
// A tiny anti-aliased rasteriser for the generated art. Shapes are signed
// distance functions in pixels (negative inside); painting one covers each
// pixel by how far its centre lies inside the edge, which gives a clean
// one-pixel anti-aliased rim at any size without supersampling.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Vec2 {
    float x = 0.f, y = 0.f;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
Vec2 Rotate(Vec2 p, float radians);

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
};
Rgba Hex(const char* hex, float alpha = 1.f);  // "#RRGGBB"
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float amount);  // amount > 0 lightens towards white, < 0 darkens
Rgba WithAlpha(Rgba c, float a);

using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Rgba(Vec2)>;

// Shapes (distances in pixels).
Sdf Circle(Vec2 centre, float radius);
Sdf Ellipse(Vec2 centre, Vec2 radii);  // approximate, good near the edge
Sdf RoundBox(Vec2 centre, Vec2 halfSize, float radius);
Sdf Capsule(Vec2 a, Vec2 b, float radius);
Sdf Polygon(std::vector<Vec2> points);  // any simple polygon
// Ring segment of centre radius `radius` and half thickness `half`, from angle
// a0 to a1 (radians, y down, a0 < a1), with round caps.
Sdf Arc(Vec2 centre, float radius, float half, float a0, float a1);
Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Inflate(Sdf a, float by);     // rounds corners outwards
Sdf Outline(Sdf a, float half);   // a stroke along the edge
Sdf Translate(Sdf a, Vec2 by);

Paint Solid(Rgba c);
// Linear gradient from `c0` at `p0` to `c1` at `p1`.
Paint Linear(Vec2 p0, Rgba c0, Vec2 p1, Rgba c1);
Paint Radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

class Image {
public:
    Image(int width, int height);
    int Width() const { return data.w; }
    int Height() const { return data.h; }

    // Covers the shape with the paint. `feather` widens the edge (pixels) for
    // soft shadows and glows; 1 is a crisp anti-aliased edge.
    void Fill(const Sdf& shape, const Paint& paint, float feather = 1.f, float opacity = 1.f);
    // Draws `other` with its top-left corner at (x, y), source-over.
    void Draw(const Image& other, int x, int y, float opacity = 1.f);
    Rgba At(int x, int y) const;

    // Writes an 8-bit RGBA PNG; false with `error` set when the file can't be written.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    void Blend(int index, Rgba c, float coverage);
    struct Data {
        int w = 0, h = 0;
        std::vector<float> px;  // premultiplied RGBA
    } data;
};

}  // namespace art
