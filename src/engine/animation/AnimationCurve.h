#pragma once
// A curve of Hermite keyframes, as designers draw them: each key has a time,
// a value and the slopes arriving at it (in) and leaving it (out). Between two
// keys the curve is the cubic Hermite spline through both values with those
// slopes; before the first key and after the last it holds the end value.
// Tweens use a curve as a custom ease, and bottle code reads tilt tables from it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time (stable for equal times).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // 0 for an empty curve; the key's value for a single key.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // Time of the last key (0 when empty).
    float EndTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    // JSON form: an array of {"time", "value", "inTangent", "outTangent"}.
    nlohmann::json ToJson() const;
    // Never throws: nullopt, with a reason in `error` when given, for anything
    // that is not an array of objects with numeric "time" and "value"
    // (tangents may be omitted and default to 0).
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json, std::string* error = nullptr);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
