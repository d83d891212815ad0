#pragma once
// Data-file forms of the small value types UI assets carry: vectors and
// colours as number arrays ([x, y, z], [r, g, b, a]), curves as key arrays.
// A missing or short array leaves the remaining members at their defaults.

#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace ui {

inline void VectorField(engine::FieldVisitor& v, std::string_view name, engine::Vec2& value) {
    std::vector<float> raw{value.x, value.y};
    v.Field(name, raw);
    if (raw.size() > 0) value.x = raw[0];
    if (raw.size() > 1) value.y = raw[1];
}

inline void VectorField(engine::FieldVisitor& v, std::string_view name, engine::Vec3& value) {
    std::vector<float> raw{value.x, value.y, value.z};
    v.Field(name, raw);
    if (raw.size() > 0) value.x = raw[0];
    if (raw.size() > 1) value.y = raw[1];
    if (raw.size() > 2) value.z = raw[2];
}

inline void ColorField(engine::FieldVisitor& v, std::string_view name, engine::Color& value) {
    std::vector<float> raw{value.r, value.g, value.b, value.a};
    v.Field(name, raw);
    if (raw.size() > 0) value.r = raw[0];
    if (raw.size() > 1) value.g = raw[1];
    if (raw.size() > 2) value.b = raw[2];
    if (raw.size() > 3) value.a = raw[3];
}

// A curve that does not read as keys is left as it was.
inline void CurveField(engine::FieldVisitor& v, std::string_view name, engine::AnimationCurve& value) {
    nlohmann::ordered_json raw = nlohmann::ordered_json::parse(value.ToJson().dump());
    v.Field(name, raw);
    if (auto parsed = engine::AnimationCurve::FromJson(nlohmann::json::parse(raw.dump()))) value = *parsed;
}

}  // namespace ui
