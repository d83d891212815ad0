#include "app/scenes/GameplayBoard.h"

#include "engine/core/RoutineScheduler.h"

namespace app {

VIALMIX_REGISTER_TYPE(GameplayBoard);

namespace {
constexpr char kStartTag = 0, kEndTag = 0;
}  // namespace

void GameplayBoard::Awake() {
    raycaster_.camera = camera.Get();
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData& d) { LevelStarted(d); });
    if (onLevelEnded) onLevelEnded->Subscribe(framework::Listener<>::ForTarget(this, &kEndTag, [this] { LevelEnded(); }));
}

void GameplayBoard::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
    if (onLevelEnded) onLevelEnded->Unsubscribe(framework::Listener<>::ForTarget(this, &kEndTag, [] {}));
}

void GameplayBoard::LevelStarted(const gameplay::LevelStartedData& data) {
    if (!bottleManager) return;
    const std::uint8_t extra = data.GameStateData ? data.GameStateData->ExtraBottlesUsed : 0;
    bottleManager->Initialize(data.LevelModel, data.Colors, extra);
}

void GameplayBoard::LevelEnded() {
    framework::SimpleEvent* start = onStartLevelPress;
    engine::Handle<GameplayBoard> self(this);
    engine::RoutineScheduler::Main().CallDelayed(nextLevelDelay, [self, start] {
        if (self && start) start->Invoke();
    });
}

}  // namespace app
