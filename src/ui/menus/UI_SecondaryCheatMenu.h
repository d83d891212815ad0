#pragma once
// The developer panel's grid page: sliders for rows, columns, empty bottles
// and different colours lay a random position on a custom grid, or a level
// typed in as JSON is shown on rows × (bottles ÷ rows). The empty-bottles
// slider never goes past rows × columns. Text that is not a level, a level
// that does not fit the grid or a position the board cannot hold is refused
// with a message and leaves the board unchanged. Two switches show or hide
// the gameplay buttons and the banner.

#include <functional>
#include <optional>

#include "engine/gui/InputField.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/solver/CustomPositionGenerator.h"
#include "ui/menus/UI_CheatMenu.h"

namespace ui {

class UI_SecondaryCheatMenu : public engine::Component {
    VIALMIX_TYPE(UI_SecondaryCheatMenu, engine::Component)
public:
    static constexpr const char* BANNER_BUTTON_TEXT = "BANNER AD";
    static constexpr const char* GAMEPLAY_BUTTON_TEXT = "GAMEPLAY BUTTONS";
    static constexpr const char* kInvalidLevel = "Invalid level received from JSON text.";
    static constexpr const char* kGridMismatch = "Rows * columns must be equal to the number of bottles, which is: ";

    framework::BoolVariable* canShowBanner = nullptr;
    // Shows or hides the simulated banner.
    std::function<void(bool shown)> showBanner;
    UI_CheatMenu::Switch toggleGameplay, toggleBanner;
    engine::Handle<engine::Text> rowsText, columnsText, emptyBottlesText, differentColorsText;
    engine::Handle<engine::InputField> levelInput;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Slider> rowsSlider, columnsSlider, emptyBottles, maxDifferentColors;
    framework::BoolVariable* isCustomPosition = nullptr;
    gameplay::BottleDisplay* bottleDisplay = nullptr;
    gameplay::CustomPositionGenerator* customPositionGenerator = nullptr;
    engine::Handle<engine::SceneObject> gameplayBottomButtons;

    void ToggleBanner();
    void ToggleGameplayButtons();
    void SetRowsText();
    void SetColumnsText();
    void SetEmptyBottlesText() { Write(emptyBottlesText, emptyBottles); }
    void SetDifferentColorsText() { Write(differentColorsText, maxDifferentColors); }
    void SetBottlesCustomPosition();
    void GenerateLevelFromInput();
    const std::optional<gameplay::LevelData>& Level() const { return level_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    static int Whole(const engine::Handle<engine::Slider>& s) { return s ? static_cast<int>(s->Value()) : 0; }
    static void Write(const engine::Handle<engine::Text>& text, const engine::Handle<engine::Slider>& slider);
    void UpdateEmptyBottlesSlider();
    void Show(const char* message);

    std::optional<gameplay::LevelData> level_;
};

}  // namespace ui
