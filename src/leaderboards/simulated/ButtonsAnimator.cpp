/*
 * Places, scales and unlocks the two level-end buttons. Play and Enable are separate steps, so the
 * buttons can grow in before they accept a press. While enabled, the component also listens to
 * level starts, which hide both buttons, and to the state event, which sets whether they can be
 * pressed.
 */
#include "leaderboards/simulated/ButtonsAnimator.h"

#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/BounceTween.h"

namespace leaderboards {

const engine::TypeInfo& ButtonsAnimator::StaticType() {
    static const engine::TypeInfo info{"leaderboards::ButtonsAnimator", &engine::Component::StaticType(),
                                       engine::detail::FactoryFor<ButtonsAnimator>()};
    return info;
}
// StaticType builds its info on the first call, so it can be used here during static
// initialisation.
static const engine::detail::TypeRegistrar registrar{ButtonsAnimator::StaticType()};

namespace {
// The addresses of these tags, not their values, tell this object's two listeners apart.
constexpr char kLevelTag = 0, kStateTag = 0;

void Place(engine::Button* button, float x) {
    if (button) button->Owner()->transform.SetLocalPosition({x, ButtonsAnimator::kRowY, 0.f});
}
engine::SceneObject* ObjectOf(engine::Button* button) { return button ? button->Owner() : nullptr; }
}  // namespace

void ButtonsAnimator::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [this](const gameplay::LevelStartedData& d) { HideButtons(d); });
    if (onButtonsStateChanged)
        onButtonsStateChanged->Subscribe(
            framework::Listener<const bool&>::ForTarget(this, &kStateTag, [this](const bool& on) { ToggleState(on); }));
}

void ButtonsAnimator::OnDisable() {
    // Removal goes by target and tag, so the empty lambda merely completes the listener; the tag
    // must be the one used in OnEnable.
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [](const gameplay::LevelStartedData&) {});
    if (onButtonsStateChanged)
        onButtonsStateChanged->Unsubscribe(framework::Listener<const bool&>::ForTarget(this, &kStateTag, [](const bool&) {}));
}

bool ButtonsAnimator::CanOfferDouble() const {
    // An unset question counts as no, so a scene that leaves either out never offers the double
    // reward.
    return isRewardedReady && isRewardedReady() && canEnableButton && canEnableButton();
}

void ButtonsAnimator::ToggleAnimation(float endValue, float seconds) {
    engine::Button* twice = doubleButton.Get();
    engine::Button* next = nextLevelButton.Get();
    const bool offered = CanOfferDouble();
    // Offered, the buttons stand at x = -260 and 260; otherwise both are at 0.
    Place(twice, offered ? -kSideX : 0.f);
    Place(next, offered ? kSideX : 0.f);
    // Not offered: the double button keeps out of the way of the next-level
    // button in the same place.
    ScaleUniform(ObjectOf(twice), offered ? endValue : 0.f, seconds, ScaleEase::OutBounce);
    ScaleUniform(ObjectOf(next), endValue, seconds, ScaleEase::OutBounce);
}

void ButtonsAnimator::ToggleState(bool isActive) {
    // The offer is asked afresh here, so the double button can stay locked even when isActive is
    // true.
    if (engine::Button* twice = doubleButton.Get()) twice->interactable = isActive && CanOfferDouble();
    if (engine::Button* next = nextLevelButton.Get()) next->interactable = isActive;
}

void ButtonsAnimator::HideButtons(const gameplay::LevelStartedData&) {
    // A duration of zero makes ScaleUniform end running tweens and set scale 0 at once, so a
    // half-finished Play can't grow the buttons back.
    ToggleAnimation(0.f, 0.f);
    ToggleState(false);
}

// Leaves the double button's place, scale and state alone, so it should already be hidden when
// this is called.
void ButtonsAnimator::PlayOnlyNextLevelButton() {
    engine::Button* next = nextLevelButton.Get();
    Place(next, 0.f);
    ScaleUniform(ObjectOf(next), 1.f, duration, ScaleEase::OutBounce);
}

void ButtonsAnimator::EnableOnlyNextLevelButton() {
    if (engine::Button* next = nextLevelButton.Get()) next->interactable = true;
}

}  // namespace leaderboards
