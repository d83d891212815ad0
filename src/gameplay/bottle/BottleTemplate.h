#pragma once
// One pool bottle as the gameplay scene builds it, drawn with the game's art
// (bottle_glass behind, the liquid masked by bottle_liquid_mask, bottle_outline
// in front): Bottle, ColorHide, BottleController, renderers, animator,
// stream, fill, both wave components, pour sound, bubbles handler and the
// filled celebration, all wired to the shared assets given. The bottle's
// pivot is a separate object beside the pool parent, so it can carry the
// bottle across the board.

#include <string>

#include "engine/scene2d/Camera.h"
#include "engine/core/SceneObject.h"
#include "framework/events/BottleFilledEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/UndoLastCommandEvent.h"
#include "framework/events/WaterPourAudioEvent.h"
#include "framework/variables/FloatVariable.h"
#include "gameplay/bottle/BottleConfigurationData.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "gameplay/level/IScreenStates.h"

namespace gameplay {

class Bottle;
class BottleController;
class BottleAnimator;
class BottleDisplay;
class BottleLineAnimator;

struct BottleSharedParts {
    engine::SceneObject* poolParent = nullptr;  // the bottles at rest hang here
    engine::Camera* camera = nullptr;
    BottleDisplay* display = nullptr;
    IBottleManager* bottleManager = nullptr;
    framework::FloatVariable* lineDropDuration = nullptr;
    framework::FloatVariable* lineDropEndDuration = nullptr;
    framework::WaterPourAudioEvent* onStartWaterPouringAudio = nullptr;
    framework::WaterPourAudioEvent* onStopWaterPouringAudio = nullptr;
    framework::SimpleEvent* onTransferStarted = nullptr;
    framework::SimpleEvent* onTransferCompleted = nullptr;
    framework::SimpleEvent* onLastCommandUndo = nullptr;
    framework::BottleFilledEvent* onBottleFilled = nullptr;
    framework::UndoLastCommandEvent* onUndoLastCommandEvent = nullptr;
    IPlayableSound* pourSound = nullptr;
    IPlayableSound* fireworks = nullptr;
    IScreenStates* screenStates = nullptr;  // a screen or popup change stops bubbles and confetti
    const BottleConfigurationData* model = nullptr;  // applied when given
    int sortingOrder = 10;                          // the liquid's drawing order at rest
};

struct BottleObjects {
    engine::SceneObject* root = nullptr;
    Bottle* bottle = nullptr;
    BottleController* controller = nullptr;
    BottleAnimator* animator = nullptr;
    BottleLineAnimator* line = nullptr;
    engine::SceneObject* bubbles = nullptr;      // the pour's bubble particles
    engine::SceneObject* celebration = nullptr;  // the filled celebration's particles
};

class BottleTemplate {
public:
    // Builds the bottle under `shared.poolParent` at `position`; active on return.
    static BottleObjects Build(const std::string& name, const BottleSharedParts& shared, engine::Vec3 position);
    // The stream's and bottom's geometry of the art (local units).
    static constexpr float BOTTOM_POINT_Y = -1.43f;
};

}  // namespace gameplay
