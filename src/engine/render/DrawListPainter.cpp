#include "engine/render/DrawListPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/LiquidMesh.h"
#include "engine/render/RuntimeSprites.h"

namespace engine {

namespace {

constexpr float kSmallestDrawnFontSize = 1.f;

bool NameIs(std::string_view name, std::string_view want) {
    if (name.size() != want.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(want[i]))) return false;
    return true;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

FontFace FaceOf(FontStyle s) {
    switch (s) {
        case FontStyle::Bold: return FontFace::Bold;
        case FontStyle::Italic: return FontFace::Italic;
        case FontStyle::BoldItalic: return FontFace::BoldItalic;
        default: return FontFace::Regular;
    }
}

// A 64-bit FNV-1a over everything a command draws with.
class Hasher {
public:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t Get() const { return h_ | 1; }  // never 0

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

std::uint64_t HashOf(const DrawCommand& c) {
    Hasher h;
    h.Value(c.kind);
    h.Value(c.world);
    h.Text(c.texture);
    h.Text(c.material);
    for (const auto& e : c.properties.Entries()) {
        h.Text(e.name);
        h.Value(e.kind);
        h.Value(e.value);
    }
    h.Value(c.color);
    h.Value(c.endColor);
    h.Value(c.quad);
    h.Value(c.clipped);
    if (c.clipped) h.Value(c.clip);
    h.Value(c.imageType);
    h.Value(c.border);
    h.Value(c.fillMethod);
    h.Value(c.fillAmount);
    h.Value(c.fillOrigin);
    h.Value(c.fillClockwise);
    h.Text(c.text);
    h.Text(c.font);
    h.Value(c.fontSize);
    h.Value(c.fontStyle);
    for (const DrawTextLine& l : c.lines) h.Value(l);
    for (Vec2 p : c.points) h.Value(p);
    h.Value(c.width);
    h.Value(c.endWidth);
    for (const DrawParticle& p : c.particles) h.Value(p);
    return h.Get();
}

bool DrawsLiquid(const DrawCommand& c) {
    return (c.kind == DrawKind::Sprite || c.kind == DrawKind::Image) &&
           (NameIs(c.material, "Liquid") || (c.properties.Has("_FillAmount") && !NameIs(c.material, "RadialFill")));
}

// Whether the command leaves no mark: every colour it paints with is
// multiplied by its colour, so a transparent one paints transparent pixels
// (a view faded out, a popup waiting hidden), and needs no texture loaded.
bool PaintsNothing(const DrawCommand& c) {
    if (c.kind == DrawKind::Line) return c.color.a <= 0.f && c.endColor.a <= 0.f;
    return c.color.a <= 0.f;
}

// The hash of every command that paints nothing: while it stays
// transparent, whatever else it changes repaints no layer.
constexpr std::uint64_t kPaintsNothing = 3;

// Whether the command looks different at another time of the same frame
// content: liquid with a wave moves with the clock.
bool MovesWithTime(const DrawCommand& c) {
    return DrawsLiquid(c) && c.properties.GetVector("_Wave", {0.f, 0.f, 1.f, 0.f}).y > 0.f;
}

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    a ^= b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2);
    return a | 1;
}

struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(Vec2 p, float margin = 0.f) {
        x0 = std::min(x0, p.x - margin), y0 = std::min(y0, p.y - margin);
        x1 = std::max(x1, p.x + margin), y1 = std::max(y1, p.y + margin);
    }
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
};

float Area(const PixelRect& r) { return r.width * r.height; }

// Layers beyond the opaque one; each is a window-sized picture.
constexpr std::size_t kMaxOverlays = 4;
// Pixels a copied area must spare for a transparent layer to pay.
constexpr float kOverlayGain = 2.f;
// A texture of this share of the window's pixels or more is a picture.
constexpr float kPictureShare = 0.25f;
// Seconds a transparent run must hold still before a new layer is made for
// it. What stays still only while a screen fades in would soon leave the
// layer (it joins the opaque run once the fade ends), and the layer would
// sit in memory beside both pictures of the cross-fade.
constexpr double kOverlayHoldSeconds = 0.5;

}  // namespace

