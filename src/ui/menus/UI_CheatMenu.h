#pragma once
// The developer panel's main page: fields that set the level, the wallets,
// the simulated leaderboard rank and the frame rate, buttons that recolour
// the bottles or the backgrounds and switch to the next background, and
// three switches (bottle dragging, automatic rearrangement, the in-game
// developer buttons). A field that is empty or holds no whole number changes
// nothing; a value the game cannot take (a level or a frame rate below 1, a
// rank below 1) is refused with a message and changes nothing either. Every
// change is confirmed with a message. What the panel changes is ordinary game
// state and persists as such.
//
// The wallets, the leaderboard and the unlocks belong to areas this one does
// not reach; the scene hands them in as variables and calls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/Guarded_IntVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/bottle/IBottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "ui/menus/ScreenMessage.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UI_SecondaryCheatMenu;

class UI_CheatMenu : public UIBehaviour_Component {
    VIALMIX_TYPE(UI_CheatMenu, UIBehaviour_Component)
public:
    static constexpr const char* BOTTLES_DRAGGING_TEXT = "BOTTLES DRAGGING";
    static constexpr const char* AUTO_BOTTLES_REARRANGE_TEXT = "AUTO BOTTLES REARRANGEMENT";
    static constexpr const char* IN_GAME_CHEAT_BUTTONS_TEXT = "IN-GAME CHEAT MENU BUTTONS";
    static constexpr engine::Color kOnColor{0.85f, 0.2f, 0.2f, 1.f};   // a switch that is on: red, "DISABLE"
    static constexpr engine::Color kOffColor{0.2f, 0.65f, 0.3f, 1.f};  // off: green, "ENABLE"

    struct Switch {
        engine::Handle<engine::Text> label;
        engine::Handle<engine::Button> button;
    };
    // Labels a switch by its state: "DISABLE " or "ENABLE " and the constant,
    // the button red or green.
    static void Label(const Switch& sw, bool on, const char* constant);

    engine::Handle<engine::InputField> levelInput, coinsInput, hintsInput, undosInput, restartsInput, invertsInput,
        extraBottlesInput, targetFrameRate, fakeLeaderboardRank;
    Switch autoRearrangeBottles, toggleInGameButtons, bottlesDragging;
    engine::Handle<engine::SceneObject> firstPanel, secondPanel;
    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::Guarded_IntVariable* coins = nullptr;
    framework::Guarded_IntVariable *hints = nullptr, *undos = nullptr, *restarts = nullptr, *inverts = nullptr,
                                   *extraBottles = nullptr;
    // Puts the player at a 0-based rank of the simulated leaderboard.
    std::function<void(int index)> setLeaderboardRank;
    // Selects the background after the selected one.
    std::function<void()> nextBackground;
    // Takes back every unlock (backgrounds and bottle skins) from `level` on.
    std::function<void(int level)> relockFrom;
    engine::Handle<engine::SceneObject> gameCheatMenu;
    gameplay::LevelManager* levelManager = nullptr;
    gameplay::IBottleManager* bottleManager = nullptr;
    gameplay::ColorsHandler* colorsHandler = nullptr;
    framework::SimpleEvent* onHideBottles = nullptr;
    framework::BoolVariable* isGameOn = nullptr;
    std::vector<engine::Handle<engine::Image>> backgroundsColor;
    engine::Handle<gameplay::BottleSelector> bottleSelector;
    gameplay::SelectionAlgorithm* draggingBottleSelector = nullptr;
    gameplay::SelectionAlgorithm* normalBottleSelector = nullptr;
    framework::BoolVariable* autoBottlesRearrangement = nullptr;
    engine::Handle<UI_SecondaryCheatMenu> secondaryCheatMenu;
    ScreenMessage* message = nullptr;

    void SetLevel();
    void SetCoins();
    void SetHints() { SetWallet(hintsInput, hints, "Hints"); }
    void SetUndos() { SetWallet(undosInput, undos, "Undos"); }
    void SetRestarts() { SetWallet(restartsInput, restarts, "Restarts"); }
    void SetInverts() { SetWallet(invertsInput, inverts, "Inversions"); }
    void SetExtraBottles() { SetWallet(extraBottlesInput, extraBottles, "Extra bottles"); }
    void SetFakeLeaderboardRank();
    void SetTargetFrameRate();
    void ChangeBackground();
    void ChangeBottleColors();
    void ChangeBackgroundToColor(engine::Color colour);
    void ChangeBackgroundToSprite();
    void ToggleBottlesDragging();
    void ToggleAutoBottlesRearrangement();
    void ToggleCheatGameMenu();

    bool IsBottleDragging() const { return data_.isBottleDragging; }
    int StartColorIndex() const { return data_.startColorIndex; }
    void Deactivated() override;

    // The palette index of each of `bottles` bottles for the next recolouring,
    // going on from `start` (which keeps its value between presses); with
    // exactly one colour more than bottles it first steps back one, so each
    // press shifts the colours by one.
    static std::vector<int> NextColorIndices(int& start, int bottles, int colours);
    // The whole number in `field`, emptied after; nullopt (field kept) when
    // it holds none.
    static std::optional<int> TakeNumber(engine::InputField* field);

protected:
    void Start() override;

private:
    void SetWallet(const engine::Handle<engine::InputField>& field, framework::Guarded_IntVariable* wallet,
                   const char* what);
    // TakeNumber, with a number below 1 refused with a message naming `what`.
    std::optional<int> TakeAtLeastOne(engine::InputField* field, const char* what);
    void Confirm(const std::string& text);
    void Refuse(const std::string& text);

    struct Data {
        bool isBottleDragging = false;
        bool isChanged = false;
        int startColorIndex = 0;
        std::vector<std::string> cachedSprite;
    } data_;
};

}  // namespace ui
