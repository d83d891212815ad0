/*
 * Assembles one bottle as a tree of objects and components, then switches it on. The root stays
 * inactive while sprites, controller, animator, stream, fill, waves, sound and celebration are
 * added and pointed at each other, because the components read those links once they are enabled.
 * The order of creation follows the links: bottle and controller come first, then the animator,
 * then the parts that take the animator as an argument. The pivot and the confetti are not
 * children of the root, so switching off or moving the root leaves them as they are.
 */
#include "gameplay/bottle/BottleTemplate.h"

#include "engine/core/Engine.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/bottle/Bottle.h"
#include "gameplay/bottle/BottleAnimator.h"
#include "gameplay/bottle/BottleAudio.h"
#include "gameplay/bottle/BottleBubblesHandler.h"
#include "gameplay/bottle/BottleConfigurationManager.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleFill.h"
#include "gameplay/bottle/BottleFilledAnimation.h"
#include "gameplay/bottle/BottleLineAnimator.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/bottle/BottleWavesReceived.h"
#include "gameplay/bottle/BottleWavesSent.h"
#include "gameplay/bottle/ColorHide.h"

namespace gameplay {

namespace {

// Adds a child object carrying one sprite and returns its renderer, which Build passes on to
// BottleRenderers. Only the liquid asks for a material by name.
engine::SpriteRenderer* Sprite(engine::SceneObject* parent, const char* name, const char* sprite, int order,
                               const char* material = "") {
    auto* object = parent->CreateChild(name);
    auto* r = object->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    r->material = material;
    return r;
}

// Adds a child particle system that neither loops nor starts by itself, so activating the root at
// the end of Build sets off no particles.
engine::ParticleSystem* Particles(engine::SceneObject* parent, const char* name) {
    auto* object = parent->CreateChild(name);
    auto* p = object->AddComponent<engine::ParticleSystem>();
    p->main.playOnAwake = false;
    p->main.loop = false;
    return p;
}

}  // namespace

BottleObjects BottleTemplate::Build(const std::string& name, const BottleSharedParts& shared, engine::Vec3 position) {
    BottleObjects out;
    engine::SceneObject* root = engine::NewObject(name, shared.poolParent);
    // The wave components subscribe in OnEnable and skip a null animator or manager without a
    // message; enabled before their wiring, they would stay deaf to pours.
    root->SetActive(false);  // wire everything before anything wakes
    root->transform.SetLocalPosition(position);
    out.root = root;

    // Every drawing order derives from this one number. With the default 10 the glass is at 9, the
    // liquid at 10, outline and bubbles at 11 and the confetti at 30.
    const int order = shared.sortingOrder;
    auto* glass = Sprite(root, "Glass", "bottle_glass", order - 1);
    auto* liquid = Sprite(root, "Liquid", "bottle_liquid_mask", order, "Liquid");
    auto* outline = Sprite(root, "Outline", "bottle_outline", order + 1);

    auto* bottle = root->AddComponent<Bottle>();
    auto* hide = root->AddComponent<ColorHide>();
    bottle->SetColorHide(hide);
    // These repeat the orders just given to the liquid and outline sprites; change both places
    // together.
    bottle->Graphics().contentSortingOrder = order;
    bottle->Graphics().marginSortingOrder = order + 1;
    auto* controller = root->AddComponent<BottleController>();
    controller->wiring.bottle = bottle;
    controller->wiring.onTransferStarted = shared.onTransferStarted;
    controller->wiring.onTransferCompleted = shared.onTransferCompleted;
    controller->wiring.onBottleFilled = shared.onBottleFilled;

    auto* renderers = root->AddComponent<BottleRenderers>();
    // Filled by position. The last three values share one type, so a swapped pair need not fail to
    // compile; keep them in the order of the struct's fields.
    renderers->wiring = {bottle, liquid, outline, glass};

    // The pivot lives beside the pool, not under the bottle it carries.
    engine::SceneObject* pivot =
        engine::NewObject(name + " Pivot", shared.poolParent ? shared.poolParent->Parent() : nullptr);

    auto* animator = root->AddComponent<BottleAnimator>();
    animator->bottleBottomPoint = {0.f, BOTTOM_POINT_Y, 0.f};
    animator->wiring.camera = shared.camera;
    animator->wiring.bottleController = controller;
    animator->wiring.bottleDisplay = shared.display;
    animator->wiring.lineDropDuration = shared.lineDropDuration;
    animator->wiring.lineDropEndDuration = shared.lineDropEndDuration;
    // BottleWavesSent reads the tilt from the animator's rotation point, so the wave density
    // follows this object and not the root.
    animator->wiring.rotationPoint = pivot;
    animator->wiring.bottlesPoolPoint = shared.poolParent;

    auto* streamObject = root->CreateChild("Stream");
    auto* stream = streamObject->AddComponent<engine::LineRenderer>();
    stream->startWidth = 0.11f;
    stream->endWidth = 0.09f;
    auto* bubbles = Particles(root, "Bubbles");
    bubbles->texture = "bubble";
    // Emission lasts 0.6 s at a rate of 18, so one play gives about 11 bubbles, and the last of
    // them is gone 0.7 s after emission ends.
    bubbles->main.duration = 0.6f;
    bubbles->main.startLifetime = 0.7f;
    bubbles->main.startSpeed = 0.5f;
    bubbles->main.startSize = 0.12f;
    bubbles->main.gravity = -0.6f;
    bubbles->emission.rateOverTime = 18.f;
    bubbles->shape.radius = 0.25f;
    bubbles->sortingOrder = order + 1;

    auto* line = root->AddComponent<BottleLineAnimator>();
    line->wiring.lineDropDuration = shared.lineDropDuration;
    line->wiring.lineDropEndDuration = shared.lineDropEndDuration;
    line->wiring.lineRenderer = stream;
    line->wiring.lineRendererLeftPosition = root->CreateChild("StreamLeft");
    line->wiring.lineRendererRightPosition = root->CreateChild("StreamRight");
    line->wiring.bubblesParticle = bubbles;
    // The line animator needs both the animator and the bubbles, so it is added after them.
    line->wiring.bottleAnimator = animator;
    line->wiring.onStartWaterPouringAudio = shared.onStartWaterPouringAudio;
    line->wiring.onStopWaterPouringAudio = shared.onStopWaterPouringAudio;

    auto* fill = root->AddComponent<BottleFill>();
    fill->wiring = {shared.lineDropDuration, animator, controller, shared.bottleManager, shared.onLastCommandUndo};
    // Closes the loop: the fill knows the controller, and the bottle knows its fill.
    bottle->SetBottleFill(fill);

    auto* received = root->AddComponent<BottleWavesReceived>();
    // `waves` belongs to the shared base and `wiring` to the receiving side alone. The manager in
    // `wiring` supplies the set-up event that flattens the surface; the sending side has no such
    // reset and needs only `waves`.
    received->waves = {shared.lineDropDuration, animator};
    received->wiring = {shared.bottleManager, controller};
    auto* sent = root->AddComponent<BottleWavesSent>();
    sent->waves = {shared.lineDropDuration, animator};

    auto* audio = root->AddComponent<BottleAudio>();
    // The start and stop events have the same type, so exchanging them would compile and reverse
    // the sound's cues.
    audio->wiring = {shared.pourSound, controller, shared.onStartWaterPouringAudio, shared.onStopWaterPouringAudio};

    auto* bubblesHandler = root->AddComponent<BottleBubblesHandler>();
    bubblesHandler->wiring = {bubbles, controller, shared.bottleManager, shared.onUndoLastCommandEvent,
                              shared.screenStates};

    // This object is active from its creation, unlike the children of the root, so playOnAwake is
    // switched off below.
    auto* confettiObject = engine::NewObject(name + " Confetti", shared.poolParent ? shared.poolParent->Parent() : nullptr);
    auto* confetti = confettiObject->AddComponent<engine::ParticleSystem>();
    confetti->main.playOnAwake = false;
    confetti->main.loop = false;
    confetti->main.duration = 0.2f;
    confetti->main.startLifetime = 1.4f;
    confetti->main.startSpeed = 4.f;
    confetti->main.startSize = 0.14f;
    confetti->main.gravity = 6.f;
    confetti->main.startColor = {1.f, 0.85f, 0.3f, 1.f};
    confetti->emission.rateOverTime = 0.f;
    // With a rate of 0 the single burst is the whole emission: 40 pieces at time 0.
    confetti->emission.bursts = {{0.f, 40}};
    // The arc of 120 degrees turned by 30 spans 30 to 150, centred on 90.
    confetti->shape.rotation = 30.f;
    confetti->shape.arc = 120.f;
    confetti->shape.radius = 0.2f;
    confetti->texture = "confetti_rect";
    confetti->sortingOrder = order + 20;
    auto* celebration = root->AddComponent<BottleFilledAnimation>();
    celebration->wiring = {confetti, controller, shared.onBottleFilled, shared.fireworks, shared.screenStates};

    // Applied once every component exists and before any is enabled, so they wake with the
    // configured values.
    if (shared.model) BottleConfigurationManager::Apply(*controller, *shared.model);
    // Must stay after the last wiring: this is where the components wake and subscribe.
    root->SetActive(true);

    out.bottle = bottle;
    out.controller = controller;
    out.animator = animator;
    out.line = line;
    // Bubbles and celebration are handed out as objects, not as particle systems. Parts without a
    // field here, such as the fill and the waves, are reached through the root.
    out.bubbles = bubbles->Owner();
    out.celebration = confettiObject;
    return out;
}

}  // namespace gameplay
