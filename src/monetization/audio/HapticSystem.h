#pragma once
// Keeps the player's haptics switch (`_hapticVariable`, "Settings_Haptics").
// Vibration itself is not part of this game: HapticData only warns.
// Ready at once.

#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"

namespace monetization {

class HapticSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(HapticSystem, framework::ZamrockSystem)
public:
    HapticSystem() = default;
    explicit HapticSystem(std::string name) : ZamrockSystem(std::move(name)) {}

    // Data: "_hapticVariable".
    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;

    framework::BoolVariable* hapticVariable = nullptr;
    bool continuousVibrationActive = false;
};

}  // namespace monetization
