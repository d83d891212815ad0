/*
 * Turns a JSON record into checked bottle geometry and back, and derives the two lookup tables
 * from the fill curve. FromJson runs the small readers in a fixed order, then checks the fill
 * curve's shape, so a record it returns has the six rising keys that TiltTable and FillTable rely
 * on. A record filled in by hand does not pass through these checks.
 */
#include "gameplay/bottle/BottleConfigurationData.h"

#include <cmath>

namespace gameplay {

// Key 0 is only the curve's start and is left out. Key times 0, 10, 20, 30, 40, 50 give 10, 20,
// 30, 40, 50, so entry 0 belongs to a bottle with four layers.
std::vector<float> BottleConfigurationData::TiltTable() const {
    std::vector<float> out;
    const auto& keys = fillAmountCurve.Keys();
    for (std::size_t i = 1; i < keys.size(); ++i) out.push_back(keys[i].time);
    return out;
}

// Walks the keys backwards and leaves out key 0, which makes the index a layer count. Values 1.0,
// 0.9, 0.7, 0.5, 0.3, 0.1 give 0.1, 0.3, 0.5, 0.7, 0.9: entry 0 is the empty bottle.
std::vector<float> BottleConfigurationData::FillTable() const {
    std::vector<float> out;
    const auto& keys = fillAmountCurve.Keys();
    // Written as i + 1 < size because size - 1 would wrap round on an empty curve.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) out.push_back(keys[keys.size() - 1 - i].value);
    return out;
}

namespace {

// The readers share one contract: on failure they return false with the field named in error and
// leave out untouched. The comma in the return statements sets error first and then yields false.
bool ReadNumber(const nlohmann::json& json, const char* field, float& out, std::string& error) {
    auto it = json.find(field);
    if (it == json.end()) return error = std::string(field) + ": missing", false;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        return error = std::string(field) + ": not a number", false;
    out = it->get<float>();
    return true;
}

bool ReadPoint(const nlohmann::json& json, const char* field, engine::Vec2& out, std::string& error) {
    auto it = json.find(field);
    if (it == json.end()) return error = std::string(field) + ": missing", false;
    // The array and size tests must come first, since the indexing after them relies on two
    // elements being there.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !std::isfinite((*it)[0].get<double>()) || !std::isfinite((*it)[1].get<double>()))
        return error = std::string(field) + ": not a point [x, y]", false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool ReadCurve(const nlohmann::json& json, const char* field, engine::AnimationCurve& out, std::string& error) {
    auto it = json.find(field);
    if (it == json.end()) return error = std::string(field) + ": missing", false;
    std::string reason;
    auto curve = engine::AnimationCurve::FromJson(*it, &reason);
    if (!curve) return error = std::string(field) + ": " + reason, false;
    // Finite times matter to FromJson's later checks: a comparison with NaN is false, so a NaN key
    // time would slip through the rising test.
    for (const auto& k : curve->Keys())
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
            !std::isfinite(k.outTangent))
            return error = std::string(field) + ": a key is not finite", false;
    // The scale curve has no key count check later on, so an empty one has to be refused here.
    if (curve->Empty()) return error = std::string(field) + ": has no keys", false;
    out = std::move(*curve);
    return true;
}

nlohmann::json Point(engine::Vec2 p) { return nlohmann::json::array({p.x, p.y}); }

}  // namespace

std::optional<BottleConfigurationData> BottleConfigurationData::FromJson(const nlohmann::json& json,
                                                                         std::string& error) {
    if (!json.is_object()) {
        error = "the record is not a JSON object";
        return std::nullopt;
    }
    BottleConfigurationData d;
    // The chain stops at the first reader that fails, so error describes one field even when
    // several are bad. The record being filled is local, and a half-read one is dropped.
    if (!ReadCurve(json, "_scaleMultiplierCurve", d.scaleMultiplierCurve, error) ||
        !ReadCurve(json, "_fillAmountCurve", d.fillAmountCurve, error) ||
        !ReadNumber(json, "_bubblesRotation", d.bubblesRotation, error) ||
        !ReadNumber(json, "_bubblesArc", d.bubblesArc, error) ||
        !ReadPoint(json, "_leftRotationPointPosition", d.leftRotationPointPosition, error) ||
        !ReadPoint(json, "_rightRotationPointPosition", d.rightRotationPointPosition, error) ||
        !ReadPoint(json, "_leftLinePointPosition", d.leftLinePointPosition, error) ||
        !ReadPoint(json, "_rightLinePointPosition", d.rightLinePointPosition, error) ||
        !ReadPoint(json, "_topLeftPoint", d.topLeftPoint, error) ||
        !ReadPoint(json, "_topRightPoint", d.topRightPoint, error))
        return std::nullopt;

    // The tilt and fill tables hold five entries and the shader three layer
    // limits; anything else leaves the pour reading past its tables.
    const auto& keys = d.fillAmountCurve.Keys();
    if (static_cast<int>(keys.size()) != FILL_CURVE_KEYS) {
        error = "_fillAmountCurve: needs exactly " + std::to_string(FILL_CURVE_KEYS) + " keys, has " +
                std::to_string(keys.size());
        return std::nullopt;
    }
    // Equal times are refused too: 0, 10, 10 fails at key 2.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time <= keys[i - 1].time) {
            error = "_fillAmountCurve: key times must rise (key " + std::to_string(i) + ")";
            return std::nullopt;
        }
    }
    // Testing key 1 is enough for the whole tilt table, because the times are known to rise by
    // now. Key 0 may be negative, as TiltTable leaves it out.
    if (keys[1].time < 0.f) {
        error = "_fillAmountCurve: tilt angles must not be negative";
        return std::nullopt;
    }
    return d;
}

// The field names must stay equal to those FromJson reads, since a stored record is read back
// through it.
nlohmann::json BottleConfigurationData::ToJson() const {
    return {{"_scaleMultiplierCurve", scaleMultiplierCurve.ToJson()},
            {"_fillAmountCurve", fillAmountCurve.ToJson()},
            {"_bubblesRotation", bubblesRotation},
            {"_bubblesArc", bubblesArc},
            {"_leftRotationPointPosition", Point(leftRotationPointPosition)},
            {"_rightRotationPointPosition", Point(rightRotationPointPosition)},
            {"_leftLinePointPosition", Point(leftLinePointPosition)},
            {"_rightLinePointPosition", Point(rightLinePointPosition)},
            {"_topLeftPoint", Point(topLeftPoint)},
            {"_topRightPoint", Point(topRightPoint)}};
}

}  // namespace gameplay
