#pragma once
// One bottle model's (skin's) geometry and shader tables.
//
// The fill-amount curve maps a tilt angle (degrees) to "_FillAmount" and has
// exactly six keys: one at the start and one per layer count from 4 down to
// 0. Its key times give the tilt table (entry i = time of key i + 1: where the
// liquid of a bottle with 4 - i layers reaches the lip) and its key values
// the fill table (entry c = the surface height with c layers), five entries
// each. The scale-multiplier curve maps the tilt angle to "_ScaleMultiplier".
// Points are local to the bottle.
//
// JSON form (one record):
//   {"_scaleMultiplierCurve": [keys], "_fillAmountCurve": [six keys],
//    "_bubblesRotation": deg, "_bubblesArc": deg,
//    "_leftRotationPointPosition": [x, y], "_rightRotationPointPosition": [x, y],
//    "_leftLinePointPosition": [x, y], "_rightLinePointPosition": [x, y],
//    "_topLeftPoint": [x, y], "_topRightPoint": [x, y]}
// with keys as AnimationCurve's JSON form.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"

namespace gameplay {

struct BottleConfigurationData {
    static constexpr int FILL_CURVE_KEYS = 6;

    engine::AnimationCurve scaleMultiplierCurve;
    engine::AnimationCurve fillAmountCurve;
    float bubblesRotation = 0.f;
    float bubblesArc = 0.f;
    engine::Vec2 leftRotationPointPosition, rightRotationPointPosition;
    engine::Vec2 leftLinePointPosition, rightLinePointPosition;
    engine::Vec2 topLeftPoint, topRightPoint;

    std::vector<float> TiltTable() const;
    std::vector<float> FillTable() const;

    // Reads and checks one record. On a fault: nullopt and `error` names the
    // field and what is wrong with it ("_fillAmountCurve: needs exactly 6 keys, has 5").
    static std::optional<BottleConfigurationData> FromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json ToJson() const;
};

}  // namespace gameplay
