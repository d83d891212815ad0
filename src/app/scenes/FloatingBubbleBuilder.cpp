/*
 * Builds a floating reward bubble on its own canvas and connects the components that run it. The
 * rewards setter and the position setter each share a promise asset with the bubble, and the
 * bubble and the reward giver hold the same four event assets, so they work together without
 * calling each other here. A particle burst, set up last, links the giver to the target on the
 * screen. Everything starts hidden and without input until the bubble is shown.
 */
#include "app/scenes/FloatingBubbleBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/BubbleRewardGiver.h"
#include "economy/rewards/FloatingBubbleRandomPositionSetter.h"
#include "economy/rewards/FloatingBubbleRewardsSetter.h"
#include "economy/rewards/UI_FloatingBubble.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene2d/ParticleSystem.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/animation/UI_CustomFader.h"
#include "ui/animation/UI_ParticlesProgress.h"

namespace app {
namespace {

using kit::At;

// Over the gameplay screen (10), under the menu (20) and every popup.
constexpr int kBubbleOrder = 15;
constexpr float kBubbleSize = 220.f;
// The space between the bars: the top bar with the shop button under it, the
// power-up bar at the bottom.
constexpr float kTopMargin = 400.f, kBottomMargin = 330.f;

// Does the same lookup as SceneAsset. T has to be the type under which the named variable is
// stored.
template <class T>
T* Config(const char* name) {
    return SceneAsset<T>(name);
}

// The reward's particles, thrown out of the bubble and drawn into the target.
ui::UI_ParticlesProgress* BuildFlight(engine::SceneObject* canvas, economy::BubbleRewardGiver* giver,
                                      engine::RectTransform* target) {
    engine::RectTransform* physics = kit::Node(canvas, "BubblePhysics", At({0.5f, 0.5f}, {0, 0}, {1, 1}));
    engine::RectTransform* collector = kit::Node(canvas, "BubbleCollector", At({0.5f, 0.5f}, {0, 0}, {60, 60}));
    engine::SceneObject* burst = canvas->CreateChild("BubbleParticles");
    // CreateChild is used here instead of kit::Node, so the rect transform has to be added by
    // hand.
    burst->AddComponent<engine::RectTransform>();
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // Without play on awake and looping, the burst stays still until code starts it.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.05f;
    particles->main.startSpeed = 380.f;
    particles->main.startSize = 64.f;
    // Far longer than the 0.05 duration of the burst, so that particles last until the collector
    // draws them in and do not vanish on the way through old age.
    particles->main.startLifetime = 30.f;
    particles->main.maxParticles = 200;
    // The system emits nothing over time, so the number of particles has to come from an explicit
    // emit. At most 200 can be alive at once.
    particles->emission.rateOverTime = 0.f;
    particles->shape.radius = 40.f;
    particles->SetCollector(collector->Owner(), 0.3f, 1500.f);
    // No pending coins and no giver: the bubble has already paid its reward.
    auto* progress = burst->AddComponent<ui::UI_ParticlesProgress>();
    progress->particleSystem = particles;
    giver->particlesProgress = progress;
    giver->particleSystem = particles;
    // The field names speak of coins, but the resource wired to the offer below is
    // PlayerData_Hints. The target is stored as a pointer and has to live as long as the giver
    // uses it.
    giver->coinsTopIcon = target;
    giver->coinsCollider = collector;
    giver->physicsHandler = physics;
    return progress;
}

}  // namespace

void BuildFloatingBubble(engine::SceneObject* uiRoot, engine::RectTransform* rewardTarget) {
    auto* ads = SceneAsset<monetization::AdsSystem>("AdsSystem");
    auto* hints = SceneAsset<economy::Resource_SoftCurrency>("PlayerData_Hints");
    // This promise and the next one each go to two components, a setter and the bubble. Both sides
    // must hold the same asset, or the bubble would wait on a promise that nobody fills.
    auto* rewardPromise = SceneAsset<economy::FloatingBubbleRewardPromise>("FloatingBubbleRewardPromise");
    auto* positionPromise = SceneAsset<framework::Vector3Promise>("BubbleStartPositionPromise");
    auto* onPause = SceneAsset<framework::SimpleEvent>("OnPauseBubble");
    auto* onContinue = SceneAsset<framework::SimpleEvent>("OnContinueBubble");
    auto* onDeactivate = SceneAsset<framework::SimpleEvent>("OnDeactivateBubble");
    auto* onActivate = SceneAsset<framework::SimpleEvent>("OnActivateBubble");

    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "FloatingBubbleCanvas", kBubbleOrder);
    engine::SceneObject* c = canvas->Owner();
    // The bubble starts hidden by three means: canvas off, raycaster off and alpha 0. It receives
    // all three references below, and showing it takes all three. With the raycaster left on, an
    // unseen bubble could take presses meant for the gameplay screen under it.
    canvas->SetEnabled(false);
    auto* raycaster = c->GetComponent<engine::GraphicRaycaster>();
    raycaster->SetEnabled(false);
    auto* group = c->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.f;

