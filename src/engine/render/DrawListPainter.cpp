#include "engine/render/DrawListPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/LiquidMesh.h"

namespace engine {

namespace {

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

}  // namespace

void DrawListPainter::Paint(const DrawList& list, RenderDevice& device, double time, std::string_view language) {
    data.height = device.OutputSize().y;
    data.clipping = false;
    device.SetClip(nullptr);
    for (const DrawCommand& c : list) {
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
                std::vector<Vec2> points;
                points.reserve(c.points.size());
                for (Vec2 p : c.points) points.push_back({p.x, data.height - p.y});
                const float width = c.endWidth > 0.f ? (c.width + c.endWidth) * 0.5f : c.width;
                mesh::AddLine(data.mesh, points, width, c.color, c.endColor);
                device.DrawMesh(data.mesh, c.texture.empty() ? 0 : device.Texture(c.texture));
                break;
            }
            case DrawKind::Particles: {
                data.mesh.Clear();
                const auto tex = c.texture.empty() ? 0 : device.Texture(c.texture);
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
    device.SetClip(nullptr);
}

void DrawListPainter::Quad(const DrawCommand& c, RenderDevice& device, double time) {
    const auto tex = c.texture.empty() ? 0 : device.Texture(c.texture);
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

    if (NameIs(c.material, "Liquid") || (props.Has("_FillAmount") && !NameIs(c.material, "RadialFill"))) {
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
    TextStyle style;
    // A font is a file path, or a name the font table knows ("default" and
    // unknown names give the default faces); no font: the language's.
    const bool file = c.font.size() > 4 && c.font.compare(c.font.size() - 4, 4, ".ttf") == 0;
    style.fontFile = file ? c.font : std::string();
    style.language = std::string(!file && !c.font.empty() ? std::string_view(c.font) : language);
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
