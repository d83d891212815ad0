#include "engine/render/LiquidMesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr int kWaveColumns = 12;
constexpr float kWaveSpeed = 1.2f;      // ripples per second
constexpr float kAmplitudeScale = 0.25f;

// a*x + b*y + c over mask pixels; a point is kept where it is >= 0.
struct HalfPlane {
    float a, b, c;
    float At(Vec2 p) const { return a * p.x + b * p.y + c; }
};

// A convex piece of the interior. A row's four corners cut by at most five
// lines never reach more corners than this, and a fixed array keeps drawing
// a liquid free of allocation.
struct Poly {
    static constexpr std::size_t kMaxCorners = 16;
    Vec2 corners[kMaxCorners];
    std::size_t count = 0;

    Poly() = default;
    Poly(std::initializer_list<Vec2> points) {
        for (Vec2 p : points) push_back(p);
    }
    void clear() { count = 0; }
    void push_back(Vec2 p) {
        if (count < kMaxCorners) corners[count++] = p;
    }
    std::size_t size() const { return count; }
    const Vec2& operator[](std::size_t i) const { return corners[i]; }
    const Vec2* begin() const { return corners; }
    const Vec2* end() const { return corners + count; }
    void swap(Poly& other) { std::swap(*this, other); }
};

// Where an edge crosses a line is worked out from the edge's lower-left end
// whichever way the polygon runs, so two pieces sharing an edge get the very
// same crossing point: a drawn seam needs its vertices shared exactly.
void Clip(Poly& poly, const HalfPlane& h, Poly& scratch) {
    scratch.clear();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % n];
        const float dp = h.At(p), dq = h.At(q);
        if (dp >= 0.f) scratch.push_back(p);
        if ((dp >= 0.f) != (dq >= 0.f)) {
            const bool fromP = p.x < q.x || (p.x == q.x && p.y < q.y);
            const Vec2 a = fromP ? p : q, b = fromP ? q : p;
            const float da = fromP ? dp : dq, db = fromP ? dq : dp;
            scratch.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    poly.swap(scratch);
}

Color Times(Color c, Color tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, std::clamp(c.a * tint.a * alpha, 0.f, 1.f)};
}

}  // namespace

InteriorProfile InteriorProfile::FromAlpha(int width, int height, const std::uint8_t* alpha, int rowStride,
                                           int pixelStride, int step) {
    Builder b(width, height, step);
    for (int y = 0; y < height; ++y) b.AddRow(alpha + static_cast<std::ptrdiff_t>(y) * rowStride, pixelStride);
    return b.Finish();
}

InteriorProfile::Builder::Builder(int width, int height, int step) : width_(width), step_(std::max(1, step)) {
    profile_.size_ = {float(width), float(height)};
}

void InteriorProfile::Builder::AddRow(const std::uint8_t* alpha, int pixelStride) {
    int l = -1, r = -1;
    for (int x = 0; x < width_; ++x) {
        if (alpha[x * pixelStride] > 0) {
            if (l < 0) l = x;
            r = x;
        }
    }
    if (l >= 0) all_.push_back({float(y_), float(l), float(r + 1)});
    ++y_;
}

InteriorProfile InteriorProfile::Builder::Finish() {
    InteriorProfile p = std::move(profile_);
    if (all_.empty()) return p;
    // Each row's full covered extent (anti-aliased rim included) keeps every
    // visible mask pixel inside the bands; the last row closes at its
    // bottom pixel edge.
    Row last = all_.back();
    last.y += 1.f;
    for (std::size_t i = 0; i < all_.size(); i += static_cast<std::size_t>(step_)) p.rows_.push_back(all_[i]);
    if (p.rows_.back().y != all_.back().y) p.rows_.push_back(all_.back());
    p.rows_.push_back(last);
    float sum = 0.f;
    for (const Row& r : p.rows_) sum += (r.left + r.right) * 0.5f;
    p.centreX_ = sum / p.rows_.size();
    return p;
}

InteriorProfile InteriorProfile::Box(float width, float height) {
    InteriorProfile p;
    p.size_ = {width, height};
    p.rows_ = {{0.f, 0.f, width}, {height, 0.f, width}};
    p.centreX_ = width * 0.5f;
    return p;
}