    // The height shrinks by 400 + 330 = 730 and the centre moves by (330 - 400) / 2 = -35, which
    // leaves exactly 400 free at the top and 330 at the bottom. The width leaves 30 on each side.
    engine::RectTransform* area = kit::Node(c, "Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBottomMargin - kTopMargin) * 0.5f},
                                                        {-60, -(kTopMargin + kBottomMargin)}});
    // The ring, icon, badge and amount all have their raycast target switched off, so a press
    // lands on this disc, whose object carries the bubble component.
    engine::Image* disc = kit::MakeImage(area->Owner(), "Bubble", At({0.5f, 0.5f}, {0, 0}, {kBubbleSize, kBubbleSize}),
                                         "reward_bubble");
    engine::SceneObject* b = disc->Owner();
    engine::Image* ring = kit::MakeImage(b, "Ring", kit::Stretch(), "reward_bubble_ring");
    ring->raycastTarget = false;
    // The fill amount only has an effect on a filled image. At 0 the ring is empty, at 0.25 a
    // quarter of it shows.
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->SetFillAmount(0.f);
    engine::Image* icon = kit::MakeImage(b, "Icon", At({0.5f, 0.5f}, {0, 14}, {120, 120}), "");
    icon->raycastTarget = false;
    // The spinner sits on the icon alone. The badge is the icon's sibling, so its number stays
    // upright.
    auto* spinner = icon->Owner()->AddComponent<ui::Rotate>();
    engine::Image* badge = kit::MakeImage(b, "AmountBadge", At({0.5f, 0.f}, {0, 34}, {120, 62}), "panel_inner", kit::kWhite, true);
    badge->raycastTarget = false;
    engine::Text* amount = kit::MakeText(badge->Owner(), "Amount", kit::Stretch(), "", 44.f, kit::kInk);
    amount->raycastTarget = false;

    auto* bubble = b->AddComponent<economy::UI_FloatingBubble>();
    bubble->rewardBubbleDuration = Config<framework::IntVariable_Configurable>("RewardBubbleDuration");
    bubble->rewardBubbleActivated = Config<framework::BoolVariable_Configurable>("RewardBubbleActivated");
    bubble->rewardBubbleDelay = Config<framework::IntVariable_Configurable>("RewardBubbleDelay");
    bubble->rewardBubbleCooldown = Config<framework::IntVariable_Configurable>("RewardBubbleCooldown");
    bubble->adsSystem = ads;
    bubble->floatingBubbleRewardPromise = rewardPromise;
    bubble->bubbleStartPositionPromise = positionPromise;
    bubble->onBubbleTimerStartEvents = {onActivate};
    bubble->onBubbleDeactivateEvents = {onDeactivate};
    bubble->onPauseBubbleEvents = {onPause};
    bubble->onBubbleContinueEvents = {onContinue};
    bubble->resourceIcon = icon;
    bubble->amountText = amount;
    bubble->canvasGroup = group;
    bubble->graphicRaycaster = raycaster;
    bubble->canvas = canvas;
    bubble->rotate = spinner;
    bubble->bubbleMoveArea = area;
    bubble->timerFillAmount = ring;
    bubble->fadeDuration = 0.3f;
    bubble->speedIncrement = 25.f;
    bubble->maxSpeed = 260.f;
    bubble->modifyCurrencyAmount = true;

    auto* offer = b->AddComponent<economy::FloatingBubbleRewardsSetter>();
    offer->floatingBubbleRewardPromise = rewardPromise;
    offer->adsSystem = ads;
    offer->rewardBubbleHints = Config<framework::IntVariable_Configurable>("RewardBubbleHints");
    offer->rewardBubbleHintsHighcpm = Config<framework::IntVariable_Configurable>("RewardBubbleHintsHighcpm");
    offer->resource = hints;

    // Gets the same rect and the same area as the bubble component, so the start position and the
    // movement refer to one rectangle.
    auto* start = b->AddComponent<economy::FloatingBubbleRandomPositionSetter>();
    start->floatingBubbleStartPositionPromise = positionPromise;
    start->bubbleRectTransform = disc->GetRectTransform();
    start->bubbleMoveArea = area;

    auto* giver = c->AddComponent<economy::BubbleRewardGiver>();
    giver->rewardItemsAmount = Config<framework::IntVariable_Configurable>("RewardItemsAmount");
    giver->playingLevel = SceneAsset<framework::IntVariable>("PlayerData_PlayingLevel");
    giver->bubble = bubble;
    giver->onPauseBubble = onPause;
    giver->onContinueBubble = onContinue;
    giver->onDeactivateBubble = onDeactivate;
    giver->onActivateBubble = onActivate;
    giver->uiSystem = SceneAsset<ui::UISystem>("UISystem");
    giver->currentState = SceneAsset<ui::UIStateBase>("GameplayState");
    giver->currentSceneObject = disc->GetRectTransform();
    // Fills the giver's five remaining fields: the progress, the particle system, the target, the
    // collector and the physics node. The giver has to exist before this call.
    BuildFlight(c, giver, rewardTarget);
}

}  // namespace app
