/*
 * Assembles the chest-opening screen on its own canvas and wires it to run from events, without a
 * loop or update of its own. The open event reaches the screen's components and a listener that
 * brings the buttons back and replays the slots. Collecting runs from the collector's wait event
 * to the chest animation, which owns the coin flight's animator; doubling goes to a second
 * component that knows the same animation. The three reward slots are one list of handles shared
 * by the filler, the collector and the doubler, so they all work on the same rows. Listeners that
 * run later hold handles to scene objects and test them before use.
 */
#include "app/scenes/ChestScreenBuilder.h"

#include <cmath>
#include <string>

#include "app/scenes/CoinFlightBuilder.h"
#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/UI_ChestBehaviour.h"
#include "economy/rewards/UI_ChestOpening.h"
#include "economy/rewards/UI_ChestOpeningAnimation.h"
#include "economy/rewards/UI_CollectDoubleReward.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/NoRewardedDisable.h"
#include "economy/rewards/UI_CollectRewardResourcesButton.h"
#include "economy/rewards/UI_RewardsAnimation.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/WorldTransform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/RewardBoolEvent.h"
#include "monetization/ads/RewardedAdManager.h"
#include "monetization/analytics/reporters/ResourceSourceEvents.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/MusicHandler.h"
#include "ui/animation/SecventialFader.h"
#include "ui/winscreen/CoinsAnimator.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"