void AddLiquid(Mesh2D& out, const InteriorProfile& profile, const Placement2D& place, const LiquidProperties& liquid,
               double timeSeconds, Color tint) {
    if (profile.Empty() || liquid.alpha <= 0.f) return;
    const float interior = profile.Bottom() - profile.Top();
    const float screenHeight = std::sqrt(place.ay.x * place.ay.x + place.ay.y * place.ay.y) * interior;
    if (screenHeight <= 0.f) return;
    const Vec2 bottom = place.Apply({profile.CentreX(), profile.Bottom()});
    const float k = std::max(liquid.scaleMultiplier, 1e-3f) / screenHeight;

    // level(q) = k * (bottom.y - screenY(q)), affine in mask pixels q.
    const float la = -k * place.ax.y;
    const float lb = -k * place.ay.y;
    const float lc = k * (bottom.y - place.origin.y);
    auto atLeast = [&](float level) { return HalfPlane{la, lb, lc - level}; };      // level(q) >= v
    auto atMost = [&](float level) { return HalfPlane{-la, -lb, level - lc}; };     // level(q) <= v

    const float amplitude = std::max(0.f, liquid.wave[1]) * kAmplitudeScale;
    const float density = liquid.wave[0];
    const float phase = (liquid.wave[2] < 0.f ? -1.f : 1.f) * kTau * kWaveSpeed * static_cast<float>(timeSeconds);
    auto surface = [&](float screenX) {
        const float u = (screenX - bottom.x) / screenHeight;
        return liquid.fillAmount + amplitude * std::sin(kTau * density * u + phase);
    };

    // The screen-x range of the interior, for the wave's columns.
    float minX = 1e30f, maxX = -1e30f;
    for (const auto& r : profile.Rows()) {
        for (float x : {r.left, r.right}) {
            const float sx = place.Apply({x, r.y}).x;
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
        }
    }

    const Vec2 tex = profile.TextureSize();
    auto emit = [&](const Poly& poly, Color c) {
        if (poly.size() < 3) return;
        Vertex v[16];
        const int n = static_cast<int>(std::min<std::size_t>(poly.size(), 16));
        for (int i = 0; i < n; ++i)
            v[i] = {place.Apply(poly[i]), c, {tex.x > 0 ? poly[i].x / tex.x : 0.f, tex.y > 0 ? poly[i].y / tex.y : 0.f}};
        out.AddConvex(v, n);
    };

    // The highest coloured band reaches up to the surface (so a wave may lift
    // it past its own range); the others stop at their ranges.
    int topBand = -1;
    for (int band = 0; band < 4; ++band)
        if (Times(liquid.colors[band], tint, liquid.alpha).a > 0.f) topBand = band;

    Poly poly, scratch, column;
    const auto& rows = profile.Rows();
    for (int band = 0; band <= topBand; ++band) {
        const Color colour = Times(liquid.colors[band], tint, liquid.alpha);
        if (colour.a <= 0.f) continue;
        const float lower = band == 0 ? -1e9f : liquid.ranges[band - 1];
        const float upper = band == topBand ? 1e9f : liquid.ranges[band];
        if (upper <= lower || lower >= liquid.fillAmount + amplitude) continue;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            poly = {{a.left, a.y}, {a.right, a.y}, {b.right, b.y}, {b.left, b.y}};
            if (band > 0) Clip(poly, atLeast(lower), scratch);
            if (band < topBand && poly.size() >= 3) Clip(poly, atMost(upper), scratch);
            if (poly.size() < 3) continue;
            if (amplitude <= 1e-5f || density == 0.f) {
                Clip(poly, atMost(liquid.fillAmount), scratch);
                emit(poly, colour);
                continue;
            }
            // Only the part that can reach the rippled surface needs columns.
            // It is cut off along a level line, which is level on screen, so
            // the columns' many corners on that cut stay on one pixel row
            // with the whole piece's two and leave no gaps between them.
            const float calm = liquid.fillAmount - amplitude;
            float top = -1e30f;
            for (Vec2 q : poly) top = std::max(top, la * q.x + lb * q.y + lc);
            if (top <= calm) {
                emit(poly, colour);
                continue;
            }
            column = poly;
            Clip(column, atMost(calm), scratch);
            emit(column, colour);
            Clip(poly, atLeast(calm), scratch);
            if (poly.size() < 3) continue;
            const float width = (maxX - minX) / kWaveColumns;
            for (int c = 0; c < kWaveColumns; ++c) {
                // Neighbours compute their shared side from the same numbers.
                const float x0 = minX + width * c, x1 = c + 1 == kWaveColumns ? maxX : minX + width * (c + 1);
                column = poly;
                // screenX(q) = origin.x + ax.x q.x + ay.x q.y
                const HalfPlane right{place.ax.x, place.ay.x, place.origin.x - x0};
                const HalfPlane left{-place.ax.x, -place.ay.x, x1 - place.origin.x};
                Clip(column, right, scratch);
                if (column.size() >= 3) Clip(column, left, scratch);
                if (column.size() < 3) continue;
                // level(q) <= s0 + (s1 - s0) * (screenX(q) - x0) / width
                const float s0 = surface(x0), s1 = surface(x1), slope = (s1 - s0) / (x1 - x0);
                const HalfPlane under{-la + slope * place.ax.x, -lb + slope * place.ay.x,
                                      -lc + s0 + slope * (place.origin.x - x0)};
                Clip(column, under, scratch);
                emit(column, colour);
            }
        }
    }
}

}  // namespace engine
