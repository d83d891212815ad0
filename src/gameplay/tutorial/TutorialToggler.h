#pragma once
// At every level start: while the level in play (its saved state's level) is
// below 3 the tutorial manager runs, the bottom and top button rows are hidden
// and do not react, and the shop button does not react, so only the bottles
// can be played. On a tutorial level the tutorial-step counter restarts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace gameplay {

class TutorialToggler : public engine::Component {
    VIALMIX_TYPE(TutorialToggler, engine::Component)
public:
    static constexpr int kFirstLevelWithButtons = 3;

    framework::IntVariable* tutorialStep = nullptr;
    std::vector<engine::Handle<engine::CanvasGroup>> bottomButtons;  // one per power-up button
    std::vector<engine::Handle<engine::CanvasGroup>> topButtons;
    // Top buttons the back key presses (leaving the board): hidden and out of
    // reach of taps like the others, but left interactable so the back key
    // still answers on the first levels.
    std::vector<engine::Handle<engine::CanvasGroup>> topBackKeyButtons;
    engine::Handle<engine::CanvasGroup> shopButton;  // empty until the game has a shop button
    engine::Handle<TutorialManager> tutorialManager;
    LevelManager* levelManager = nullptr;

    void SetTutorialStatus(const LevelStartedData& data);
    void SetBottomButtonsStatus(bool isOn);
    void SetTopButtonsStatus(bool isOn);
    void SetShopLogic(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gameplay
