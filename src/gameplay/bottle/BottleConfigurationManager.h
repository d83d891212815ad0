#pragma once
// Dresses the pool bottles in a bottle model's geometry and shader tables
// (BottleConfigurationTable): the bubbles' arc and rotation, the stream
// points, the tilt table with the animator's curves and the rotation points,
// the fill table, the lips, then the shader's layer limits and fill height.
//
// A model the table does not hold is refused with "Key was not found in the
// dictionary." and no bottle changes.

#include <optional>

#include "engine/core/Component.h"
#include "framework/events/BottleModelChangedEvent.h"
#include "gameplay/bottle/BottleConfigurationTable.h"
#include "gameplay/bottle/BottleConfigurationVariable.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/IBottleManager.h"

namespace gameplay {

class BottleConfigurationManager : public engine::Component, public IBottleConfigurator {
    VIALMIX_TYPE(BottleConfigurationManager, engine::Component)
public:
    static constexpr const char* KEY_NOT_FOUND = "Key was not found in the dictionary.";
    static constexpr const char* VALUES_SET = "Bottle values were set successfully.";

    struct Wiring {
        BottleConfigurationTable* bottlesConfigurations = nullptr;
        framework::BottleModelChangedEvent* onBottleModelChangedEvent = nullptr;
        IBottleManager* bottleManager = nullptr;
        // The default model record the developer operations write and read.
        BottleConfigurationVariable* defaultConfiguration = nullptr;
    } wiring;

    // Every pool bottle; false (logged) when the model is unknown.
    bool SetBottlesConfiguration(int bottleType);
    // One pool bottle (an extra bottle); false when the model or the index is unknown.
    void SetBottleConfiguration(int bottleId, int bottleType) override;

    // Developer operations: pool bottle 0's set-up into the default record
    // variable, and that record back onto every pool bottle.
    void SetDefaultData();
    void LoadDefaultData();

    // Every part of a model's set-up onto one bottle, shader values included.
    static void Apply(BottleController& bottle, const BottleConfigurationData& data);
    // "_Float0".."_Float2" and "_FillAmount" of one bottle from its fill table.
    static void SetShaderFillAmounts(BottleController& bottle);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnModelChanged(const int& model) { SetBottlesConfiguration(model); }
    static void ApplyBubblesAndLines(BottleController& bottle, const BottleConfigurationData& d);
    static void ApplyTiltAndCurves(BottleController& bottle, const BottleConfigurationData& d);
    static void ApplyFillAndLips(BottleController& bottle, const BottleConfigurationData& d);
};

}  // namespace gameplay
