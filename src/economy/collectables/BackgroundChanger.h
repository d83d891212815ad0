#pragma once
// Shows the loaded background pictures behind the home screen and the board.
// Two sets of two world sprites (element 0 the home picture, lying over
// element 1, the board picture) cross-fade: new pictures go into the hidden
// set, which fades in while the front set fades out. The front set's home
// picture shows outside the gameplay states only; popups change nothing.
// While the service has no pictures yet, nothing is changed.

#include <array>
#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace ui {
class UISystem;
class UIStateBase;
}  // namespace ui

namespace economy {

class BackgroundsUnlockingManager;

class BackgroundChanger : public engine::Component {
    VIALMIX_TYPE(BackgroundChanger, engine::Component)
public:
    using Set = std::array<engine::Handle<engine::SpriteRenderer>, 2>;

    float swapDuration = 0.4f;
    std::vector<ui::UIStateBase*> gameplayStates;
    ui::UISystem* uiSystem = nullptr;
    Set firstBackgroundsSet, secondBackgroundsSet;
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;

    void ForceChangeBackground() { ChangeBackground(); }
    void ChangeBackground();
    void CheckBackgroundsSwap(ui::UIStateBase* newState, bool isPopup) { CheckBackgroundsSwap(newState, isPopup, true); }
    void CheckBackgroundsSwap(ui::UIStateBase* newState, bool isPopup, bool shouldComplete);
    void EnableMenuBackground(bool isGameplay, bool shouldComplete);

    // 1 or 2: the set in front; 0 before the first change.
    int SelectedBackgroundsSet() const { return selectedBackgroundsSet_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The four fades, in the order first set (home, board), second set.
    void StopFades(bool complete);
    void Fade(int index, float alpha);
    engine::SpriteRenderer* Renderer(int index) const;

    std::array<engine::TweenHandle, 4> faders_;
    int selectedBackgroundsSet_ = 0;
};

}  // namespace economy
