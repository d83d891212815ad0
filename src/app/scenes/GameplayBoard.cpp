#include "app/scenes/GameplayBoard.h"

#include "engine/RoutineScheduler.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "gameplay/bottle/Bottle.h"

namespace app {

VIALMIX_REGISTER_TYPE(GameplayBoard);

namespace {
constexpr char kStartTag = 0, kEndTag = 0, kPourTag = 0;
constexpr float kTilt = 72.f;       // degrees at the pour
constexpr float kHover = 2.35f;     // world units above the target's centre
constexpr float kSideOffset = 0.85f;

engine::TweenProperty<engine::Vec3> Position(engine::SceneObject* o) {
    engine::Handle<engine::SceneObject> h(o);
    return {[h] { return h ? h->transform.LocalPosition() : engine::Vec3{}; },
            [h](engine::Vec3 p) {
                if (auto* s = h.Get()) s->transform.SetLocalPosition(p);
            }};
}
engine::TweenProperty<float> Rotation(engine::SceneObject* o) {
    engine::Handle<engine::SceneObject> h(o);
    return {[h] { return h ? h->transform.rotationZ : 0.f; },
            [h](float r) {
                if (auto* s = h.Get()) s->transform.rotationZ = r;
            }};
}
}  // namespace

void GameplayBoard::Awake() {
    raycaster_.camera = camera.Get();
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData& d) { LevelStarted(d); });
    if (onLevelEnded) onLevelEnded->Subscribe(framework::Listener<>::ForTarget(this, &kEndTag, [this] { LevelEnded(); }));
    if (bottleManager)
        for (gameplay::BottleController* c : bottleManager->BottleControllers())
            c->OnTransferStarted +=
                framework::Listener<gameplay::BottleController*, int, gameplay::BottleController::EndOperation>::ForTarget(
                    this, &kPourTag,
                    [this, c](gameplay::BottleController* target, int n, gameplay::BottleController::EndOperation end) {
                        AnimatePour(c, target, n, std::move(end));
                    });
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

void GameplayBoard::AnimatePour(gameplay::BottleController* source, gameplay::BottleController* target, int layers,
                                gameplay::BottleController::EndOperation end) {
    ++pours_;
    engine::RoutineScheduler::Main().Start(
        PourRoutine(engine::Handle<gameplay::BottleController>(source),
                    engine::Handle<gameplay::BottleController>(target), layers, std::move(end)));
}

engine::Routine GameplayBoard::PourRoutine(engine::Handle<gameplay::BottleController> source,
                                           engine::Handle<gameplay::BottleController> target, int layers,
                                           gameplay::BottleController::EndOperation end) {
    engine::SceneObject* s = source ? source->Owner() : nullptr;
    engine::SceneObject* t = target ? target->Owner() : nullptr;
    if (s && t) {
        engine::TweenManager::Main().Kill(engine::TweenTarget(s));  // the lift, if it still runs
        const engine::Vec3 home = display ? display->GetBottlePosition(*source) : s->transform.LocalPosition();
        const engine::Vec3 over = t->transform.LocalPosition();
        const float side = over.x >= home.x ? -1.f : 1.f;  // pour from the side facing the source
        engine::MoveTo(Position(s), {over.x + side * kSideOffset, over.y + kHover, home.z}, kFlightDuration, s)
            .SetEase(engine::Ease::OutQuad);
        engine::RotateTo(Rotation(s), side < 0.f ? -kTilt : kTilt, kFlightDuration, engine::RotateMode::Shortest, s);
        co_await engine::WaitSeconds(kFlightDuration + kPourDurationPerLayer * static_cast<float>(layers));
        engine::MoveTo(Position(s), home, kReturnDuration, s).SetEase(engine::Ease::InOutQuad);
        engine::RotateTo(Rotation(s), 0.f, kReturnDuration, engine::RotateMode::Shortest, s);
        co_await engine::WaitSeconds(kReturnDuration);
        s->transform.SetLocalPosition(home);
        s->transform.rotationZ = 0.f;
    }
    --pours_;
    if (end && source && target) end(target.Get());
}

}  // namespace app
