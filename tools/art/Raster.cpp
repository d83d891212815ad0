/*
 * Draws shapes into a floating-point image and writes it as a PNG. A shape is a function giving a
 * signed distance from a point, negative inside and positive outside, and a paint is a function
 * giving a colour at a point. Small shapes are combined into larger ones, then Fill samples shape
 * and paint at every pixel centre and blends the result over what is there. Pixels are held with
 * colour already multiplied by alpha, and At divides it out again for Draw and SavePng.
 */
#include "Raster.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Most significant byte first, the order PNG uses for its integers.
void PutBe32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

// The length counts the body alone, while the checksum covers the four type letters and the body,
// so the two are joined before crc32 runs.
void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& body) {
    PutBe32(out, static_cast<std::uint32_t>(body.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBe32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace

Vec2 Rotate(Vec2 p, float r) {
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Skips the first character and reads the rest as hex digits: "#ff8000" gives 1, 0.502, 0.
Rgba Hex(const char* hex, float alpha) {
    const unsigned v = static_cast<unsigned>(std::strtoul(hex + 1, nullptr, 16));
    return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A positive amount moves towards white, a negative one towards black: 0.5 becomes 0.6 at 0.2 and
// 0.4 at -0.2. The target carries the colour's own alpha, so alpha stays as it was.
Rgba Shade(Rgba c, float amount) {
    const Rgba target = amount >= 0.f ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
    return Mix(c, target, std::fabs(amount));
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Sdf Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(p - centre) - radius; };
}

// Exact on the outline but only approximate away from it. With radii 40 and 20, a point 50 along x
// has k = 1.25 and returns 5, though it lies 10 outside, so feathered edges are wider there.
Sdf Ellipse(Vec2 centre, Vec2 radii) {
    return [=](Vec2 p) {
        const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        const float k = Length(q);
        return (k - 1.f) * std::min(radii.x, radii.y);
    };
}

// `half` includes the rounded corners. With half 30 by 20 and radius 5, a point 35 to the right of
// the centre gives d = (10, -15) and a distance of 5.
Sdf RoundBox(Vec2 centre, Vec2 half, float radius) {
    return [=](Vec2 p) {
        const Vec2 d{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
        const Vec2 o{std::max(d.x, 0.f), std::max(d.y, 0.f)};
        return Length(o) + std::min(std::max(d.x, d.y), 0.f) - radius;
    };
}

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        const float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f));
        return Length(pa - ba * h) - radius;
    };
}

// Needs at least one vertex. Keeps the smallest squared distance to an edge and takes one root at
// the end.
Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        float d = Dot(p - v[0], p - v[0]);
        float s = 1.f;
        // j trails i and starts at the last vertex, which closes the outline.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
            d = std::min(d, Dot(b, b));
            const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
            // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means
            // inside, whichever way the vertices run.
            if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf Arc(Vec2 centre, float radius, float half, float a0, float a1) {
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        float a = std::atan2(q.y, q.x);
        // Bring the angle into [a0, a0 + 2pi).
        while (a < a0) a += 6.2831853f;
        while (a >= a0 + 6.2831853f) a -= 6.2831853f;
        // Within the sweep the distance is to the ring; past it, to the nearer end point, which
        // gives round caps. a1 is compared after the wrap, so it must be counted upwards from a0.
        if (a <= a1) return std::fabs(Length(q) - radius) - half;
        const Vec2 e0 = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
        const Vec2 e1 = centre + Vec2{std::cos(a1), std::sin(a1)} * radius;
        return std::min(Length(p - e0), Length(p - e1)) - half;
    };
}

Sdf Star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = rotation + 3.14159265f * i / points;
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(v));
}

