/*
 * Builds a balance counter and, around it, a particle flight whose coins end at the counter's
 * icon. The particle system, the progress component, the giver and the animator are created in
 * that order because each is handed the ones before it that it needs. They share one pending-coins
 * variable, one coin resource and one start event. The caller gets back the parts it has to steer:
 * the animator, the giver, the fader and the counter object.
 */
#include "app/scenes/CoinFlightBuilder.h"

#include <string>

#include "app/scenes/SceneAssets.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/RewardsGiver.h"
#include "economy/rewards/UI_CurrencyDisplay.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/SimpleEvent.h"
#include "framework/events/Vector2IntEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/SecventialFader.h"
#include "ui/animation/UI_ParticlesProgress.h"
#include "ui/winscreen/CoinsAnimator.h"

namespace app {
namespace {

// The burst: coins thrown out around the start, then drawn into the counter.
constexpr float kBurstRadius = 40.f, kBurstSpeed = 420.f, kCoinSize = 54.f;
// At 420 units a second a coin gets some 147 units out in the 0.35 s before the pull begins, so
// the burst is seen to spread first.
constexpr float kCollectDelay = 0.35f, kCollectSpeed = 1500.f;
constexpr float kCounterFade = 0.2f;

}  // namespace

// Can be used alone for a counter without a flight. The icon is handed out through a pointer that
// may be null, for callers that don't need it.
engine::Image* BuildCoinCounter(engine::SceneObject* parent, const kit::Place& place, engine::Image** iconOut) {
    engine::Image* counter = kit::MakeImage(parent, "CoinCounter", place, "panel_inner", kit::kWhite, true);
    engine::Image* icon = kit::MakeImage(counter->Owner(), "Icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {96, 96}}, "coin");
    engine::Text* amount = kit::MakeText(counter->Owner(), "Amount", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0}}, "",
                                         56.f, kit::kInk);
    // Follows every credit of a flight as it lands (the setter calls back at once).
    amount->Owner()->AddComponent<economy::UI_CurrencyDisplay>()->resourceOwned =
        SceneAsset<economy::Resource_HardCurrency>("PlayerData_Coins");
    if (iconOut) *iconOut = icon;
    return counter;
}

CoinFlight BuildCoinFlight(engine::SceneObject* area, const kit::Place& counterPlace, framework::Vector2IntEvent* start,
                           framework::SimpleEvent* ended) {
    // Looked up by the same name as in the counter, so the balance shown is the one the flight
    // credits.
    auto* coins = SceneAsset<economy::Resource_HardCurrency>("PlayerData_Coins");
    auto* pending = SceneAsset<framework::IntVariable>("PlayerData_CoinsToAward");
    auto* levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");
    CoinFlight flight;

    engine::Image* icon = nullptr;
    engine::Image* counter = BuildCoinCounter(area, counterPlace, &icon);
    // Found by the name the counter builder gives it and used without a test, so renaming that
    // child means changing this line too.
    engine::Text* amount = counter->Owner()->FindChild("Amount")->GetComponent<engine::Text>();
    auto* fader = counter->Owner()->AddComponent<ui::SecventialFader>();
    fader->SetFadeDuration(kCounterFade);
    // One group of three, so that panel, icon and number fade together and not one after the
    // other.
    fader->objects = {{ui::UiElement(counter), ui::UiElement(icon), ui::UiElement(amount)}};
    flight.counterFader = fader;
    flight.counter = counter->Owner();

    // Centred on the coin icon, 60 from the counter's left edge, and smaller than it (60 against
    // 96), so coins vanish over the icon. As a child of the counter it follows wherever the
    // counter is placed.
    engine::RectTransform* collider = kit::Node(counter->Owner(), "Collector", kit::At({0.f, 0.5f}, {60, 0}, {60, 60}));
    engine::RectTransform* physics = kit::Node(area, "CoinsPhysics", kit::At({0.5f, 0.5f}, {0, 0}, {1, 1}));
    engine::SceneObject* burst = area->CreateChild("CoinsParticles");
    burst->AddComponent<engine::RectTransform>();
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // With no play on awake, no rate and no burst set here, no coin appears by itself; the
    // components below decide when and how many.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.05f;
    particles->main.startSpeed = kBurstSpeed;
    particles->main.startSize = kCoinSize;
    // Far longer than a flight takes, so a coin ends by reaching the collector and not by age; one
    // that expired on the way would never arrive to be counted.
    particles->main.startLifetime = 30.f;
    particles->main.maxParticles = 2000;
    particles->emission.rateOverTime = 0.f;
    particles->shape.radius = kBurstRadius;
    particles->SetCollector(collider->Owner(), kCollectDelay, kCollectSpeed);

    auto* progress = burst->AddComponent<ui::UI_ParticlesProgress>();
    progress->particleSystem = particles;
    progress->defaultResource = coins;
    progress->coinsToAward = pending;

    auto* giver = burst->AddComponent<economy::RewardsGiver>();
    giver->particlesProgress = progress;
    giver->defaultResource = coins;
    giver->levelManager = levelManager;
    // The giver and the animator get the same start event, so they act on the same request. It may
    // be null, in which case a flight has to be started through the returned animator.
    giver->startResourceAnimation = start;
    giver->coinsToAward = pending;
    giver->subscribeToProgressOnEnable = true;
    flight.giver = giver;

    // Sits on the area and not on the burst object, unlike the progress and the giver.
    auto* animator = area->AddComponent<ui::CoinsAnimator>();
    animator->coinsParticle = particles;
    animator->particlesProgress = progress;
    animator->onCoinsAnimationEnded = ended;
    animator->startCoinsAnimation = start;
    animator->coinsTopIcon = icon->GetRectTransform();
    animator->coinsCollider = collider;
    animator->physicsHandler = physics;
    animator->levelManager = levelManager;
    flight.animator = animator;
    return flight;
}

}  // namespace app