PixelRect DrawListPainter::Enclosing(const Run& run) {
    Box box;
    for (int k = 0; k < run.areaCount; ++k) {
        const PixelRect& r = run.areas[k];
        box.Add({r.x, r.y}), box.Add({r.x + r.width, r.y + r.height});
    }
    if (box.Empty()) return {};
    return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

void DrawListPainter::ResetClip(RenderDevice& device) {
    data.clipping = false;
    device.SetClip(nullptr);
}

void DrawListPainter::Paint(const DrawList& list, RenderDevice& device, double time, std::string_view language) {
    const Vec2 size = device.OutputSize();
    data.width = size.x;
    data.height = size.y;
    ResetClip(device);
    const std::size_t n = list.Size();
    UnloadDepartedPictures(list, device);
    FindFirstVisible(list, device);
    if (!data.retained) {
        if (data.firstCovers) device.SkipPendingClear();
        for (std::size_t i = data.first; i < n; ++i) PaintCommand(list[i], device, time, language);
        ResetClip(device);
        return;
    }
    data.hashes.resize(n);
    data.same.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        data.hashes[i] = PaintsNothing(list[i]) ? kPaintsNothing : MovesWithTime(list[i]) ? 0 : HashOf(list[i]);
        data.same[i] = data.hashes[i] != 0 &&
                       std::binary_search(data.previous.begin(), data.previous.end(), data.hashes[i]);
    }
    data.previous.assign(data.hashes.begin(), data.hashes.end());
    std::sort(data.previous.begin(), data.previous.end());

    Hasher frame;
    frame.Value(size);
    frame.Text(language);
    // A run-time sprite registered again under its name keeps every command
    // the same while its pixels change: any such change repaints the layers.
    frame.Value(RuntimeSprites::Main().Generation());
    FindRuns(list, frame.Get(), time);
    if (data.firstCovers && (data.runs.empty() || data.runs.front().begin != data.first)) device.SkipPendingClear();
    std::size_t next = data.first;
    for (const Run& run : data.runs) {
        for (; next < run.begin; ++next) PaintCommand(list[next], device, time, language);
        PaintRun(list, run, device, time, language);
        next = run.end;
    }
    for (; next < n; ++next) PaintCommand(list[next], device, time, language);
    ResetClip(device);
    data.previousTime = time;
}

bool DrawListPainter::CoversTheWindow(const DrawCommand& c) const {
    if (c.kind != DrawKind::Sprite && c.kind != DrawKind::Image) return false;
    if (c.kind == DrawKind::Image && c.imageType != ImageType::Simple) return false;
    if (DrawsLiquid(c) || NameIs(c.material, "Gradient") || NameIs(c.material, "RadialFill")) return false;
    if (c.texture.empty() || c.color.a < 1.f) return false;
    if (c.clipped && !(c.clip.x <= 0.f && c.clip.y <= 0.f && c.clip.x + c.clip.width >= data.width &&
                       c.clip.y + c.clip.height >= data.height))
        return false;
    // An upright rectangle: every corner on the corner of the box.
    Box box;
    for (Vec2 q : c.quad) box.Add(q);
    for (Vec2 q : c.quad)
        if ((q.x != box.x0 && q.x != box.x1) || (q.y != box.y0 && q.y != box.y1)) return false;
    if (c.quad[0].x == c.quad[1].x && c.quad[0].y == c.quad[1].y) return false;
    return box.x0 <= 0.f && box.y0 <= 0.f && box.x1 >= data.width && box.y1 >= data.height;
}

void DrawListPainter::FindFirstVisible(const DrawList& list, RenderDevice& device) {
    data.first = 0;
    data.firstCovers = false;
    for (std::size_t i = list.Size(); i-- > 0;)
        if (CoversTheWindow(list[i]) && device.TextureOpaque(TextureOf(list[i], device))) {
            data.first = i;
            data.firstCovers = true;
            return;
        }
}

RenderDevice::TextureId DrawListPainter::TextureOf(const DrawCommand& c, RenderDevice& device) {
    if (c.texture.empty()) return 0;
    const auto id = device.Texture(c.texture);
    const Vec2 size = device.TextureSize(id);
    if (id == 0 || size.x * size.y < kPictureShare * data.width * data.height) return id;
    for (const auto& p : data.pictures)
        if (p.id == id) return id;
    data.pictures.push_back({id, c.texture});
    return id;
}

void DrawListPainter::UnloadDepartedPictures(const DrawList& list, RenderDevice& device) {
    for (auto p = data.pictures.begin(); p != data.pictures.end();) {
        const bool named =
            std::any_of(list.begin(), list.end(), [&](const DrawCommand& c) { return c.texture == p->name; });
        if (named) {
            ++p;
            continue;
        }
        device.Unload(p->id);
        p = data.pictures.erase(p);
    }
}

