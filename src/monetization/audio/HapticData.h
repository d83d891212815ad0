#pragma once
// A vibration as the game describes it: a preset, or a continuous pattern
// with intensity, sharpness and duration. Playing and stopping one only warn
// that haptics are not enabled: nothing vibrates in this game.
//
// Data: "_hapticSystem", "_hapticDataType" (0 Simple, 1 ContinuousPattern),
// "_presetType" (HapticPreset as its number), "_intensity", "_sharpness",
// "_duration".

#include "engine/core/Asset.h"

namespace monetization {

class HapticSystem;

enum class HapticDataType : int { Simple = 0, ContinuousPattern = 1 };

enum class HapticPreset : int {
    Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5,
    HeavyImpact = 6, RigidImpact = 7, SoftImpact = 8, None = 9,
};

class HapticData : public engine::Asset {
    VIALMIX_TYPE(HapticData, engine::Asset)
public:
    static constexpr const char* NOT_ENABLED_WARNING =
        "Haptics are not enabled in this build: turn them on under Vialmix > Settings > Haptics to vibrate.";

    HapticData() = default;
    explicit HapticData(std::string name) : Asset(std::move(name)) {}

    void Fields(engine::FieldVisitor& v) override;

    void Play() const;
    void Stop() const;

    HapticSystem* hapticSystem = nullptr;
    HapticDataType hapticDataType = HapticDataType::Simple;
    HapticPreset presetType = HapticPreset::LightImpact;
    float intensity = 0.f;
    float sharpness = 0.f;
    float duration = 0.f;
};

}  // namespace monetization
