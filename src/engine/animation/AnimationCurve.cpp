/*
 * Stores keyframes in time order and interpolates between them. The constructor and AddKey both
 * keep that order, which the binary search in Evaluate depends on. FromJson checks each entry
 * before handing the keys to the sorting constructor, so the input array may be in any order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope becomes 0. From (0, 1) to (2, 5) the slope is
    // 2, and with it as every tangent the curve is straight: Evaluate(0.5) gives 2.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // upper_bound puts a key after existing ones of equal time, the same order the constructor's
    // stable sort gives.
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, ByTime), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, ByTime);
    // The two end checks leave a time strictly between the first and last keys, so next is neither
    // begin() nor end() and next - 1 is valid.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The four Hermite weights. At s = 0.5 they are 0.5, 0.125, 0.5 and -0.125, so values 0 and 1
    // with flat tangents give 0.5.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1 over the segment, so each is
    // scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& k : keys_) {
        out.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
    }
    return out;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<AnimationCurve> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!json.is_array()) return fail("animation curve: expected an array of keyframes");
    std::vector<Keyframe> keys;
    keys.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        const std::string where = "animation curve: keyframe " + std::to_string(i);
        if (!entry.is_object()) return fail(where + " is not an object");
        // A missing optional field passes and leaves the keyframe's default. Finiteness is tested
        // after the conversion, since 1e300 is a valid JSON number but does not fit a float.
        auto number = [&](const char* field, bool required, float& out) -> bool {
            const auto it = entry.find(field);
            if (it == entry.end()) return !required;
            if (!it->is_number()) return false;
            out = it->get<float>();
            return std::isfinite(out);
        };
        Keyframe key;
        if (!number("time", true, key.time)) return fail(where + ": \"time\" missing or not a finite number");
        if (!number("value", true, key.value)) return fail(where + ": \"value\" missing or not a finite number");
        if (!number("inTangent", false, key.inTangent)) return fail(where + ": \"inTangent\" is not a finite number");
        if (!number("outTangent", false, key.outTangent)) return fail(where + ": \"outTangent\" is not a finite number");
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace engine