void DrawListPainter::FindRuns(const DrawList& list, std::uint64_t frameKey, double time) {
    data.runs.clear();
    data.holding.swap(data.held);
    data.holding.clear();
    const std::size_t n = list.Size();
    const PixelRect screen{0.f, 0.f, data.width, data.height};
    for (std::size_t i = data.first; i < n;) {
        if (!data.same[i]) {
            ++i;
            continue;
        }
        Run run;
        run.begin = i;
        std::uint64_t key = Mix(frameKey, i == data.first ? 1 : 2);
        for (; i < n && data.same[i]; ++i) key = Mix(key, data.hashes[i]);
        run.end = i;
        run.key = key;
        if (run.begin == data.first) {
            for (std::size_t k = run.begin; k < run.end; ++k)
                if (!PaintsNothing(list[k])) run.saved += Area(Bounds(list[k]));
            run.areas[0] = screen;
            run.areaCount = 1;
            run.cost = Area(screen);
            // Stands for the clear too: worth it once it spares one window
            // of pixels. A lone picture over the window still pays: its copy
            // is pixel for pixel, where the picture itself is scaled.
            if (run.saved >= run.cost) data.runs.push_back(run);
            continue;
        }
        if (!data.overlays || run.end - run.begin < 2) continue;
        run.held = HeldStill(run.key, time);
        Gather(list, run);
        if (run.areaCount > 0 && run.saved >= kOverlayGain * run.cost) data.runs.push_back(run);
    }
    // Keep the opaque run and the transparent runs that spare the most.
    const bool base = !data.runs.empty() && data.runs.front().begin == data.first;
    const auto overlays = data.runs.begin() + (base ? 1 : 0);
    if (static_cast<std::size_t>(data.runs.end() - overlays) > kMaxOverlays) {
        std::sort(overlays, data.runs.end(),
                  [](const Run& a, const Run& b) { return a.saved - a.cost > b.saved - b.cost; });
        data.runs.erase(overlays + kMaxOverlays, data.runs.end());
        std::sort(overlays, data.runs.end(), [](const Run& a, const Run& b) { return a.begin < b.begin; });
    }
    AssignLayers();
}

void DrawListPainter::AssignLayers() {
    // A run that a layer already holds is copied from it. The others take a
    // layer no run of this frame needs, one already made first; a new one
    // is made only for the opaque run or a run that has held still.
    data.layers.resize(kMaxOverlays + 1);
    for (Layer& l : data.layers) l.claimed = false;
    for (Run& run : data.runs) {
        run.slot = -1;
        for (std::size_t i = 0; i < data.layers.size() && run.slot < 0; ++i)
            if (!data.layers[i].claimed && data.layers[i].key == run.key) run.slot = static_cast<int>(i);
        if (run.slot >= 0) data.layers[run.slot].claimed = true;
    }
    const auto unclaimed = [&](bool made) {
        for (std::size_t i = 0; i < data.layers.size(); ++i)
            if (!data.layers[i].claimed && data.layers[i].made == made) return static_cast<int>(i);
        return -1;
    };
    for (Run& run : data.runs) {
        if (run.slot >= 0) continue;
        run.slot = unclaimed(true);
        if (run.slot < 0 && (run.begin == data.first || run.held)) run.slot = unclaimed(false);
        if (run.slot >= 0) {
            data.layers[run.slot].claimed = true;
            data.layers[run.slot].key = 0;
        }
    }
    data.runs.erase(std::remove_if(data.runs.begin(), data.runs.end(), [](const Run& r) { return r.slot < 0; }),
                    data.runs.end());
}

bool DrawListPainter::HeldStill(std::uint64_t key, double time) {
    double since = data.previousTime;  // the same as the frame before: still since then
    for (const auto& [k, t] : data.held)
        if (k == key) since = t;
    data.holding.emplace_back(key, since);
    return time - since >= kOverlayHoldSeconds;
}

