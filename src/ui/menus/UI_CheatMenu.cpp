/*
 * Turns the panel's fields and buttons into writes on game state. A setter takes its number
 * through TakeNumber or TakeAtLeastOne, gives up if none comes back, writes to the targets that
 * are wired and reports through Confirm. The switches change their state first and then redraw
 * their button from it with Label, which Start also uses for the first display. What recolouring
 * and dragging must remember between presses sits in data_.
 */
#include "ui/menus/UI_CheatMenu.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "gameplay/bottle/BottleController.h"
#include "ui/menus/UI_SecondaryCheatMenu.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_CheatMenu);

std::optional<int> UI_CheatMenu::TakeNumber(engine::InputField* field) {
    if (!field) return std::nullopt;
    const std::string& text = field->GetText();
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text has to be used up: "12a" stops at the a and "99999999999" overflows an int,
    // so both are turned down and stay in the field. "-5" does pass, so callers that need a lower
    // limit check it themselves.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    field->SetText("");
    return n;
}

// A field without a number passes through silently; only a number below 1 brings a message.
// TakeNumber has already emptied the field by then.
std::optional<int> UI_CheatMenu::TakeAtLeastOne(engine::InputField* field, const char* what) {
    const std::optional<int> n = TakeNumber(field);
    if (!n || *n >= 1) return n;
    Refuse(std::string(what) + " " + std::to_string(*n) + " refused: it must be at least 1.");
    return std::nullopt;
}

void UI_CheatMenu::Label(const Switch& sw, bool on, const char* constant) {
    if (engine::Text* t = sw.label.Get()) t->text = std::string(on ? "DISABLE " : "ENABLE ") + constant;
    if (engine::Button* b = sw.button.Get())
        if (auto* image = b->GetComponent<engine::Image>()) image->color = on ? kOnColor : kOffColor;
}

void UI_CheatMenu::Start() {
    // A missing object or variable is shown as off.
    Label(toggleInGameButtons, gameCheatMenu && gameCheatMenu->ActiveSelf(), IN_GAME_CHEAT_BUTTONS_TEXT);
    Label(bottlesDragging, data_.isBottleDragging, BOTTLES_DRAGGING_TEXT);
    Label(autoRearrangeBottles, autoBottlesRearrangement && autoBottlesRearrangement->Value(), AUTO_BOTTLES_REARRANGE_TEXT);
}

void UI_CheatMenu::Confirm(const std::string& text) {
    if (message) message->ShowMessage(text);
}

void UI_CheatMenu::Refuse(const std::string& text) {
    if (message) message->ShowRedMessage(text);
}

void UI_CheatMenu::SetLevel() {
    const std::optional<int> n = TakeAtLeastOne(levelInput.Get(), "Level");
    if (!n) return;
    // Both level variables are written before the calls below, so code that those set off already
    // finds the new level in them.
    if (playingLevel) playingLevel->SetValue(*n);
    if (currentLevel) currentLevel->SetValue(*n);
    if (levelManager) levelManager->UpdateBottlesState(*n);
    if (onHideBottles) onHideBottles->Invoke();
    if (isGameOn) isGameOn->SetValue(false);
    if (relockFrom) relockFrom(*n);
    Confirm("Level set to " + std::to_string(*n) + ".");
}

void UI_CheatMenu::SetCoins() { SetWallet(coinsInput, coins, "Coins"); }

void UI_CheatMenu::SetWallet(const engine::Handle<engine::InputField>& field, framework::Guarded_IntVariable* wallet,
                             const char* what) {
    // There is no lower limit of 1 here, so 0 can be entered to empty a wallet.
    const std::optional<int> n = TakeNumber(field.Get());
    if (!n || !wallet) return;
    wallet->SetValue(*n);
    Confirm(std::string(what) + " set to " + std::to_string(*n) + ".");
}

void UI_CheatMenu::SetFakeLeaderboardRank() {
    const std::optional<int> n = TakeAtLeastOne(fakeLeaderboardRank.Get(), "Rank");
    if (!n) return;
    // The panel counts ranks from 1 and the callee from 0, so rank 1 is passed as index 0.
    if (setLeaderboardRank) setLeaderboardRank(*n - 1);
    Confirm("Leaderboard rank set to " + std::to_string(*n) + ".");
}

void UI_CheatMenu::SetTargetFrameRate() {
    const std::optional<int> n = TakeAtLeastOne(targetFrameRate.Get(), "Frame rate");
    if (!n) return;
    engine::FrameLoop& loop = engine::Engine::Current().Loop();
    // Vertical sync ties frames to the display's refresh, so it is turned off for the target rate
    // to decide the pace.
    loop.SetVSync(false);
    loop.SetTargetFrameRate(*n);
    Confirm("Target frame rate set to " + std::to_string(*n) + ".");
}

void UI_CheatMenu::ChangeBackground() {
    if (nextBackground) nextBackground();
}