namespace app {
namespace {

using kit::At;

// Over the win screen (40), under the settings panel (50).
constexpr int kChestOrder = 45;
// The slot positions below are centred for exactly three: a fourth would land at x = 580, outside
// the 900-wide row.
constexpr int kSlots = 3;
// The opening delay also shifts the moment the reward slots appear, so the two stay in step when
// it is changed.
constexpr float kOpeningDelay = 0.2f, kSfxDelay = 0.25f;
// The chest's animation: it pops in, shakes (the burst starts with the
// shake) and settles, its glow rising behind it.
constexpr float kChestLength = 1.2f, kShakeStart = 0.35f, kShakeEnd = 0.9f;
// Alpha starts at 0 so the glow is invisible until the chest's pose raises it.
constexpr engine::Color kGlow{1.f, 0.86f, 0.4f, 0.f};
constexpr engine::Color kChestDim{0.04f, 0.05f, 0.1f, 0.85f};

// Gives the animator two states, the opening and a hidden rest state, both written as functions
// that set the scale, rotation and glow directly. The opening pose depends on nothing but its
// time, so it gives the right picture at whatever frame times it is sampled.
void AnimateChest(engine::Animator* animator, engine::SceneObject* chest, engine::Image* glow,
                  economy::UI_ChestOpeningAnimation* owner) {
    // The states outlive this call, so they hold handles instead of the raw pointers; with the
    // chest gone the opening pose returns before touching anything.
    engine::Handle<engine::SceneObject> c(chest);
    engine::Handle<engine::Image> g(glow);
    engine::AnimatorState open;
    open.name = economy::UI_ChestOpeningAnimation::kChestAnimation;
    open.length = kChestLength;
    open.pose = [c, g](float t) {
        engine::SceneObject* o = c.Get();
        if (!o) return;
        // A quarter sine lifts the scale from 0 to 1.15 at 0.35 s, then it drops in a straight
        // line to 1 over 0.2 s: at 0.45 s it is 1.15 - 0.075 = 1.075. Both branches give 1.15 at
        // the seam, so there is no jump, and the min holds the scale at 1 from 0.55 s on.
        const float pop = t < kShakeStart ? std::sin(t / kShakeStart * 1.5708f) * 1.15f : 1.15f - 0.15f * std::min(1.f, (t - kShakeStart) / 0.2f);
        o->transform.SetLocalScale({pop, pop, 1.f});
        // Outside the shake the rotation is written as 0 rather than left alone, so the chest
        // stands straight again however the last shaking frame left it.
        const bool shaking = t >= kShakeStart && t < kShakeEnd;
        // One swing takes 2π / 40, about 0.16 s, so the 0.55 s of shaking hold about three and a
        // half swings. The sine starts at 0, which lets the shake begin without a jerk.
        o->transform.rotationZ = shaking ? 8.f * std::sin((t - kShakeStart) * 40.f) : 0.f;
        // The glow rises over the whole length, not just the shake: alpha is 0.45 at 0.6 s and
        // stops at 0.9.
        if (engine::Image* i = g.Get()) i->color.a = std::min(1.f, t / kChestLength) * 0.9f;
    };
    engine::Handle<economy::UI_ChestOpeningAnimation> self(owner);
    // Fired at the same constant that starts the shake in the pose; moving one without the other
    // would part the burst from the movement.
    open.events.push_back({kShakeStart, [self] {
                               if (self) self->ChestOpeningShakeStarted();
                           }});
    animator->AddState(open);
    engine::AnimatorState empty;
    // The rest state hides the chest by zero scale and the glow by zero alpha, leaving both
    // objects active. It also resets the rotation, in case the opening was cut off in mid-shake.
    empty.name = economy::UI_ChestOpeningAnimation::kEmpty;
    empty.length = 0.f;
    empty.pose = [c, g](float) {
        if (engine::SceneObject* o = c.Get()) {
            o->transform.SetLocalScale({0.f, 0.f, 1.f});
            o->transform.rotationZ = 0.f;
        }
        if (engine::Image* i = g.Get()) i->color.a = 0.f;
    };
    animator->AddState(empty);
}

// One burst of sparkles from the chest, gone once it has faded.
engine::SceneObject* OpeningBurst(engine::SceneObject* parent, engine::SceneObject* chest) {
    // The burst hangs under the parent it is given, which need not be the chest's own, so the
    // place is copied in world space and not as a local offset.
    engine::SceneObject* o = parent->CreateChild("ChestOpeningBurst");
    o->AddComponent<engine::RectTransform>();
    engine::WorldTransform::SetPosition(*o, engine::WorldTransform::Position(*chest));
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->main.loop = false;
    p->main.duration = 0.1f;
    p->main.startLifetime = 0.9f;
    p->main.startSpeed = 520.f;
    p->main.startSize = 30.f;
    p->main.gravity = 500.f;
    p->main.startColor = {1.f, 0.88f, 0.4f, 1.f};
    // No steady emission: the 40 sparkles come from the single burst at time 0.
    p->emission.rateOverTime = 0.f;
    p->emission.bursts = {{0.f, 40}};
    p->shape.radius = 60.f;
    p->texture = "particle_dot";
    engine::Handle<engine::SceneObject> self(o);
    // The last sparkle is gone by about 1 s (0.1 s of emission plus 0.9 s of life), so removal at
    // 1.5 s cuts nothing short. The handle covers a screen torn down before the delay runs out.
    engine::RoutineScheduler::Main().CallDelayed(1.5, [self] {
        if (engine::SceneObject* s = self.Get()) s->Destroy();
    });
    return o;
}

}  // namespace

// Creates the components first and fills in their references as the objects they point to come
// into being. The order matters: the animation component exists before the chest image because the
// animator's event needs it, and the slots exist before the components that share them.
void BuildChestScreen(engine::SceneObject* uiRoot) {
    auto* onChestOpen = SceneAsset<framework::ResourceRewardArrayEvent>("OnChestOpen");
    auto* pause = SceneAsset<ui::PauseHandler>("PauseHandler");
    auto* coins = SceneAsset<economy::Resource_HardCurrency>("PlayerData_Coins");
    auto* flightEnded = SceneAsset<framework::SimpleEvent>("OnChestCoinsAnimationEnded");

    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "ChestCanvas", kChestOrder);
    engine::SceneObject* c = canvas->Owner();
    // Darker than a popup's dim: the chest and its rewards stand alone.
    kit::MakeImage(c, "Dim", kit::Stretch(), "", kChestDim);
    // Listeners of the open event in this order: pause in, fill the slots, animate.
    auto* view = c->AddComponent<economy::UI_ChestBehaviour>();
    view->uiSystem = SceneAsset<ui::UISystem>("UISystem");
    view->activeStates = {SceneAsset<ui::UIStateBase>("ChestOpeningState")};
    view->onChestOpen = onChestOpen;
    // The same state object as the one in the active list, taken from there so the two can't
    // differ.
    view->chestOpeningState = view->activeStates.front();
    view->pauseHandler = pause;
    auto* opening = c->AddComponent<economy::UI_ChestOpening>();
    opening->onChestOpen = onChestOpen;
    auto* animation = c->AddComponent<economy::UI_ChestOpeningAnimation>();

    engine::Text* title = kit::MakeText(c, "Title", At({0.5f, 0.8f}, {0, 0}, {1000, 140}), "chest_title", 96.f);
    texts::Localize(title);
    engine::Image* glow = kit::MakeImage(c, "ChestGlow", At({0.5f, 0.6f}, {0, 0}, {620, 620}), "particle_dot", kGlow);
    glow->raycastTarget = false;
    engine::Image* chest = kit::MakeImage(c, "Chest", At({0.5f, 0.6f}, {0, 0}, {380, 380}), "chest");
    chest->raycastTarget = false;
    auto* animator = chest->Owner()->AddComponent<engine::Animator>();
    // Starts switched off so the chest doesn't play when the canvas is first activated; the
    // opening animation receives this animator further down.
    animator->SetEnabled(false);
    AnimateChest(animator, chest->Owner(), glow, animation);

