#pragma once
// The stream of a pour from this bottle S: a line from the chosen lip's
// stream point straight down to the target T's bottom point, in S's top
// colour. Its front falls over L; the first moment it passes T's surface
// (the surface before the poured layers: T's bottom + outline height ÷ 5 per
// layer) it calls back (T's fill and waves start) and bubbles play at T's
// surface — at the end of the fall at the latest. After n·d + L its tail falls
// over E, the line goes, and E later the pouring sound stops and T's
// dropping counter drops.

#include <functional>

#include "engine/core/Component.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/events/WaterPourAudioEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/LineCallbackData.h"

namespace gameplay {

class BottleAnimator;

class BottleLineAnimator : public engine::Component {
    VIALMIX_TYPE(BottleLineAnimator, engine::Component)
public:
    int linePoints = 8;  // points of the stream line (at least 2)

    struct Wiring {
        framework::FloatVariable* lineDropDuration = nullptr;
        framework::FloatVariable* lineDropEndDuration = nullptr;
        engine::LineRenderer* lineRenderer = nullptr;
        engine::SceneObject* lineRendererLeftPosition = nullptr;   // child of the bottle
        engine::SceneObject* lineRendererRightPosition = nullptr;  // child of the bottle
        engine::ParticleSystem* bubblesParticle = nullptr;         // at this bottle's surface as a target
        BottleAnimator* bottleAnimator = nullptr;
        framework::WaterPourAudioEvent* onStartWaterPouringAudio = nullptr;
        framework::WaterPourAudioEvent* onStopWaterPouringAudio = nullptr;
    } wiring;

    // Handler of the animator's OnStartPouringLiquid.
    void CallPourLiquid(float dropDuration, const LineCallbackData& data,
                        std::function<void(const LineCallbackData&)> onComplete);
    // The stream point on the side of the chosen rotation point.
    engine::SceneObject* ChooseLineRendererPoint() const;
    void SetLinePositions(engine::Vec3 startPosition);
    // The index-th of linePoints evenly spaced points from start to end.
    engine::Vec3 GetPosition(int index, engine::Vec3 startPosition, engine::Vec3 endPosition) const;
    void PlayParticles(engine::Color color, float yPosition);

    void SetBubblesArc(float arc);
    float GetBubblesArc() const;
    void SetBubblesRotation(float angle);
    float GetBubblesRotation() const;
    void SetLeftLineStartPosition(engine::Vec3 position);
    void SetRightLineStartPosition(engine::Vec3 position);
    engine::Vec3 GetLeftLineStartPosition() const;
    engine::Vec3 GetRightLineStartPosition() const;

    bool IsStreaming() const { return data_.startLinePoint != nullptr; }
    engine::Vec3 CurrentLinePosition() const { return data_.currentLinePosition; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PourLiquid(float dropDuration, LineCallbackData data,
                               std::function<void(const LineCallbackData&)> onComplete);
    engine::Routine UpdateLinePosition();
    void ReachTarget(const LineCallbackData& data, float surfaceY);

    struct Data {
        engine::SceneObject* startLinePoint = nullptr;
        engine::Handle<BottleAnimator> endLinePoint;  // the target's animator: its bottom point
        engine::Vec3 currentLinePosition;
        bool shouldUpdateLine = false;
        bool callbackCalled = false;
        std::function<void(const LineCallbackData&)> onComplete;
    } data_;
};

}  // namespace gameplay
