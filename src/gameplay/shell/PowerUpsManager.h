#pragma once
// Which power-up buttons a level shows: on every level start each of the hint,
// undo, restart, inversion and extra-bottle buttons is shown exactly when the
// level is above 2 and at least that power-up's (remotely configurable) start
// level. The first two levels never show one. Subscribes while enabled.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay {

class PowerUpsManager : public engine::Component {
    VIALMIX_TYPE(PowerUpsManager, engine::Component)
public:
    static constexpr int kFirstLevelWithPowerUps = 3;

    framework::IntVariable* hintLevelStart = nullptr;
    framework::IntVariable* undoLevelStart = nullptr;
    framework::IntVariable* restartLevelStart = nullptr;
    framework::IntVariable* inversionLevelStart = nullptr;
    framework::IntVariable* extraBottlesLevelStart = nullptr;
    engine::Handle<engine::SceneObject> hintButton, undoButton, restartButton, inversionButton, extraBottlesButton;
    LevelManager* levelManager = nullptr;

    void TogglePowerUps(const LevelStartedData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    framework::Listener<const LevelStartedData&> StartListener();
};

}  // namespace gameplay