    // Slot children: back, icon (grown in by the rewards animation), amount.
    engine::RectTransform* row = kit::Node(c, "Rewards", At({0.5f, 0.4f}, {0, 0}, {900, 260}));
    auto* appear = row->Owner()->AddComponent<economy::UI_RewardsAnimation>();
    appear->scaleDuration = 0.18f;
    // 0.2 + 0.3 = 0.5 s.
    appear->rewardDelay = kOpeningDelay + 0.3f;
    appear->ready = true;
    appear->rewardAppearSFX = SceneAsset<monetization::AudioData>("Audio_RewardAppear");
    std::vector<engine::Handle<economy::UI_ResourceReward>> slots;
    for (int i = 0; i < kSlots; ++i) {
        // Centres fall at -290, 0 and 290; with slots 250 wide that leaves gaps of 40 and a total
        // of 830 within the 900 of the row.
        engine::RectTransform* slot = kit::Node(row->Owner(), "Reward" + std::to_string(i + 1),
                                                At({0.5f, 0.5f}, {(i - 1) * 290.f, 0}, {250, 250}));
        kit::MakeImage(slot->Owner(), "Back", kit::Stretch(), "panel_inner", kit::kWhite, true)->raycastTarget = false;
        engine::Image* icon = kit::MakeImage(slot->Owner(), "Icon", At({0.5f, 0.5f}, {0, 35}, {130, 130}), "");
        icon->raycastTarget = false;
        // Clear of the back's rounded corners, which keep their size on small screens.
        engine::Text* amount = kit::MakeText(slot->Owner(), "Amount", At({0.5f, 0.f}, {0, 54}, {230, 64}), "", 50.f, kit::kInk);
        auto* reward = slot->Owner()->AddComponent<economy::UI_ResourceReward>();
        reward->iconImage = icon;
        reward->amounText = amount;
        slots.emplace_back(reward);
        // The same slot goes into two lists: here as the transform to make appear, above as the
        // reward view that holds the icon and amount.
        appear->rewards.emplace_back(slot);
    }
    opening->resourceContainers = slots;

    engine::RectTransform* buttons = kit::Node(c, "Buttons", At({0.5f, 0.2f}, {0, 0}, {1000, 200}));
    // The pair sits at -230 and 230, 420 wide, which leaves 40 between the buttons.
    engine::Button* collect = kit::MakeLabelButton(buttons->Owner(), "CollectButton", At({0.5f, 0.5f}, {-230, 0}, {420, 170}),
                                                   "button_green", "chest_collect", 64.f);
    engine::Button* twice = kit::MakeLabelButton(buttons->Owner(), "DoubleButton", At({0.5f, 0.5f}, {230, 0}, {420, 170}),
                                                 "button_orange", "chest_double", 64.f);
    for (engine::Button* b : {collect, twice})
        texts::Localize(b->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                        services::LocalizationSystem::TextCase::UPPERCASE);

    // No start event is passed, so no event can set this flight off; it is the chest animation,
    // given the flight's animator below, that has the means to start it. The end event is the same
    // object the animation gets, which ties the landing of the coins back to it.
    CoinFlight flight = BuildCoinFlight(c, {{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0, -40}, {380, 130}}, nullptr, flightEnded);

    auto* fader = c->AddComponent<ui::SecventialFader>();
    fader->SetFadeDuration(0.2f);
    fader->SetButtonsDelay(0.08f);
    // Two groups, the title and then the chest. The glow is left out because the chest's pose
    // writes its alpha, and two writers would fight over it.
    fader->objects = {{ui::UiElement(title)}, {ui::UiElement(chest)}};

    // Called when a burst is wanted, not now, so the sparkles start from where the chest is at
    // that time. It returns null once the chest is gone, and the caller has to accept that.
    animation->chestOpeningVFXTemplate = [chestObject = engine::Handle<engine::SceneObject>(chest->Owner())](
                                             engine::SceneObject* parent) -> engine::SceneObject* {
        engine::SceneObject* from = chestObject.Get();
        return from ? OpeningBurst(parent, from) : nullptr;
    };
    animation->onChestOpen = onChestOpen;
    animation->chestOpeningSFX = SceneAsset<monetization::AudioData>("Audio_ChestOpen");
    animation->musicHandler = SceneAsset<monetization::MusicHandler>("MusicHandler");
    animation->onChestCollected = SceneAsset<framework::SimpleEvent>("OnChestCollected");
    animation->pauseHandler = pause;
    animation->goldResource = coins;
    animation->chestOpening = opening;
    animation->secventialFader = fader;
    animation->coinsHolderFader = flight.counterFader;
    animation->onChestCoinsAnimationEnded = flightEnded;
    animation->coinsAnimator = flight.animator;
    animation->animator = animator;
    animation->chestOpeningDelay = kOpeningDelay;
    animation->sfxDelay = kSfxDelay;
    animation->winChestHandler = SceneAsset<economy::WinChestHandler>("WinChestHandler");