// The combinators capture their shapes by value, so a result doesn't depend on its arguments
// staying alive.
Sdf Union(Sdf a, Sdf b) { return [=](Vec2 p) { return std::min(a(p), b(p)); }; }
Sdf Intersect(Sdf a, Sdf b) { return [=](Vec2 p) { return std::max(a(p), b(p)); }; }
Sdf Subtract(Sdf a, Sdf b) { return [=](Vec2 p) { return std::max(a(p), -b(p)); }; }
Sdf Inflate(Sdf a, float by) { return [=](Vec2 p) { return a(p) - by; }; }
Sdf Outline(Sdf a, float half) { return [=](Vec2 p) { return std::fabs(a(p)) - half; }; }
Sdf Translate(Sdf a, Vec2 by) { return [=](Vec2 p) { return a(p - by); }; }

Paint Solid(Rgba c) { return [=](Vec2) { return c; }; }

// Clamped to the end colours beyond p0 and p1; the small floor avoids dividing by zero when they
// coincide, which gives c0.
Paint Linear(Vec2 p0, Rgba c0, Vec2 p1, Rgba c1) {
    return [=](Vec2 p) {
        const Vec2 d = p1 - p0;
        return Mix(c0, c1, Clamp01(Dot(p - p0, d) / std::max(Dot(d, d), 1e-6f)));
    };
}

Paint Radial(Vec2 centre, float radius, Rgba inner, Rgba outer) {
    return [=](Vec2 p) { return Mix(inner, outer, Clamp01(Length(p - centre) / radius)); };
}

Image::Image(int width, int height) {
    data.w = width;
    data.h = height;
    data.px.assign(static_cast<std::size_t>(width) * height * 4, 0.f);
}

// Takes a colour not yet multiplied by alpha. Half-transparent white over an empty pixel stores
// 0.5 in all four channels.
void Image::Blend(int i, Rgba c, float coverage) {
    const float a = Clamp01(c.a * coverage);
    float* d = &data.px[static_cast<std::size_t>(i) * 4];
    d[0] = c.r * a + d[0] * (1.f - a);
    d[1] = c.g * a + d[1] * (1.f - a);
    d[2] = c.b * a + d[2] * (1.f - a);
    d[3] = a + d[3] * (1.f - a);
}

void Image::Fill(const Sdf& shape, const Paint& paint, float feather, float opacity) {
    for (int y = 0; y < data.h; ++y) {
        for (int x = 0; x < data.w; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = shape(p);
            // The edge ramp is `feather` wide and centred on the outline: full at -feather/2, half
            // at 0, none at +feather/2. `feather` must be above zero.
            const float coverage = Clamp01(0.5f - d / feather) * opacity;
            if (coverage <= 0.f) continue;
            Blend(y * data.w + x, paint(p), coverage);
        }
    }
}

void Image::Draw(const Image& other, int ox, int oy, float opacity) {
    for (int y = 0; y < other.data.h; ++y) {
        for (int x = 0; x < other.data.w; ++x) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= data.w || ty >= data.h) continue;
            const Rgba s = other.At(x, y);
            if (s.a > 0.f) Blend(ty * data.w + tx, s, opacity);
        }
    }
}

// An empty pixel returns early, as its colour can't be recovered by dividing by zero alpha.
Rgba Image::At(int x, int y) const {
    const float* s = &data.px[(static_cast<std::size_t>(y) * data.w + x) * 4];
    if (s[3] <= 0.f) return {0, 0, 0, 0};
    return {s[0] / s[3], s[1] / s[3], s[2] / s[3], s[3]};
}

bool Image::SavePng(const std::string& path, std::string& error) const {
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(data.h) * (data.w * 4 + 1));
    for (int y = 0; y < data.h; ++y) {
        raw.push_back(0);  // no row filter
        for (int x = 0; x < data.w; ++x) {
            const Rgba c = At(x, y);
            for (float v : {c.r, c.g, c.b, c.a})
                raw.push_back(static_cast<unsigned char>(std::lround(Clamp01(v) * 255.f)));
        }
    }
    // compressBound gives the worst-case size; compress2 then replaces it with the real one, to
    // which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = "compression failed for " + path;
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBe32(header, static_cast<std::uint32_t>(data.w));
    PutBe32(header, static_cast<std::uint32_t>(data.h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The close is checked too, since buffered bytes may only reach the disk then.
    return (std::fclose(f) == 0) && ok ? true : (error = "cannot write " + path, false);
}

}  // namespace art
