#include "engine/render/DrawList.h"

namespace engine {

DrawCommand& DrawList::Add(DrawKind kind) {
    if (size_ == commands_.size()) {
        // Slots change kind from frame to frame as elements scroll in and out
        // of masks; room for typical names and labels keeps that from
        // allocating.
        DrawCommand& fresh = commands_.emplace_back();
        fresh.texture.reserve(48);
        fresh.material.reserve(32);
        fresh.text.reserve(64);
        fresh.font.reserve(32);
    }
    DrawCommand& c = commands_[size_++];
    c.kind = kind;
    c.source = nullptr;
    c.world = true;
    c.order = 0;
    c.texture.clear();
    c.material.clear();
    c.color = Color{};
    c.endColor = Color{};
    for (Vec2& q : c.quad) q = {};
    c.clipped = false;
    c.clip = {};
    c.imageType = ImageType::Simple;
    c.border = {};
    c.fillMethod = FillMethod::Radial360;
    c.fillAmount = 1.f;
    c.fillOrigin = 0;
    c.fillClockwise = true;
    c.text.clear();
    c.font.clear();
    c.fontSize = 0.f;
    c.fontStyle = FontStyle::Normal;
    c.lines.clear();
    c.points.clear();
    c.width = 0.f;
    c.endWidth = 0.f;
    c.particles.clear();
    return c;
}

std::vector<const DrawCommand*> DrawList::From(const Object* object) const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : *this)
        if (c.source == object) out.push_back(&c);
    return out;
}

}  // namespace engine