    auto* collector = collect->Owner()->AddComponent<economy::UI_CollectRewardResourcesButton>();
    collector->resourceRewards = slots;
    collector->coins = coins;
    collector->onRewardCollected = SceneAsset<framework::RewardBoolEvent>("OnRewardCollected");
    collector->onRewardDouble = SceneAsset<framework::RewardBoolEvent>("OnRewardDouble");
    // The row that holds both buttons, not the collect button alone; the doubler gets the same
    // row, so either path acts on the pair together.
    collector->collectButtons = buttons->Owner();
    engine::Handle<economy::UI_ChestOpeningAnimation> chestAnimation(animation);
    // The coins of a collected chest come only by their flight: it starts
    // in the frame the other rewards are credited.
    collector->onWaitForRewards += framework::Listener<>([chestAnimation] {
        if (chestAnimation) chestAnimation->Collect();
    });
    engine::Handle<economy::UI_CollectRewardResourcesButton> logger(collector);
    // This listener does no more than log the press; the collecting itself isn't called from here.
    collect->onClick.AddPersistentListener([logger] {
        if (logger) logger->LogCollectedButtonPressed();
    });

    // The double is offered only while an ad can pay for it.
    auto* noAd = buttons->Owner()->AddComponent<monetization::NoRewardedDisable>();
    // Placed on the row and not on the double button it controls, so hiding that button doesn't
    // switch off the component that has to bring it back.
    noAd->adsSystem = SceneAsset<monetization::AdsSystem>("AdsSystem");
    noAd->obj = engine::Handle<engine::SceneObject>(twice->Owner());
    auto* doubler = twice->Owner()->AddComponent<economy::UI_CollectDoubleReward>();
    doubler->rewardedAdManager = SceneAsset<monetization::RewardedAdManager>("RewardedAdManager");
    doubler->chestOpening = animation;
    doubler->uiResourceRewards = slots;
    doubler->collectButtons = buttons->Owner();
    doubler->goldCurrency = coins;
    engine::Handle<economy::UI_CollectDoubleReward> doubleHandle(doubler);
    // The press is logged before the doubling starts, so it is counted whatever becomes of the ad.
    // The logger is the collector on the other button, which serves both.
    twice->onClick.AddPersistentListener([logger, doubleHandle] {
        if (logger) logger->LogDoubleButtonPressed();
        if (doubleHandle) doubleHandle->OnClickDouble();
    });

    // Each chest offers both buttons again and shows its rewards appearing
    // one after the other; the back key collects.
    engine::Handle<engine::SceneObject> buttonsHandle(buttons->Owner());
    engine::Handle<engine::SceneObject> rowHandle(row->Owner());
    if (onChestOpen)
        onChestOpen->Subscribe(framework::ResourceRewardArrayEvent::ListenerType::ForTarget(
            c, &kChestOrder, [buttonsHandle, rowHandle](const std::vector<economy::ResourceReward*>&) {
                // The row may have been hidden for the previous chest, so it is shown again here
                // for the new one.
                if (engine::SceneObject* b = buttonsHandle.Get()) b->SetActive(true);
                if (engine::SceneObject* r = rowHandle.Get()) {
                    // Switching an active object on changes nothing, so the row is first switched
                    // off: the off-and-on is what makes the rewards animation on it start afresh.
                    r->SetActive(false);
                    r->SetActive(true);
                }
            }));
    auto* back = collect->Owner()->AddComponent<ui::BackButtonObject>();
    back->controller = SceneAsset<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(collect);

    // Each reward is reported when it is credited, the coins when booked
    // for their flight: a kill during the flight loses no report.
    auto* sources = SceneAsset<monetization::ResourceSourceEvents>("ResourceSourceEvents");
    // Without the reporting asset no listener is added, and the rewards are credited all the same.
    if (sources && chestAnimation)
        chestAnimation->onRewardsCredited += framework::Listener<>([chestAnimation, sources] {
            if (!chestAnimation) return;
            // The list is read when the event fires, so it is that of the chest being credited;
            // empty entries are skipped, and two rewards give two reports.
            for (const economy::ResourceReward* reward : chestAnimation->Rewards())
                if (reward) sources->LogResourcesOnChestOpen(*reward);
        });
}

}  // namespace app