void DrawListPainter::PaintRun(const DrawList& list, const Run& run, RenderDevice& device, double time,
                               std::string_view language) {
    const int slot = run.slot;
    Layer& layer = data.layers[slot];
    if (layer.key != run.key) {
        const bool opaque = run.begin == data.first;
        ResetClip(device);
        if (!device.BeginLayer(slot, opaque, Enclosing(run))) {
            if (!opaque) data.overlays = false;
            for (std::size_t i = run.begin; i < run.end; ++i) PaintCommand(list[i], device, time, language);
            return;
        }
        layer.made = true;
        for (std::size_t i = run.begin; i < run.end; ++i) PaintCommand(list[i], device, time, language);
        ResetClip(device);
        device.EndLayer();
        layer.key = run.key;
    }
    for (int k = 0; k < run.areaCount; ++k) device.DrawLayer(slot, run.areas[k]);
}

void DrawListPainter::Gather(const DrawList& list, Run& run) const {
    Box boxes[kMaxAreas + 1];
    int count = 0;
    const auto overlap = [](const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const auto merge = [](Box& into, const Box& b) {
        into.x0 = std::min(into.x0, b.x0), into.y0 = std::min(into.y0, b.y0);
        into.x1 = std::max(into.x1, b.x1), into.y1 = std::max(into.y1, b.y1);
    };
    const auto area = [](const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); };
    for (std::size_t i = run.begin; i < run.end; ++i) {
        if (PaintsNothing(list[i])) continue;
        const PixelRect r = Bounds(list[i]);
        if (r.width <= 0.f || r.height <= 0.f) continue;
        run.saved += Area(r);
        // Whole pixels, so areas that do not overlap share no pixel.
        boxes[count++] = {std::floor(r.x), std::floor(r.y), std::ceil(r.x + r.width), std::ceil(r.y + r.height)};
        // Merge until no two overlap and there is room for the next.
        for (bool merged = true; merged;) {
            merged = false;
            for (int a = 0; a < count && !merged; ++a)
                for (int b = a + 1; b < count && !merged; ++b)
                    if (overlap(boxes[a], boxes[b])) {
                        merge(boxes[a], boxes[b]);
                        boxes[b] = boxes[--count];
                        merged = true;
                    }
            if (!merged && count > kMaxAreas) {
                // The pair whose union adds the fewest pixels.
                int bestA = 0, bestB = 1;
                float best = 1e30f;
                for (int a = 0; a < count; ++a)
                    for (int b = a + 1; b < count; ++b) {
                        Box u = boxes[a];
                        merge(u, boxes[b]);
                        const float grow = area(u) - area(boxes[a]) - area(boxes[b]);
                        if (grow < best) best = grow, bestA = a, bestB = b;
                    }
                merge(boxes[bestA], boxes[bestB]);
                boxes[bestB] = boxes[--count];
                merged = true;
            }
        }
    }
    run.areaCount = count;
    run.cost = 0.f;
    for (int k = 0; k < count; ++k) {
        run.areas[k] = {boxes[k].x0, boxes[k].y0, boxes[k].x1 - boxes[k].x0, boxes[k].y1 - boxes[k].y0};
        run.cost += area(boxes[k]);
    }
}

