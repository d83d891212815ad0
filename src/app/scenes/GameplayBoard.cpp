/*
 * Connects level starts to the board: Awake subscribes to the level manager, each start passes the
 * model, colours and extra-bottle count to the bottle manager, and OnDestroy unsubscribes.
 */
#include "app/scenes/GameplayBoard.h"

namespace app {

VIALMIX_REGISTER_TYPE(GameplayBoard);

namespace {
// Its address matters, not its value: with the target it identifies the listener, so OnDestroy can
// pass an empty lambda.
constexpr char kStartTag = 0;
}  // namespace

void GameplayBoard::Awake() {
    raycaster_.camera = camera.Get();
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData& d) { LevelStarted(d); });
}

void GameplayBoard::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void GameplayBoard::LevelStarted(const gameplay::LevelStartedData& data) {
    if (!bottleManager) return;
    const std::uint8_t extra = data.GameStateData ? data.GameStateData->ExtraBottlesUsed : 0;
    bottleManager->Initialize(data.LevelModel, data.Colors, extra);
}

}  // namespace app
