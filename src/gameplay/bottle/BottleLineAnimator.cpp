/*
 * Runs the visible stream of a pour as a coroutine started by the animator's event. One tween
 * lowers the stream's front while UpdateLinePosition redraws the line each frame; after a wait, a
 * second tween takes over the drawing and lowers the upper end. The steps share data_, which holds
 * one pour at a time, and PourLiquid must fill it before starting the others. Bubbles are played
 * by the target's own BottleLineAnimator, not the source's.
 */
#include "gameplay/bottle/BottleLineAnimator.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/ActionExtensions.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/bottle/BottleWavesSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleLineAnimator);

namespace {
// An unwired duration counts as 0.
float Value(const framework::FloatVariable* v) { return v ? v->Value() : 0.f; }
}  // namespace

void BottleLineAnimator::Awake() {
    if (wiring.lineRenderer) wiring.lineRenderer->SetEnabled(false);
}

void BottleLineAnimator::OnEnable() {
    if (wiring.bottleAnimator)
        wiring.bottleAnimator->OnStartPouringLiquid +=
            decltype(wiring.bottleAnimator->OnStartPouringLiquid)::ListenerType::Bind(
                this, &BottleLineAnimator::CallPourLiquid);
}

void BottleLineAnimator::OnDisable() {
    if (wiring.bottleAnimator)
        wiring.bottleAnimator->OnStartPouringLiquid -=
            decltype(wiring.bottleAnimator->OnStartPouringLiquid)::ListenerType::Bind(
                this, &BottleLineAnimator::CallPourLiquid);
}

void BottleLineAnimator::CallPourLiquid(float dropDuration, const LineCallbackData& data,
                                        std::function<void(const LineCallbackData&)> onComplete) {
    engine::RoutineScheduler::Main().Start(PourLiquid(dropDuration, data, std::move(onComplete)), {},
                                           engine::Handle<engine::Object>(this));
}

engine::SceneObject* BottleLineAnimator::ChooseLineRendererPoint() const {
    const bool left = wiring.bottleAnimator && wiring.bottleAnimator->IsLeftPoint();
    return left ? wiring.lineRendererLeftPosition : wiring.lineRendererRightPosition;
}

// The first point lies on start and the last on end: of 8 points, index 7 gives t = 1. A single
// point takes t = 0, which avoids dividing by zero.
engine::Vec3 BottleLineAnimator::GetPosition(int index, engine::Vec3 start, engine::Vec3 end) const {
    const float t = linePoints > 1 ? static_cast<float>(index) / (linePoints - 1) : 0.f;
    return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z + (end.z - start.z) * t};
}

void BottleLineAnimator::SetLinePositions(engine::Vec3 start) {
    if (!wiring.lineRenderer) return;
    // The stream hangs straight down from the lip as the lip moves.
    data_.currentLinePosition.x = start.x;
    // Below two points there would be no segment to draw.
    const int count = std::max(linePoints, 2);
    wiring.lineRenderer->SetPositionCount(count);
    for (int i = 0; i < count; ++i) wiring.lineRenderer->SetPosition(i, GetPosition(i, start, data_.currentLinePosition));
}

void BottleLineAnimator::PlayParticles(engine::Color color, float yPosition) {
    auto* bubbles = wiring.bubblesParticle;
    if (!bubbles) return;
    // Emission is halted before the colour changes, then restarted at the new place. Through
    // ReachTarget this runs on the target's component, so the x taken below is the target's.
    bubbles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    bubbles->main.startColor = color;
    const engine::Vec3 self = engine::WorldTransform::Position(*Owner());
    engine::WorldTransform::SetPosition(*bubbles->Owner(), {self.x, yPosition, 0.f});
    bubbles->Play();
}