PixelRect DrawListPainter::Bounds(const DrawCommand& c) const {
    Box box;
    const auto flip = [&](Vec2 p) { return Vec2{p.x, data.height - p.y}; };
    switch (c.kind) {
        case DrawKind::Sprite:
        case DrawKind::Image:
            for (Vec2 q : c.quad) box.Add(flip(q), 2.f);
            break;
        case DrawKind::Text: {
            // Glyphs may reach past the laid-out boxes (overhangs, a measure
            // of a font other than the layout's): a size's margin all round.
            const float m = std::max(c.fontSize, 8.f) + 2.f;
            for (Vec2 q : c.quad) box.Add(flip(q), m);
            for (const DrawTextLine& l : c.lines) {
                box.Add(flip(l.origin), m);
                box.Add(flip({l.origin.x + l.width, l.origin.y + c.fontSize * 1.5f}), m);
            }
            break;
        }
        case DrawKind::Line: {
            const float m = std::max(c.width, c.endWidth) + 2.f;
            for (Vec2 p : c.points) box.Add(flip(p), m);
            break;
        }
        case DrawKind::Particles:
            for (const DrawParticle& p : c.particles) box.Add(flip(p.position), p.size + 2.f);
            break;
    }
    if (c.clipped) {
        const float top = data.height - (c.clip.y + c.clip.height);
        box.x0 = std::max(box.x0, c.clip.x), box.x1 = std::min(box.x1, c.clip.x + c.clip.width);
        box.y0 = std::max(box.y0, top), box.y1 = std::min(box.y1, top + c.clip.height);
    }
    box.x0 = std::max(box.x0, 0.f), box.y0 = std::max(box.y0, 0.f);
    box.x1 = std::min(box.x1, data.width), box.y1 = std::min(box.y1, data.height);
    if (box.Empty()) return {};
    return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

void DrawListPainter::PaintCommand(const DrawCommand& c, RenderDevice& device, double time,
                                   std::string_view language) {
    // Wholly outside the window (a list scrolled past its end, a screen slid
    // away): nothing to see, so no mesh built and no texture loaded.
    if (PaintsNothing(c) || Area(Bounds(c)) <= 0.f) return;
    if (c.clipped != data.clipping || (c.clipped && !(c.clip == data.clip))) {
        data.clipping = c.clipped;
        data.clip = c.clip;
        if (c.clipped) {
            const PixelRect r{c.clip.x, data.height - (c.clip.y + c.clip.height), c.clip.width, c.clip.height};
            device.SetClip(&r);
        } else {
            device.SetClip(nullptr);
        }
    }
    switch (c.kind) {
        case DrawKind::Sprite:
        case DrawKind::Image:
            Quad(c, device, time);
            break;
        case DrawKind::Text:
            Text(c, device, language);
            break;
        case DrawKind::Line: {
            data.mesh.Clear();
            data.points.clear();
            for (Vec2 p : c.points) data.points.push_back({p.x, data.height - p.y});
            const float width = c.endWidth > 0.f ? (c.width + c.endWidth) * 0.5f : c.width;
            mesh::AddLine(data.mesh, data.points, width, c.color, c.endColor);
            device.DrawMesh(data.mesh, TextureOf(c, device));
            break;
        }
        case DrawKind::Particles: {
            data.mesh.Clear();
            const auto tex = TextureOf(c, device);
            Vec2 size = device.TextureSize(tex);
            if (size.x <= 0.f || size.y <= 0.f) size = {1.f, 1.f};
            for (const DrawParticle& p : c.particles)
                mesh::AddQuad(data.mesh, Placement2D::Trs({p.position.x, data.height - p.position.y}, p.rotation,
                                                       {p.size / size.x, p.size / size.y}),
                              size, {0.5f, 0.5f}, Times(p.color, c.color));
            device.DrawMesh(data.mesh, tex);
            break;
        }
    }
}

void DrawListPainter::Quad(const DrawCommand& c, RenderDevice& device, double time) {
    const auto tex = TextureOf(c, device);
    // Corners on screen, y down: top-left, top-right, bottom-left.
    const Vec2 tl{c.quad[3].x, data.height - c.quad[3].y};
    const Vec2 tr{c.quad[2].x, data.height - c.quad[2].y};
    const Vec2 bl{c.quad[0].x, data.height - c.quad[0].y};
    const Vec2 across = tr - tl, down = bl - tl;
    const Vec2 drawn{Length(across), Length(down)};
    if (drawn.x <= 0.f || drawn.y <= 0.f) return;
    Vec2 texSize = device.TextureSize(tex);
    if (texSize.x <= 0.f || texSize.y <= 0.f) texSize = drawn;
    // Local space = the texture's pixels stretched over the quad.
    const Placement2D place{tl, across * (1.f / texSize.x), down * (1.f / texSize.y)};
    const MaterialProperties& props = c.properties;
    data.mesh.Clear();

    if (DrawsLiquid(c)) {
        LiquidProperties l;
        const char* colours[4] = {"_Color1", "_Color2", "_Color3", "_Color4"};
        const char* ranges[3] = {"_Float0", "_Float1", "_Float2"};
        for (int i = 0; i < 4; ++i) l.colors[i] = props.GetColor(colours[i], {0, 0, 0, 0});
        for (int i = 0; i < 3; ++i) l.ranges[i] = props.GetFloat(ranges[i], l.ranges[i]);
        l.fillAmount = props.GetFloat("_FillAmount", 1.f);
        l.scaleMultiplier = props.GetFloat("_ScaleMultiplier", 1.f);
        l.alpha = props.GetFloat("_Alpha", 1.f);
        const Vec4 w = props.GetVector("_Wave", {0.f, 0.f, 1.f, 0.f});
        l.wave[0] = w.x, l.wave[1] = w.y, l.wave[2] = w.z, l.wave[3] = w.w;
        AddLiquid(data.mesh, device.MaskProfile(tex), place, l, time, c.color);
    } else if (NameIs(c.material, "Gradient")) {
        const bool horizontal = props.GetFloat("_Float0", 0.f) >= 0.5f;
        mesh::AddGradient(data.mesh, place, texSize, {0, 0}, Times(props.GetColor("_Color1"), c.color),
                          Times(props.GetColor("_Color2"), c.color),
                          horizontal ? GradientDirection::Horizontal : GradientDirection::Vertical);
    } else if (NameIs(c.material, "RadialFill")) {
        mesh::AddRadialFill(data.mesh, place, texSize, {0, 0}, c.color, props.GetFloat("_FillAmount", 1.f),
                            props.GetFloat("_Float0", 0.f), props.GetFloat("_Float1", 1.f) != 0.f);
    } else if (c.kind == DrawKind::Image && c.imageType == ImageType::Sliced && tex != 0) {
        // Borders stay at their texture pixel size: place in screen pixels.
        const Placement2D unit{tl, across * (1.f / drawn.x), down * (1.f / drawn.y)};
        mesh::AddNineSlice(data.mesh, unit, drawn, {0, 0}, texSize, {c.border.x, c.border.w, c.border.z, c.border.y},
                           c.color);
    } else if (c.kind == DrawKind::Image && c.imageType == ImageType::Filled) {
        const float amount = std::clamp(c.fillAmount, 0.f, 1.f);
        switch (c.fillMethod) {
            case FillMethod::Horizontal: {
                const bool fromRight = c.fillOrigin == 1;
                const float x0 = fromRight ? texSize.x * (1.f - amount) : 0.f;
                const Placement2D at{place.Apply({x0, 0.f}), place.ax, place.ay};
                mesh::AddQuad(data.mesh, at, {texSize.x * amount, texSize.y}, {0, 0}, c.color,
                              {x0 / texSize.x, 0.f, amount, 1.f});
                break;
            }
            case FillMethod::Vertical: {
                const bool fromTop = c.fillOrigin == 1;
                const float y0 = fromTop ? 0.f : texSize.y * (1.f - amount);
                const Placement2D at{place.Apply({0.f, y0}), place.ax, place.ay};
                mesh::AddQuad(data.mesh, at, {texSize.x, texSize.y * amount}, {0, 0}, c.color,
                              {0.f, y0 / texSize.y, 1.f, amount});
                break;
            }
            default: {
                // Fill origins count bottom, right, top, left.
                static const float kStart[4] = {180.f, 90.f, 0.f, 270.f};
                const float share = c.fillMethod == FillMethod::Radial90 ? 0.25f
                                    : c.fillMethod == FillMethod::Radial180 ? 0.5f
                                                                             : 1.f;
                mesh::AddRadialFill(data.mesh, place, texSize, {0, 0}, c.color, amount * share,
                                    kStart[std::clamp(c.fillOrigin, 0, 3)], c.fillClockwise);
                break;
            }
        }
    } else {
        mesh::AddQuad(data.mesh, place, texSize, {0, 0}, c.color);
    }
    device.DrawMesh(data.mesh, tex);
}

void DrawListPainter::Text(const DrawCommand& c, RenderDevice& device, std::string_view language) {
    // Scaled down to nothing (a text popping in or out): a device's smallest
    // font would still leave a mark of a few pixels.
    if (c.fontSize < kSmallestDrawnFontSize) return;
    // Kept between calls so its strings keep their storage.
    TextStyle& style = data.style;
    // A font is a file path, or a name the font table knows ("default" and
    // unknown names give the default faces); no font: the language's.
    const bool file = c.font.size() > 4 && c.font.compare(c.font.size() - 4, 4, ".ttf") == 0;
    if (file) style.fontFile.assign(c.font);
    else style.fontFile.clear();
    style.language.assign(!file && !c.font.empty() ? std::string_view(c.font) : language);
    style.face = FaceOf(c.fontStyle);
    style.sizePixels = c.fontSize;
    style.color = c.color;
    style.align = TextAlign::Left;
    for (const DrawTextLine& line : c.lines) {
        if (line.start < 0 || line.length <= 0 || static_cast<std::size_t>(line.start) >= c.text.size()) continue;
        const std::string_view text = std::string_view(c.text).substr(line.start, line.length);
        const Vec2 size = device.MeasureText(text, style);
        const Placement2D at{{line.origin.x, data.height - line.origin.y - size.y}};
        device.DrawText(text, style, at, {std::max(size.x, line.width), size.y});
    }
}

}  // namespace engine
