#pragma once
// The simulated board's two level-end buttons: double the reward and go on
// to the next level. When a rewarded ad can be shown and the double reward
// may be offered they stand side by side, double on the left; otherwise both
// sit in the middle, and the double button then stays at scale 0 and takes
// no press, so it never covers the next-level button. Play lets them grow in
// (bounce), Enable makes them pressable as allowed; every level start hides
// both at once and makes neither pressable; the double button's own press
// (the buttons' state event with false) makes neither pressable while its
// ad and replay run.
//
// Registered as "leaderboards::ButtonsAnimator": the menus' bottom bar has a
// ButtonsAnimator of its own.

#include <functional>

#include "engine/gui/Button.h"
#include "framework/events/BoolEvent.h"
#include "gameplay/level/LevelStartedData.h"

namespace gameplay {
class LevelManager;
}

namespace leaderboards {

class ButtonsAnimator : public engine::Component {
public:
    using Super = engine::Component;
    static const engine::TypeInfo& StaticType();
    const engine::TypeInfo& Type() const override { return StaticType(); }

    static constexpr float kSideX = 260.f;
    static constexpr float kRowY = -100.f;

    // Scene data. The rewarded-ad readiness and whether the double reward
    // may be offered come in as questions, so the ad system and the double
    // button stay the scene's business.
    float duration = 0.35f;
    std::function<bool()> isRewardedReady;
    engine::Handle<engine::Button> doubleButton;
    engine::Handle<engine::Button> nextLevelButton;
    framework::BoolEvent* onButtonsStateChanged = nullptr;
    std::function<bool()> canEnableButton;
    gameplay::LevelManager* levelManager = nullptr;

    void Play() { ToggleAnimation(1.f, duration); }
    void Enable() { ToggleState(true); }
    // As at a level start: both at scale 0 and not pressable.
    void Hide() { HideButtons({}); }
    void PlayOnlyNextLevelButton();
    void EnableOnlyNextLevelButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanOfferDouble() const;
    void ToggleAnimation(float endValue, float duration);
    void ToggleState(bool isActive);
    void HideButtons(const gameplay::LevelStartedData&);
};

}  // namespace leaderboards
