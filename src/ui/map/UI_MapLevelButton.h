#pragma once
// A level button of the map: completed (below the current level), current
// (green shadow) or locked (gray). A press plays the level when it is not
// above the current one: the level to load, then the gameplay screen, then
// the start sound. Levels below 1 (the lines under the first) are hidden.

#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/LoadLevelEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/IPlayableSound.h"

namespace ui {

class UIStateBase;

class UI_MapLevelButton : public engine::Component {
    VIALMIX_TYPE(UI_MapLevelButton, engine::Component)
public:
    // Scene data.
    framework::IntVariable* levelVariable = nullptr;
    gameplay::IPlayableSound* gameStartSFX = nullptr;
    framework::LoadLevelEvent* onLoadLevel = nullptr;
    UIStateBase* gameplayUIState = nullptr;
    std::vector<engine::Handle<engine::Text>> texts;
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<engine::SceneObject> greenShadow;
    std::string grayButtonSprite, normalButtonSprite;
    engine::Color textNormalColor{1.f, 1.f, 1.f, 1.f}, textGrayColor{0.6f, 0.6f, 0.6f, 1.f};

    void SetLevel(int level);
    int Level() const { return level_; }
    void OnPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Button* FindButton();
    int level_ = 0;
    engine::Handle<engine::Button> button_;
    bool lookedUp_ = false;
    int listener_ = 0;
    bool listening_ = false;
};

}  // namespace ui
