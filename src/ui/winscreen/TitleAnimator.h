#pragma once
// The congratulation ribbon: hidden at the top point on each level start,
// faded in and lowered to its place with the stars, and moved up above the
// simulated leaderboard's middle before that screen opens.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "gameplay/level/LevelManager.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class TitleAnimator : public engine::Component, public ITitleAnimator {
    VIALMIX_TYPE(TitleAnimator, engine::Component)
public:
    static constexpr float kInitialTitlePosition = 0.f;
    static constexpr float kLeaderboardTitlePositionOffset = 50.f;

    engine::Handle<engine::RectTransform> leaderboardContainerMiddle, topPoint, congratulationRibbonDefaultPosition,
        congratulationRibbon;
    engine::Handle<engine::Text> congratulationRibbonText;
    std::vector<engine::Handle<engine::Image>> congratulationRibbonImages;
    float congratulationRibbonFadeDuration = 0.3f;
    float congratulationRibbonMoveDuration = 0.4f;
    gameplay::LevelManager* levelManager = nullptr;
    // Lets the simulated leaderboard size its middle before the ribbon reads it.
    std::function<void()> resizeLeaderboardScreen;

    engine::Sequence CreateTitleSequence() override;
    engine::Sequence CreateDecreaseTitleSequence() override;
    // Returned playing.
    engine::Sequence TitleFadeSequence(float fadeValue);
    // The ribbon's anchored y above a middle container at `y` of height `height`.
    static float RaisedY(float containerY, float containerHeight, float ribbonHeight);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    engine::Sequence Fades(float value);

    engine::Sequence titleSequence_, titleFadeSequence_;
};

}  // namespace ui
