/*
 * Reads the grid sliders as whole numbers and gives the generator a position to build, either
 * random or parsed from typed text, then has the bottle display lay it out. Both paths check their
 * input first and stop with a message in levelText, and both hide the gameplay buttons once the
 * position is accepted. The row and column handlers also refresh the empty-bottles limit, since it
 * depends on both sliders.
 */
#include "ui/menus/UI_SecondaryCheatMenu.h"

#include <algorithm>

namespace ui {

VIALMIX_REGISTER_TYPE(UI_SecondaryCheatMenu);

void UI_SecondaryCheatMenu::Start() {
    UI_CheatMenu::Label(toggleBanner, canShowBanner && canShowBanner->Value(), BANNER_BUTTON_TEXT);
    UI_CheatMenu::Label(toggleGameplay, gameplayBottomButtons && gameplayBottomButtons->ActiveSelf(), GAMEPLAY_BUTTON_TEXT);
    UpdateEmptyBottlesSlider();
}

void UI_SecondaryCheatMenu::OnEnable() {
    if (engine::Text* t = levelText.Get()) t->text.clear();
}

void UI_SecondaryCheatMenu::Show(const char* message) {
    if (engine::Text* t = levelText.Get()) t->text = message;
}

void UI_SecondaryCheatMenu::Write(const engine::Handle<engine::Text>& text, const engine::Handle<engine::Slider>& slider) {
    if (engine::Text* t = text.Get()) t->text = std::to_string(Whole(slider));
}

void UI_SecondaryCheatMenu::UpdateEmptyBottlesSlider() {
    engine::Slider* empty = emptyBottles.Get();
    if (!empty) return;
    // With 3 rows and 4 columns the limit is 12: a slider at 15 comes back to 12 and one at 5
    // stays. A missing rows or columns slider reads as 0, which makes the limit 0 too.
    const int cells = Whole(rowsSlider) * Whole(columnsSlider);
    empty->maxValue = static_cast<float>(cells);
    empty->SetValue(static_cast<float>(std::min(cells, Whole(emptyBottles))));
}

void UI_SecondaryCheatMenu::SetRowsText() {
    UpdateEmptyBottlesSlider();
    Write(rowsText, rowsSlider);
}

void UI_SecondaryCheatMenu::SetColumnsText() {
    UpdateEmptyBottlesSlider();
    Write(columnsText, columnsSlider);
}

void UI_SecondaryCheatMenu::ToggleBanner() {
    // Without the variable there is no current value to invert, so neither the callback nor the
    // label is touched.
    if (!canShowBanner) return;
    const bool on = !canShowBanner->Value();
    canShowBanner->SetValue(on);
    if (showBanner) showBanner(on);
    UI_CheatMenu::Label(toggleBanner, on, BANNER_BUTTON_TEXT);
}

void UI_SecondaryCheatMenu::ToggleGameplayButtons() {
    engine::SceneObject* buttons = gameplayBottomButtons.Get();
    if (!buttons) return;
    const bool show = !buttons->ActiveSelf();
    buttons->SetActive(show);
    // Only showing the buttons clears the custom-position flag; hiding them leaves it alone.
    if (show && isCustomPosition) isCustomPosition->SetValue(false);
    UI_CheatMenu::Label(toggleGameplay, show, GAMEPLAY_BUTTON_TEXT);
}

void UI_SecondaryCheatMenu::SetBottlesCustomPosition() {
    const int rows = Whole(rowsSlider), columns = Whole(columnsSlider);
    // Whole() cuts off the fraction and gives 0 for a missing slider, so this also catches sliders
    // that are not set.
    if (rows <= 0 || columns <= 0) {
        Show("Rows and columns must be at least 1.");
        return;
    }
    if (!customPositionGenerator) return;
    // Checked before anything moves, so a refusal leaves the board as it is.
    const std::string problem =
        customPositionGenerator->GeneratePosition(rows * columns, Whole(emptyBottles), Whole(maxDifferentColors));
    if (!problem.empty()) {
        Show(problem.c_str());
        return;
    }
    if (bottleDisplay) bottleDisplay->SetCustomPosition(rows, columns);
    if (engine::SceneObject* buttons = gameplayBottomButtons.Get()) buttons->SetActive(false);
    UI_CheatMenu::Label(toggleGameplay, false, GAMEPLAY_BUTTON_TEXT);
}

void UI_SecondaryCheatMenu::GenerateLevelFromInput() {
    Show("");
    const std::string text = levelInput ? levelInput->GetText() : std::string();
    std::optional<gameplay::LevelData> level = gameplay::LevelData::Parse(text);
    // Four entries a bottle, or eight with hidden layers; anything else is no level.
    const auto badBottle = [](const gameplay::BottlesModel& b) { return b.Colors.size() != 4 && b.Colors.size() != 8; };
    // The order matters: the bottle tests dereference the level, so the failed parse has to be
    // ruled out first.
    if (!level || level->Bottles.empty() || std::any_of(level->Bottles.begin(), level->Bottles.end(), badBottle)) {
        Show(kInvalidLevel);
        return;
    }
    const int bottles = static_cast<int>(level->Bottles.size());
    const int rows = Whole(rowsSlider), columns = Whole(columnsSlider);
    // rows must be above zero because the layout call below divides by it. Six bottles pass as 2 ×
    // 3 but are refused as 2 × 2, with a message that ends in 6.
    if (rows <= 0 || rows * columns != bottles) {
        Show((std::string(kGridMismatch) + std::to_string(bottles)).c_str());
        return;
    }
    // The bottle count was taken before this move; from here on the level is read through level_,
    // which Level() also returns.
    level_ = std::move(level);
    if (!customPositionGenerator) return;
    const std::string problem = customPositionGenerator->GeneratePosition(*level_);
    if (!problem.empty()) {
        Show(problem.c_str());
        return;
    }
    if (bottleDisplay) bottleDisplay->SetCustomPosition(rows, bottles / rows);
    if (engine::SceneObject* buttons = gameplayBottomButtons.Get()) buttons->SetActive(false);
}

}  // namespace ui