// These accessors pass straight to the wired parts. An unwired part makes a setter do nothing and
// a getter return zero.
void BottleLineAnimator::SetBubblesArc(float arc) {
    if (wiring.bubblesParticle) wiring.bubblesParticle->shape.arc = arc;
}
float BottleLineAnimator::GetBubblesArc() const { return wiring.bubblesParticle ? wiring.bubblesParticle->shape.arc : 0.f; }
void BottleLineAnimator::SetBubblesRotation(float angle) {
    if (wiring.bubblesParticle) wiring.bubblesParticle->Owner()->transform.rotationZ = angle;
}
float BottleLineAnimator::GetBubblesRotation() const {
    return wiring.bubblesParticle ? wiring.bubblesParticle->Owner()->transform.rotationZ : 0.f;
}
// Stream points are given in local coordinates, so they keep their place on the bottle as it moves
// and tilts.
void BottleLineAnimator::SetLeftLineStartPosition(engine::Vec3 p) {
    if (wiring.lineRendererLeftPosition) wiring.lineRendererLeftPosition->transform.SetLocalPosition(p);
}
void BottleLineAnimator::SetRightLineStartPosition(engine::Vec3 p) {
    if (wiring.lineRendererRightPosition) wiring.lineRendererRightPosition->transform.SetLocalPosition(p);
}
engine::Vec3 BottleLineAnimator::GetLeftLineStartPosition() const {
    return wiring.lineRendererLeftPosition ? wiring.lineRendererLeftPosition->transform.LocalPosition() : engine::Vec3{};
}
engine::Vec3 BottleLineAnimator::GetRightLineStartPosition() const {
    return wiring.lineRendererRightPosition ? wiring.lineRendererRightPosition->transform.LocalPosition()
                                            : engine::Vec3{};
}

// Called on each tween update below the surface and again when the tween completes, so the flag
// lets only the first call through. The completion call covers a front that never passes below
// surfaceY, as with an empty target whose surface is its bottom point.
void BottleLineAnimator::ReachTarget(const LineCallbackData& data, float surfaceY) {
    if (data_.callbackCalled) return;
    data_.callbackCalled = true;
    if (data_.onComplete) data_.onComplete(data);
    BottleController* target = data.GetBottleController();
    if (auto* targetLine = target->GetComponent<BottleLineAnimator>())
        targetLine->PlayParticles(target->TopColor(), surfaceY);
}