void UI_CheatMenu::ChangeBottleColors() {
    if (!bottleManager || !colorsHandler) return;
    const std::vector<engine::Color>& palette = colorsHandler->AvailableColors();
    const int colours = static_cast<int>(palette.size());
    if (colours == 0) {
        Refuse("No bottle colours: the palette is empty.");
        return;
    }
    const int active = bottleManager->ActiveBottles();
    const std::vector<int> indices = NextColorIndices(data_.startColorIndex, active, colours);
    const auto& pool = bottleManager->BottleControllers();
    // Bounded by the pool as well, since the active count comes from a separate call.
    for (int i = 0; i < active && i < static_cast<int>(pool.size()); ++i) {
        gameplay::LevelModel model;
        // Initialize is given position i, so the model needs i + 1 bottles; the ones before it
        // stay empty and only the last is filled.
        model.Bottles.resize(static_cast<std::size_t>(i + 1));
        // The model's colour numbers run one above the palette index: index 0 is written as 1,
        // four times over, so the bottle gets a single colour.
        const int number = indices[static_cast<std::size_t>(i)] + 1;
        model.Bottles[static_cast<std::size_t>(i)].Colors = {number, number, number, number};
        pool[static_cast<std::size_t>(i)]->Initialize(model, palette, i, true);
    }
}

std::vector<int> UI_CheatMenu::NextColorIndices(int& start, int bottles, int colours) {
    std::vector<int> indices;
    if (colours <= 0) return indices;
    // A `start` of 0 becomes -1 here; the increment in the loop brings it back to 0 before it is
    // stored, so no negative index is handed out.
    if (colours == bottles + 1) --start;
    for (int i = 0; i < bottles; ++i) {
        // Advances before storing and wraps at the end: with 5 colours, 3 bottles and `start` at
        // 0, one press gives 1, 2, 3 and the next gives 4, 0, 1.
        if (++start >= colours) start = 0;
        indices.push_back(start);
    }
    return indices;
}

void UI_CheatMenu::ChangeBackgroundToColor(engine::Color colour) {
    // Saved only on the first change. A further colour would otherwise overwrite the saved sprites
    // with the names already cleared below.
    if (!data_.isChanged) {
        data_.cachedSprite.clear();
        // A missing image still gets an empty entry, which keeps the saved list in step with
        // backgroundsColor for the restore by index.
        for (const auto& image : backgroundsColor) data_.cachedSprite.push_back(image ? image->sprite : std::string());
        data_.isChanged = true;
    }
    for (const auto& image : backgroundsColor) {
        if (!image) continue;
        image->sprite.clear();
        image->color = colour;
    }
}

void UI_CheatMenu::ChangeBackgroundToSprite() {
    if (!data_.isChanged) return;
    for (std::size_t i = 0; i < backgroundsColor.size() && i < data_.cachedSprite.size(); ++i) {
        if (engine::Image* image = backgroundsColor[i].Get()) {
            image->sprite = data_.cachedSprite[i];
            // Only sprites are saved, not colours, so each image returns to plain white whatever
            // its tint was before.
            image->color = {1.f, 1.f, 1.f, 1.f};
        }
    }
    // Lets the next recolouring save the sprites afresh.
    data_.isChanged = false;
}

void UI_CheatMenu::ToggleBottlesDragging() {
    if (gameplay::BottleSelector* selector = bottleSelector.Get())
        selector->ChangeSelectionAlgorithm(data_.isBottleDragging ? normalBottleSelector : draggingBottleSelector);
    data_.isBottleDragging = !data_.isBottleDragging;
    Label(bottlesDragging, data_.isBottleDragging, BOTTLES_DRAGGING_TEXT);
    if (autoBottlesRearrangement) {
        // Automatic rearrangement is switched off whichever way dragging was toggled, and its
        // button is redrawn to match.
        autoBottlesRearrangement->SetValue(false);
        Label(autoRearrangeBottles, false, AUTO_BOTTLES_REARRANGE_TEXT);
    }
}

void UI_CheatMenu::ToggleAutoBottlesRearrangement() {
    if (!autoBottlesRearrangement) return;
    const bool on = !autoBottlesRearrangement->Value();
    autoBottlesRearrangement->SetValue(on);
    Label(autoRearrangeBottles, on, AUTO_BOTTLES_REARRANGE_TEXT);
    // Only switching off calls the secondary menu; switching on leaves the bottles to the variable
    // just set.
    if (!on)
        if (UI_SecondaryCheatMenu* secondary = secondaryCheatMenu.Get()) secondary->SetBottlesCustomPosition();
}

void UI_CheatMenu::ToggleCheatGameMenu() {
    engine::SceneObject* menu = gameCheatMenu.Get();
    if (!menu) return;
    menu->SetActive(!menu->ActiveSelf());
    // Read back after the change, so the label shows the new state.
    Label(toggleInGameButtons, menu->ActiveSelf(), IN_GAME_CHEAT_BUTTONS_TEXT);
}

void UI_CheatMenu::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Puts the pages back on closing, so the next opening begins at the first one.
    if (engine::SceneObject* second = secondPanel.Get()) second->SetActive(false);
    if (engine::SceneObject* first = firstPanel.Get()) first->SetActive(true);
}

}  // namespace ui
