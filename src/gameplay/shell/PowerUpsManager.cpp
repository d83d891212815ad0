/*
 * Subscribes to level starts while enabled and, on each one, sets the five buttons active or
 * inactive from the level number.
 */
#include "gameplay/shell/PowerUpsManager.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(PowerUpsManager);

namespace {
// Only its address matters: with `this` it identifies the listener, so the separate one built in
// OnDisable matches the one OnEnable added.
constexpr char kTag = 0;

void Show(const engine::Handle<engine::SceneObject>& button, const framework::IntVariable* start, int level) {
    engine::SceneObject* object = button.Get();
    if (!object) return;
    // A missing start variable counts as 0, leaving only the common minimum of 3. With a start of
    // 5, level 4 hides the button; with a start of 1, level 2 still does.
    const int first = start ? start->Value() : 0;
    object->SetActive(level >= PowerUpsManager::kFirstLevelWithPowerUps && level >= first);
}
}  // namespace

framework::Listener<const LevelStartedData&> PowerUpsManager::StartListener() {
    return framework::Listener<const LevelStartedData&>::ForTarget(
        this, &kTag, [this](const LevelStartedData& d) { TogglePowerUps(d); });
}

void PowerUpsManager::OnEnable() {
    if (levelManager) levelManager->OnLevelStarted += StartListener();
}

void PowerUpsManager::OnDisable() {
    if (levelManager) levelManager->OnLevelStarted -= StartListener();
}

void PowerUpsManager::TogglePowerUps(const LevelStartedData& data) {
    const int level = data.CurrentLevel;
    Show(hintButton, hintLevelStart, level);
    Show(undoButton, undoLevelStart, level);
    Show(restartButton, restartLevelStart, level);
    Show(inversionButton, inversionLevelStart, level);
    Show(extraBottlesButton, extraBottlesLevelStart, level);
}

}  // namespace gameplay