// Data is taken by value because the coroutine outlives the call that started it, while
// CallPourLiquid holds just a reference.
engine::Routine BottleLineAnimator::PourLiquid(float dropDuration, LineCallbackData data,
                                               std::function<void(const LineCallbackData&)> onComplete) {
    BottleController* source = wiring.bottleAnimator ? wiring.bottleAnimator->GetBottleController() : nullptr;
    BottleController* target = data.GetBottleController();
    auto* targetAnimator = target->GetComponent<BottleAnimator>();
    const float lineDrop = Value(wiring.lineDropDuration), lineDropEnd = Value(wiring.lineDropEndDuration);
    auto* line = wiring.lineRenderer;

    if (line && source) {
        const engine::Color colour = source->TopColor();
        line->startColor = colour;
        line->endColor = colour;
        line->Properties().SetColor(BottleWavesSettings::COLOR, colour);
        // Into the target's mouth: above its liquid, below its raised glass.
        line->sortingOrder = target->GetBottle()->Graphics().contentSortingOrder;
    }
    // The side is chosen once here and kept for the whole pour.
    data_.startLinePoint = ChooseLineRendererPoint();
    // Held as a handle, so a target animator that goes away during the fall can be noticed;
    // endWorld then falls back to the bottom point recorded at the start.
    data_.endLinePoint = targetAnimator;
    const engine::Vec3 start =
        data_.startLinePoint ? engine::WorldTransform::Position(*data_.startLinePoint) : engine::Vec3{};
    data_.currentLinePosition = {start.x, start.y, 0.f};
    // The line must be enabled and shouldUpdateLine set before UpdateLinePosition starts, as its
    // loop ends at the first check that fails.
    if (line) line->SetEnabled(true);
    data_.shouldUpdateLine = true;
    data_.callbackCalled = false;
    data_.onComplete = std::move(onComplete);

    const engine::Vec3 bottom = targetAnimator ? targetAnimator->BottomPointWorld() : engine::Vec3{};
    const auto* renderers = target->GetComponent<BottleRenderers>();
    const float layerHeight = renderers ? renderers->OutlineDrawnSize().y / 5.f : 0.f;
    // The target's count already includes the poured layers, so they are taken off again. With the
    // bottom at -2, layers 1 high, a count of 4 and 2 poured, the surface is at 0.
    const float surfaceY = bottom.y + layerHeight * (target->NumberOfColorsInBottle() - data.NumberOfColorsToTransfer());

    engine::RoutineScheduler::Main().Start(UpdateLinePosition(), {}, engine::Handle<engine::Object>(this));
    if (wiring.onStartWaterPouringAudio) wiring.onStartWaterPouringAudio->Invoke(source);

    // Both ends are read anew on every tween update, so the stream follows bottles that move while
    // pouring.
    auto startWorld = [this] {
        return data_.startLinePoint ? engine::WorldTransform::Position(*data_.startLinePoint) : engine::Vec3{};
    };
    auto endWorld = [this, bottom] {
        BottleAnimator* end = data_.endLinePoint.Get();
        return end ? end->BottomPointWorld() : bottom;
    };
    engine::TweenManager::Main()
        .To([] { return 0.f; },
            [this, data, surfaceY, startWorld, endWorld](float x) {
                const engine::Vec3 p = startWorld(), q = endWorld();
                // Only the front's height is stored here; UpdateLinePosition draws it. From a lip
                // at 6 to a bottom at 1, x = 0.5 puts it at 3.5.
                data_.currentLinePosition.y = p.y - (p.y - q.y) * x;
                if (data_.currentLinePosition.y < surfaceY) ReachTarget(data, surfaceY);
            },
            1.f, lineDrop)
        .SetTarget(this)
        .OnComplete([this, data, surfaceY] { ReachTarget(data, surfaceY); });

    // The front's fall is part of this wait, so the tail starts dropDuration after the front has
    // landed.
    co_await engine::WaitSeconds(dropDuration + lineDrop);

    engine::TweenManager::Main()
        .To([] { return 0.f; },
            [this, startWorld, endWorld](float x) {
                engine::Vec3 p = startWorld();
                const engine::Vec3 q = endWorld();
                // Now the upper end falls while the lower stays at the bottom: from 6 to 1, x =
                // 0.4 gives 4.
                p.y = p.y + (q.y - p.y) * x;
                SetLinePositions(p);
            },
            1.f, lineDropEnd)
        .SetTarget(this)
        .OnComplete([this] {
            // Clearing the point is what makes IsStreaming false, so it waits for the end of the
            // tail's fall.
            data_.startLinePoint = nullptr;
            if (wiring.lineRenderer) wiring.lineRenderer->SetEnabled(false);
        });
    // Stops the per-frame redraw, which would otherwise pull the upper end back to the lip while
    // this tween lowers it.
    data_.shouldUpdateLine = false;

    co_await engine::WaitSeconds(lineDropEnd);
    if (wiring.onStopWaterPouringAudio) wiring.onStopWaterPouringAudio->Invoke(source);
    // Takes off one rather than setting zero, so other streams still falling into the same target
    // stay counted.
    target->SetBottlesDroppingLiquid(target->BottlesDroppingLiquid() - 1);
}

// Yields a frame after each redraw and ends by itself once the line is disabled, the start point
// is cleared or the tail begins to fall.
engine::Routine BottleLineAnimator::UpdateLinePosition() {
    while (wiring.lineRenderer && wiring.lineRenderer->Enabled() && data_.startLinePoint && data_.shouldUpdateLine) {
        SetLinePositions(engine::WorldTransform::Position(*data_.startLinePoint));
        co_await engine::NextFrame();
    }
}

}  // namespace gameplay
