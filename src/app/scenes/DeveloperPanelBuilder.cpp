/*
 * Builds the developer panel: a canvas with two scrolled pages of controls, the solver tools and
 * the buttons that open it. Row helpers stack the controls down a page and bind their presses to
 * the two menu components through handles. WireMenu then connects the menu to the game state, and
 * later steps copy fields it filled, such as the colours handler, level manager and message, so it
 * has to run before them. The solver tools sit on the board's object, where an event links solver
 * to mover. Opening and closing go through the pause handler.
 */
#include "app/scenes/DeveloperPanelBuilder.h"

#include <functional>
#include <string>

#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/InputField.h"
#include "engine/gui/RectMask2D.h"
#include "engine/gui/Slider.h"
#include "framework/runtime/ObjectToggler.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/DraggingBottleSelector.h"
#include "gameplay/bottle/NormalBottleSelector.h"
#include "gameplay/solver/CustomPositionGenerator.h"
#include "gameplay/solver/HeuristicAdjuster.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/solver/MovesMaker.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "monetization/ads/MaxMediationSuiteButton.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "ui/menus/ColorPicker.h"
#include "ui/menus/ScreenMessageReferencer.h"
#include "ui/menus/UI_CheatMenu.h"
#include "ui/menus/UI_CheatMenuColorPickerToggler.h"
#include "ui/menus/UI_DebugActivator.h"
#include "ui/menus/UI_DebugController.h"
#include "ui/menus/UI_SecondaryCheatMenu.h"
#include "ui/scroll/Scroll.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour.h"
#include "ui/views/UI_Toggle.h"

namespace app {
namespace {

using kit::At;
using kit::Place;

// Over the screens, the settings (50) and the generic popup (60).
constexpr int kPanelCanvasOrder = 70;
// The step from one row's top to the next. A row itself is 16 units less, so 114 high. The scroll
// content made in BuildDeveloperPanel has a fixed height of 2400, enough for 18 rows: the last
// would start at 20 + 17 * 130 = 2230 and end at 2344. A nineteenth would end at 2474, outside the
// content, so the two numbers have to change together.
constexpr float kRowHeight = 130.f;
constexpr float kPageWidth = 860.f;
constexpr engine::Color kFieldTint{0.93f, 0.94f, 0.98f, 1.f};

template <class T>
T* Get(const std::string& name) {
    return SceneAsset<T>(name);
}

// A page of rows inside the scroll's content, laid out top down.
struct Page {
    engine::SceneObject* root = nullptr;
    // Top edge of the next row, counted from the page's top; it is negative because y grows
    // upwards.
    float y = -20.f;

    // Places a row at the current y and then moves y down, so the order of calls is the order on
    // screen. The offset also names the row (Row20, Row150, Row280), which keeps names distinct
    // within a page. Since y stays in the Page, more rows can be appended long after the first
    // ones, as the solver tools and the colour picker do.
    engine::RectTransform* NextRow() {
        engine::RectTransform* row = kit::Node(root, "Row" + std::to_string(static_cast<int>(-y)),
                                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, kRowHeight - 16.f}});
        y -= kRowHeight;
        return row;
    }
};

// `right` is the share of the row's width the label may fill. The default 0.4 ends where
// NumberRow's field begins; SliderRow passes 0.35 to make room for its value text.
engine::Text* Label(engine::SceneObject* row, const std::string& text, float right = 0.4f) {
    return kit::MakeText(row, "Label", {{0, 0}, {right, 1}, {0, 0.5f}, {10, 0}, {0, 0}}, text, 40.f, kit::kInk,
                         engine::TextAnchor::MiddleLeft, false);
}

engine::Button* SmallButton(engine::SceneObject* row, const std::string& name, const Place& place, const std::string& text,
                            std::function<void()> press) {
    engine::Button* b = kit::MakeLabelButton(row, name, place, "button_blue", text, 38.f);
    b->onClick.AddPersistentListener(std::move(press));
    return b;
}

// A label, a number field and a SET button calling `set`.
engine::InputField* NumberRow(Page& page, const std::string& label, std::function<void()> set) {
    // The columns are shares of the row's width: label up to 0.4, field from 0.4 to 0.75, SET
    // button from 0.77 to the right edge. Changing one of them means moving its neighbours.
    engine::SceneObject* row = page.NextRow()->Owner();
    Label(row, label);
    engine::Image* box = kit::MakeImage(row, "Field", {{0.4f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "panel_inner",
                                        kFieldTint, true);
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    field->targetGraphic = box;
    engine::Text* shown = kit::MakeText(box->Owner(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, 0}}, "", 44.f,
                                        kit::kInk, engine::TextAnchor::MiddleLeft, false);
    // With rich text off, typed characters such as angle brackets are shown as they are and not
    // read as markup.
    shown->richText = false;
    field->textComponent = shown;
    SmallButton(row, "Set", {{0.77f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "SET", std::move(set));
    return field;
}

// A switch: its label on a coloured button, labelled by the panel.
ui::UI_CheatMenu::Switch SwitchRow(Page& page, const std::string& name, std::function<void()> press) {
    engine::SceneObject* row = page.NextRow()->Owner();
    engine::Button* b = kit::MakeLabelButton(row, name, kit::Stretch(), "button_grey", "", 38.f);
    b->onClick.AddPersistentListener(std::move(press));
    // The caller gets both the text, to show the current state, and the button, to add further
    // listeners. BuildSolverTools and the in-game button at the end of BuildDeveloperPanel rely on
    // the second.
    return {b->Owner()->FindChild("Label")->GetComponent<engine::Text>(), b};
}

// The value text comes back through `valueText`, empty; the slider is returned with its start
// value set but without a change listener. Keeping that text up to date is left to the caller.
engine::Slider* SliderRow(Page& page, const std::string& label, float min, float max, float value,
                          engine::Handle<engine::Text>& valueText) {
    engine::SceneObject* row = page.NextRow()->Owner();
    Label(row, label, 0.35f);
    valueText = kit::MakeText(row, "Value", {{0.35f, 0}, {0.45f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", 40.f, kit::kInk);
    engine::Image* track = kit::MakeImage(row, "Track", {{0.47f, 0.35f}, {0.98f, 0.65f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                          "progress_back", kit::kWhite, true);
    engine::Image* fill = kit::MakeImage(track->Owner(), "Fill", kit::Stretch(), "progress_fill", kit::kWhite, true);
    // Fill and handle do not take pointer events themselves, so a press anywhere on the bar lands
    // on the track, which is the slider's target graphic.
    fill->raycastTarget = false;
    engine::Image* handle = kit::MakeImage(track->Owner(), "Handle", At({0, 0.5f}, {0, 0}, {60, 60}), "toggle_knob");
    handle->raycastTarget = false;
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->targetGraphic = track;
    slider->fillRect = fill->GetRectTransform();
    slider->handleRect = handle->GetRectTransform();
    // The range decides the stepping. A slider up to 4 rows or 12 colours moves in whole numbers,
    // while one from 0 to 1, as for a colour channel, stays continuous; in whole steps it could
    // give just 0 or 1.
    slider->wholeNumbers = max > 1.f;
    slider->minValue = min;
    slider->maxValue = max;
    // Set after the limits, so the value is placed within the final range, and without notifying,
    // so building the panel does not count as a change by the user.
    slider->SetValueWithoutNotify(value);
    return slider;
}

struct Panel {
    ui::UI_CheatMenu* menu = nullptr;
    ui::UI_SecondaryCheatMenu* secondary = nullptr;
    engine::SceneObject* inGameButtons = nullptr;
};

void BuildFirstPage(Page& page, ui::UI_CheatMenu* m) {
    engine::Handle<ui::UI_CheatMenu> h(m);
    // Turns a member function of the menu into a press handler. The handler keeps a handle and
    // looks the menu up at press time, so it does nothing once the menu is destroyed.
    // BuildSecondPage has the same helper for its own menu type.
    auto call = [h](void (ui::UI_CheatMenu::*op)()) {
        return [h, op] {
            if (auto* menu = h.Get()) (menu->*op)();
        };
    };
    m->levelInput = NumberRow(page, "Level", call(&ui::UI_CheatMenu::SetLevel));
    m->coinsInput = NumberRow(page, "Coins", call(&ui::UI_CheatMenu::SetCoins));
    m->hintsInput = NumberRow(page, "Hints", call(&ui::UI_CheatMenu::SetHints));
    m->undosInput = NumberRow(page, "Undos", call(&ui::UI_CheatMenu::SetUndos));
    m->restartsInput = NumberRow(page, "Restarts", call(&ui::UI_CheatMenu::SetRestarts));
    m->invertsInput = NumberRow(page, "Inversions", call(&ui::UI_CheatMenu::SetInverts));
    m->extraBottlesInput = NumberRow(page, "Extra bottles", call(&ui::UI_CheatMenu::SetExtraBottles));
    m->fakeLeaderboardRank = NumberRow(page, "Leaderboard rank", call(&ui::UI_CheatMenu::SetFakeLeaderboardRank));
    m->targetFrameRate = NumberRow(page, "Frame rate", call(&ui::UI_CheatMenu::SetTargetFrameRate));
    engine::SceneObject* row = page.NextRow()->Owner();
    SmallButton(row, "NextBackground", {{0, 0}, {0.32f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "NEXT BACK",
                call(&ui::UI_CheatMenu::ChangeBackground));
    SmallButton(row, "BottleColors", {{0.34f, 0}, {0.66f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "RECOLOUR",
                call(&ui::UI_CheatMenu::ChangeBottleColors));
    SmallButton(row, "RestoreBackground", {{0.68f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "RESTORE",
                call(&ui::UI_CheatMenu::ChangeBackgroundToSprite));
    m->bottlesDragging = SwitchRow(page, "Dragging", call(&ui::UI_CheatMenu::ToggleBottlesDragging));
    m->autoRearrangeBottles = SwitchRow(page, "AutoRearrange", call(&ui::UI_CheatMenu::ToggleAutoBottlesRearrangement));
    m->toggleInGameButtons = SwitchRow(page, "InGameButtons", call(&ui::UI_CheatMenu::ToggleCheatGameMenu));
}

void BuildSecondPage(Page& page, ui::UI_SecondaryCheatMenu* s) {
    engine::Handle<ui::UI_SecondaryCheatMenu> h(s);
    auto call = [h](void (ui::UI_SecondaryCheatMenu::*op)()) {
        return [h, op] {
            if (auto* menu = h.Get()) (menu->*op)();
        };
    };
    // One line of the slider table. `slider` and `text` point at the menu's own handles, so the
    // loop can fill those fields without naming them, and `changed` is the method to call when the
    // slider moves.
    struct SliderSpec {
        const char* label;
        float min, max, value;
        engine::Handle<engine::Slider>* slider;
        engine::Handle<engine::Text>* text;
        void (ui::UI_SecondaryCheatMenu::*changed)();
    };
    const SliderSpec sliders[] = {
        {"Rows", 1, 4, 2, &s->rowsSlider, &s->rowsText, &ui::UI_SecondaryCheatMenu::SetRowsText},
        {"Columns", 1, 5, 4, &s->columnsSlider, &s->columnsText, &ui::UI_SecondaryCheatMenu::SetColumnsText},
        {"Empty bottles", 0, 8, 2, &s->emptyBottles, &s->emptyBottlesText, &ui::UI_SecondaryCheatMenu::SetEmptyBottlesText},
        {"Colours", 1, 12, 6, &s->maxDifferentColors, &s->differentColorsText,
         &ui::UI_SecondaryCheatMenu::SetDifferentColorsText},
    };
    for (const SliderSpec& spec : sliders) {
        // SliderRow writes the text handle and the next statement stores the slider, both before
        // the listener is attached. A change can therefore not reach the menu while either field
        // is still unset.
        engine::Slider* slider = SliderRow(page, spec.label, spec.min, spec.max, spec.value, *spec.text);
        *spec.slider = slider;
        auto changed = call(spec.changed);
        // The new value is dropped because the menu's methods take no argument.
        slider->onValueChanged.AddPersistentListener([changed](float) { changed(); });
    }
    engine::SceneObject* row = page.NextRow()->Owner();
    SmallButton(row, "LayOut", kit::Stretch(), "RANDOM POSITION ON THE GRID", call(&ui::UI_SecondaryCheatMenu::SetBottlesCustomPosition));
    row = page.NextRow()->Owner();
    engine::Image* box = kit::MakeImage(row, "LevelField", {{0, 0}, {0.7f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "panel_inner",
                                        kFieldTint, true);
    // Unlike the fields of NumberRow, this one is not limited to integers, since it takes the text
    // of a level.
    auto* field = box->Owner()->AddComponent<engine::InputField>();
    field->targetGraphic = box;
    engine::Text* typed = kit::MakeText(box->Owner(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, 0}}, "", 32.f,
                                        kit::kInk, engine::TextAnchor::MiddleLeft, false);
    typed->richText = false;
    field->textComponent = typed;
    s->levelInput = field;
    SmallButton(row, "ShowLevel", {{0.72f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "SHOW LEVEL",
                call(&ui::UI_SecondaryCheatMenu::GenerateLevelFromInput));
    row = page.NextRow()->Owner();
    s->levelText = kit::MakeText(row, "LevelMessage", kit::Stretch(), "", 34.f, {0.7f, 0.1f, 0.1f, 1.f},
                                 engine::TextAnchor::MiddleLeft, false);
    s->levelText->horizontalOverflow = engine::HorizontalWrap::Wrap;
    s->toggleGameplay = SwitchRow(page, "GameplayButtons", call(&ui::UI_SecondaryCheatMenu::ToggleGameplayButtons));
    s->toggleBanner = SwitchRow(page, "Banner", call(&ui::UI_SecondaryCheatMenu::ToggleBanner));
    row = page.NextRow()->Owner();
    // The press handler is empty on purpose of the layout helper's signature; the behaviour is
    // left to the component added to the button's object.
    SmallButton(row, "MediationSuite", kit::Stretch(), "MEDIATION SUITE", [] {})
        ->Owner()
        ->AddComponent<monetization::MaxMediationSuiteButton>();
}

// The solver tools on their own solver, so the game's hint is left alone.
// The solver is made when the board wakes, after the panel is built.
struct SolverTools {
    gameplay::LevelSolverComponent* solver = nullptr;
    gameplay::MovesMaker* mover = nullptr;
    gameplay::HeuristicAdjuster* adjuster = nullptr;
    engine::Text* autoPlayLabel = nullptr;
    ui::ScreenMessage* message = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    // Shared, because every press handler captures its own copy of SolverTools. With a plain
    // handle, STOP would look at its own empty copy and could not end the loop the auto-play
    // switch had started.
    std::shared_ptr<engine::RoutineHandle> loop = std::make_shared<engine::RoutineHandle>();
    // Popup states between levels and the button that moves on from each.
    std::vector<std::pair<std::string, engine::Handle<engine::Button>>> collectButtons;
};

void Say(ui::ScreenMessage* message, const std::string& text) {
    if (message) message->ShowMessage(text);
}

// Auto-play's driver: each level, once its board is in front and at rest,
// is solved once and the solution played. The solve that auto-solve makes
// when the bottles are laid out can come while the win screen is still
// closing, when the player refuses it; this catches that level. A chest or
// a prize shown between levels is collected, and the level-end leaderboard
// goes on to the next level, so the play goes on.
engine::Routine AutoPlayLoop(engine::Handle<gameplay::LevelSolverComponent> solver,
                             engine::Handle<gameplay::MovesMaker> mover, framework::IntVariable* playingLevel,
                             std::vector<std::pair<std::string, engine::Handle<engine::Button>>> collectButtons) {
    // No level solved yet. It is local to the loop, so switching auto-play off and on again solves
    // the current level anew.
    int solvedLevel = -1;
    auto* transferring = Get<framework::BoolVariable>("IsTransferring");
    auto* system = Get<ui::UISystem>("UISystem");
    // Checked once a frame: the loop ends by itself when the solver or the mover is destroyed or
    // auto-solve is switched off. The parameters are taken by value because the coroutine goes on
    // using them long after SetAutoPlay has returned.
    while (solver && mover && solver->AutoSolveEnabled()) {
        // Null unless a popup has the focus, so a collect button is not pressed while its popup
        // lies beneath something else. While the popup keeps the focus, the press is repeated each
        // frame.
        ui::UIStateBase* popup = system && system->IsFocusedStatePopup() ? system->CurrentPopupState() : nullptr;
        for (auto& [state, button] : collectButtons)
            if (popup && popup->Name() == state && button) button->Press();
        // Without the variable the level reads as 0, and the loop then solves a single time, as
        // the number does not change.
        const int level = playingLevel ? playingLevel->Value() : 0;
        // The board counts as ready when gameplay has the focus, no solution is being played, no
        // pour is under way and the solver exists. The last test matters because the solver is
        // created later than its component.
        const bool ready = mover->isOnGameplay && mover->isOnGameplay() && !mover->IsPlaying() &&
                           !(transferring && transferring->Value()) && solver->Solver();
        if (ready && level != solvedLevel) {
            // Noted before solving, so the same level is not started again on the next frame. For
            // example, level 7 is solved once; the following frames find 7 equal to 7 and wait,
            // until the playing level becomes 8 and the board is ready again.
            solvedLevel = level;
            solver->Solver()->SolveActiveLevel();
        }
        co_await engine::NextFrame();
    }
}

// Switches solver, mover, label and loop together, so they cannot disagree. Auto-solve has to be
// on before the loop starts, because the loop ends as soon as it finds it off.
void SetAutoPlay(const SolverTools& t, bool on) {
    t.solver->SetAutoSolve(on);
    t.mover->makeMoves = on;
    if (!on) t.mover->StopMoves();
    if (t.autoPlayLabel) t.autoPlayLabel->text = on ? "AUTO-PLAY: ON" : "AUTO-PLAY: OFF";
    // The former loop is stopped in both directions. Turning auto-play on while it runs therefore
    // replaces the loop and does not leave two of them pressing buttons and solving.
    engine::RoutineScheduler::Main().Stop(*t.loop);
    if (on)
        *t.loop = engine::RoutineScheduler::Main().Start(
            AutoPlayLoop(engine::Handle<gameplay::LevelSolverComponent>(t.solver), engine::Handle<gameplay::MovesMaker>(t.mover),
                         t.playingLevel, t.collectButtons),
            {}, engine::Handle<engine::Object>(t.mover));
}

// Gives the text for one step of the solve-all chain. In the finished case the step carries the
// level after the last solved one, so a step with level 121 reads "Every level solved up to 120".
std::string ChainMessage(const gameplay::LevelSolver::ChainStep& step) {
    using Status = gameplay::LevelSolver::ChainStatus;
    const std::string level = std::to_string(step.level);
    switch (step.status) {
        case Status::Solved: return "Level " + level + " solved in " + std::to_string(step.moves) + " pours";
        case Status::Unsolvable: return "Level " + level + " has no solution";
        case Status::NoRecord: return "Level " + level + " cannot be read";
        case Status::Stopped: return "Solving stopped at level " + level;
        case Status::Finished: return "Every level solved up to " + std::to_string(step.level - 1);
    }
    return {};
}

void BuildSolverTools(Page& page, const SolverTools& tools) {
    // A local copy, since the label is known only once the switch row exists. The handlers below
    // capture `t` by value, so the label must be stored in it before they are made, or they would
    // hold a null label.
    SolverTools t = tools;
    t.adjuster->onPassStored = [message = t.message](const gameplay::HeuristicAdjustment& a) {
        // snprintf cuts the text at the buffer's size instead of writing past it. With 12.5 moves
        // and a duration of 0.0314 it reads "Weight set stored: 12.5 pours, 0.031 s a level".
        char text[96];
        std::snprintf(text, sizeof text, "Weight set stored: %.1f pours, %.3f s a level", a.moves, a.duration);
        engine::LogInfo(text);
        Say(message, text);
    };

    // The row starts with an empty handler because the real one needs the label this call creates;
    // it is added as a second listener just below.
    ui::UI_CheatMenu::Switch autoPlay = SwitchRow(page, "AutoPlay", [] {});
    t.autoPlayLabel = autoPlay.label.Get();
    autoPlay.label->text = "AUTO-PLAY: OFF";
    autoPlay.button->onClick.AddPersistentListener([t] {
        // The solver does not exist until the board wakes, so a press before that is ignored.
        if (!t.solver || !t.solver->Solver()) return;
        const bool on = !t.solver->AutoSolveEnabled();
        SetAutoPlay(t, on);
        Say(t.message, on ? "Auto-play on" : "Auto-play off");
    });

    engine::SceneObject* row = page.NextRow()->Owner();
    SmallButton(row, "SolveAll", {{0, 0}, {0.32f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "SOLVE ALL", [t] {
        gameplay::LevelSolver* solver = t.solver->Solver();
        if (!solver) return;
        if (solver->IsSolvingAll()) return Say(t.message, "Already solving");
        t.solver->PrepareLevels();
        // The report is set before solving starts, so the first step is not missed. Each step goes
        // to the log, but solved levels are left off the screen, where a long run would bury the
        // messages about a failure, a stop or the end.
        solver->SetChainReport([message = t.message](const gameplay::LevelSolver::ChainStep& step) {
            const std::string text = ChainMessage(step);
            engine::LogInfo(text);
            if (step.status != gameplay::LevelSolver::ChainStatus::Solved) Say(message, text);
        });
        // Solving starts at the level being played and at 1 at the lowest: a stored 0 gives 1, a
        // stored 42 stays 42, and a missing variable also gives 1.
        solver->SetCurrentLevel(t.playingLevel ? std::max(1, t.playingLevel->Value()) : 1);
        if (!solver->SolveAllLevels()) return Say(t.message, "Solving could not start");
        Say(t.message, "Solving every level from " + std::to_string(solver->CurrentLevel()));
    });
    SmallButton(row, "Tune", {{0.34f, 0}, {0.66f, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "TUNE", [t] {
        if (t.adjuster->IsAdjusting()) return Say(t.message, "Already tuning");
        t.solver->PrepareLevels();
        if (!t.adjuster->StartAutoAdjusting()) return Say(t.message, "Tuning could not start");
        Say(t.message, "Tuning weights on levels " + std::to_string(t.adjuster->startLevel) + "-" +
                           std::to_string(t.adjuster->maxLevel));
    });
    SmallButton(row, "Stop", {{0.68f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, "STOP", [t] {
        // STOP ends whatever may be running: the solve-all chain, the tuning and auto-play. It can
        // be pressed when none of them runs, and then the label is just set to OFF again.
        if (t.solver->Solver()) t.solver->Solver()->StopSolving();
        t.adjuster->StopAdjusting();
        SetAutoPlay(t, false);
        Say(t.message, "Solver tools stopped");
    });
}

// The menu's wiring to the game state it changes.
void WireMenu(ui::UI_CheatMenu* m, const DeveloperPanelParts& p, gameplay::BottleManager* board) {
    m->playingLevel = Get<framework::IntVariable>("PlayerData_PlayingLevel");
    m->currentLevel = Get<framework::IntVariable>("PlayerData_CurrentLevel");
    m->coins = Get<economy::Resource_HardCurrency>("PlayerData_Coins");
    m->hints = Get<economy::Resource_SoftCurrency>("PlayerData_Hints");
    m->undos = Get<economy::Resource_SoftCurrency>("PlayerData_Undos");
    m->restarts = Get<economy::Resource_SoftCurrency>("PlayerData_Restarts");
    m->inverts = Get<economy::Resource_SoftCurrency>("PlayerData_Inversions");
    m->extraBottles = Get<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles");
    m->levelManager = Get<gameplay::LevelManager>("LevelManager");
    m->colorsHandler = Get<gameplay::ColorsHandler>("ColorsHandler");
    m->onHideBottles = Get<framework::SimpleEvent>("OnHideBottles");
    m->isGameOn = Get<framework::BoolVariable>("IsGameOn");
    m->autoBottlesRearrangement = Get<framework::BoolVariable>("AutoRearrangeBottles");
    m->message = Get<ui::ScreenMessage>("DeveloperMessage");
    auto* controller = Get<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    auto* caching = Get<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    // Changes the rank, resets the controller's copy and then sets the old entry from the cached
    // user, if there is one. Without a controller the request is dropped.
    m->setLeaderboardRank = [controller, caching](int index) {
        if (!controller) return;
        controller->SetCurrentUserRank(index);
        controller->ResetCopy();
        if (caching && caching->CurrentUser()) controller->SetOldEntry(*caching->CurrentUser());
    };
    auto* backgrounds = Get<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    auto* bottles = Get<economy::BottleUnlockingManager>("BottleUnlockingManager");
    m->nextBackground = [backgrounds] {
        if (!backgrounds || !backgrounds->selectedBackground) return;
        const auto& order = backgrounds->BackgroundsOrder();
        if (order.empty()) return;
        // Picks the entry after the selected one and wraps round. With the order 3, 5, 9, a
        // selected 5 gives 9 and 9 gives 3; a value not in the list gives 3 as well. The test for
        // the end comes first, so the iterator is not advanced past it.
        const auto at = std::find(order.begin(), order.end(), backgrounds->selectedBackground->Value());
        backgrounds->selectedBackground->SetValue(at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1));
    };
    // Resets both unlocking managers as a whole, whatever level is passed.
    m->relockFrom = [backgrounds, bottles](int) {
        if (backgrounds) backgrounds->ResetUnlockedBackgrounds();
        if (bottles) bottles->ResetUnlockedBottles();
    };
    m->bottleManager = board;
    // Without a board the selectors stay unset. With one, a dragging selector is added if the
    // board has none, and it takes over the normal selector's base so that both work on the same
    // setup.
    if (board) {
        m->bottleSelector = board->wiring.bottleSelector;
        m->normalBottleSelector = board->Owner()->GetComponent<gameplay::NormalBottleSelector>();
        auto* dragging = board->Owner()->GetComponent<gameplay::DraggingBottleSelector>();
        if (!dragging) {
            dragging = board->Owner()->AddComponent<gameplay::DraggingBottleSelector>();
            if (auto* normal = board->Owner()->GetComponent<gameplay::NormalBottleSelector>()) dragging->base = normal->base;
            // It runs only while it is the selection in use (it turns itself on then).
            dragging->SetEnabled(false);
        }
        m->draggingBottleSelector = dragging;
    }
    (void)p;
}

}  // namespace

// Call this once the rest of the scene stands: the board and the buttons that auto-play presses
// are looked up by path here, and not again later. The menu title, settings controller and
// gameplay HUD may be null, which leaves out their openers; the scene itself is used unchecked.
// Without a board the panel is still built, but without solver tools and position generator.
void BuildDeveloperPanel(const DeveloperPanelParts& p) {
    auto* system = Get<ui::UISystem>("UISystem");
    auto* state = Get<ui::UIStateBase>("DeveloperPanel");
    auto* pause = Get<ui::PauseHandler>("PauseHandler");
    engine::SceneObject* boardObject = p.scene->Find("Board");
    auto* board = boardObject ? boardObject->GetComponent<gameplay::BottleManager>() : nullptr;

    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "DeveloperCanvas", kPanelCanvasOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panelImage = kit::MakeDimmedPanel(c, {960, 1640});
    engine::SceneObject* panel = panelImage->Owner();
    kit::MakeText(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-200, 100}}, "Developer", 64.f, kit::kInk);
    kit::MakeCloseButton(panel, [pause] {
        if (pause) pause->Unpause();
    });

    // The page tabs: the shown one cannot be turned off by a second tap.
    engine::RectTransform* viewport = kit::Node(panel, "Viewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -260}, {-80, -300}});
    viewport->Owner()->AddComponent<engine::RectMask2D>();
    // A fully transparent image across the viewport, made before the content and so behind it. It
    // gives drags that start in the gaps between rows something to hit.
    kit::MakeImage(viewport->Owner(), "Catcher", kit::Stretch(), "", {1, 1, 1, 0.f});
    engine::RectTransform* content = kit::Node(viewport->Owner(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2400}});
    auto* scroll = viewport->Owner()->AddComponent<ui::Scroll>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->canvasRect = canvas->GetRectTransform();
    // Both pages fill the same content object and overlap; the tabs further down decide which of
    // them is active.
    Page first{kit::Node(content->Owner(), "FirstPanel", kit::Stretch())->Owner()};
    Page second{kit::Node(content->Owner(), "SecondPanel", kit::Stretch())->Owner()};

    auto* menu = panel->AddComponent<ui::UI_CheatMenu>();
    auto* secondary = panel->AddComponent<ui::UI_SecondaryCheatMenu>();
    BuildFirstPage(first, menu);
    BuildSecondPage(second, secondary);
    menu->firstPanel = first.root;
    menu->secondPanel = second.root;
    menu->secondaryCheatMenu = secondary;
    WireMenu(menu, p, board);

    secondary->canShowBanner = Get<framework::BoolVariable>("CanShowBanner");
    auto* banner = engine::Engine::Current().Assets().Find<monetization::ZR_BannerAdsHandler>("BannerAdsHandler");
    secondary->showBanner = [banner](bool shown) {
        if (!banner) return;
        if (shown) banner->Show();
        else banner->Hide();
    };
    // The menu and the generator below get the same variable, so a change made by one is seen by
    // the other.
    secondary->isCustomPosition = Get<framework::BoolVariable>("IsCustomPosition");
    secondary->gameplayBottomButtons = p.gameplayButtons;
    if (board) {
        secondary->bottleDisplay = board->Owner()->GetComponent<gameplay::BottleDisplay>();
        auto* generator = board->Owner()->AddComponent<gameplay::CustomPositionGenerator>();
        generator->isCustomPosition = secondary->isCustomPosition;
        generator->isDisplayingCustomPosition = Get<framework::BoolVariable>("IsDisplayingCustomPosition");
        generator->colorsHandler = menu->colorsHandler;
        generator->bottleManager = board;
        secondary->customPositionGenerator = generator;
    }

    if (board) {
        // The solver tools, on the board's object so they live and die with it.
        SolverTools tools;
        // One event object for both ends: the solver has it as its solved event and the mover
        // takes it as well, which is how a solution gets from one to the other.
        auto* solved = Get<framework::LevelSolvedEvent>("OnDeveloperLevelSolved");
        tools.solver = board->Owner()->AddComponent<gameplay::LevelSolverComponent>();
        tools.solver->levelManager = menu->levelManager;
        tools.solver->bottleManager = board;
        tools.solver->heuristicAdjustments = Get<gameplay::HeuristicAdjustmentsVariable>("HeuristicAdjustments");
        tools.solver->levelsLoader = Get<gameplay::LevelsLoader>("LevelsLoader");
        tools.solver->onLevelSolved = solved;
        tools.mover = board->Owner()->AddComponent<gameplay::MovesMaker>();
        // Off at the start, in step with the "AUTO-PLAY: OFF" label; SetAutoPlay changes both.
        tools.mover->makeMoves = false;
        tools.mover->onBottleClick = Get<framework::BottleClickEvent>("OnBottleClick");
        tools.mover->onLevelSolved = solved;
        tools.mover->onBottleTransferEnded = Get<framework::SimpleEvent>("OnTransferCompleted");
        tools.mover->onWinScreenAnimationEnded = Get<framework::SimpleEvent>("OnWinScreenAnimationEnded");
        if (engine::SceneObject* next = p.scene->Find("UI/WinScreenCanvas/NextLevelButton"))
            tools.mover->nextLevelButton = next->GetComponent<engine::Button>();
        auto* gameplayState = Get<ui::UIStateBase>("GameplayState");
        // True while the gameplay state itself has the focus. If the system or the state is
        // missing it stays false, and auto-play then does not solve anything.
        tools.mover->isOnGameplay = [system, gameplayState] {
            return system && gameplayState && system->GetFocusedState() == gameplayState;
        };
        tools.mover->bottleManager = board;
        tools.adjuster = board->Owner()->AddComponent<gameplay::HeuristicAdjuster>();
        // The adjuster writes to the variable the solver was given, so both work with one set of
        // stored weights.
        tools.adjuster->adjustments = tools.solver->heuristicAdjustments;
        tools.adjuster->constructLevel = tools.solver->LevelGrids();
        tools.message = menu->message;
        tools.playingLevel = menu->playingLevel;
        // Pairs a popup state's name with the button that leads on from it. AutoPlayLoop compares
        // the name with the focused popup's, so a renamed state or a moved button makes auto-play
        // wait at that popup. To have it pass another popup, add a pair here.
        const std::pair<const char*, const char*> collects[] = {
            {"ChestOpeningState", "UI/ChestCanvas/Buttons/CollectButton"},
            {"PrizeView", "UI/PrizeViewCanvas/Panel/CollectButton"},
            {"FakeLeaderboardPopupState", "UI/LeaderboardCanvas/Safe/LevelEndButtons/NextLevelButton"},
            {"UnlockBackgroundPopup", "UI/UnlockBackgroundCanvas/Panel/OkButton"},
            {"UnlockBottleModelPopup", "UI/UnlockBottleModelCanvas/Panel/OkButton"},
        };
        for (const auto& [state, path] : collects)
            if (engine::SceneObject* button = p.scene->Find(path))
                tools.collectButtons.emplace_back(state, button->GetComponent<engine::Button>());
        // Comes after BuildSecondPage, so these rows follow its ten: the auto-play switch starts
        // at 20 + 10 * 130 = 1320.
        BuildSolverTools(second, tools);
    }

    // Tabs above the pages.
    struct Tab { const char* name; engine::SceneObject* page; bool on; };
    const Tab tabs[] = {{"GameTab", first.root, true}, {"GridTab", second.root, false}};
    std::vector<engine::Handle<ui::UI_Toggle>> toggles;
    // Centres the pair: the tabs sit at -220 and 220, and with a width of 400 they leave a gap of
    // 40.
    float x = -220.f;
    for (const Tab& t : tabs) {
        engine::Button* tab = kit::MakeLabelButton(panel, t.name, At({0.5f, 1}, {x, -190}, {400, 100}), "button_green",
                                                   t.on ? "GAME" : "GRID", 40.f);
        auto* toggle = tab->Owner()->AddComponent<ui::UI_Toggle>();
        toggle->activeObject = t.page;
        toggle->lockUncheck = true;
        toggle->SetStartValue(t.on);
        toggles.emplace_back(toggle);
        x += 440.f;
    }
    // A second loop, because each listener needs the handle of the other toggle. The index 1 - i
    // pairs 0 with 1, so this holds for exactly two tabs; a third needs another way to find the
    // ones to turn off.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::Handle<ui::UI_Toggle> other = toggles[1 - i];
        toggles[i]->onValueChanged += framework::Listener<bool>([other](bool on) {
            // Reacts to switching on alone. Turning the other tab off calls that tab's listener
            // with false, which does nothing, so the two do not call each other in a circle.
            if (on && other && other->isOn()) other->isOn(false);
        });
    }

    // The colour picker recolours the backgrounds while the panel is open.
    {
        // The first page already has 13 rows, so this heading lands at 20 + 13 * 130 = 1710 and
        // the three sliders follow it.
        engine::SceneObject* row = first.NextRow()->Owner();
        Label(row, "Background colour");
        // SliderRow needs somewhere to put the value text. The colour rows do not show a number,
        // so the three calls overwrite this one handle and their texts stay empty.
        engine::Handle<engine::Text> ignored;
        auto* picker = row->AddComponent<ui::ColorPicker>();
        picker->red = SliderRow(first, "Red", 0, 1, 1, ignored);
        picker->green = SliderRow(first, "Green", 0, 1, 1, ignored);
        picker->blue = SliderRow(first, "Blue", 0, 1, 1, ignored);
        auto* toggler = panel->AddComponent<ui::UI_CheatMenuColorPickerToggler>();
        toggler->colorPicker = picker;
        toggler->cheatMenu = menu;
    }

    // Floating confirmations above the panel.
    engine::RectTransform* messages = kit::Node(c, "Messages", kit::Stretch());
    engine::Text* look = kit::MakeText(messages->Owner(), "Message", At({0.5f, 0.5f}, {0, 0}, {960, 120}), "", 52.f);
    look->Owner()->SetActive(false);
    auto* referencer = messages->Owner()->AddComponent<ui::ScreenMessageReferencer>();
    referencer->screenMessage = menu->message;
    if (menu->message) {
        menu->message->startPosition = {0.f, -700.f, 0.f};
        menu->message->color = {0.1f, 0.12f, 0.25f, 1.f};
    }

    auto* view = c->AddComponent<ui::UIBehaviour>();
    view->uiSystem = system;
    // The view is tied to the panel's state alone. The openers pass this same state to the pause
    // handler, and nothing here switches the canvas on or off directly.
    view->activeStates = {state};

    // The openers.
    auto open = [pause, state] {
        if (pause && state) pause->Pause(state);
    };
    engine::Button* developerButton = kit::MakeLabelButton(p.menu, "DeveloperButton", At({1, 1}, {-190, -260}, {300, 110}),
                                                           "button_orange", "DEV", 48.f);
    developerButton->onClick.AddPersistentListener(open);
    // Hidden until the activator on the menu title brings it up, which is set for five presses.
    // Without a menu title, nothing here makes the button appear.
    developerButton->Owner()->SetActive(false);
    if (p.menuTitle) {
        // The title has to be a raycast target, or the button added to it would get no presses.
        // The settings labels below need the same.
        p.menuTitle->raycastTarget = true;
        p.menuTitle->Owner()->AddComponent<engine::Button>()->targetGraphic = p.menuTitle;
        auto* activator = p.menuTitle->Owner()->AddComponent<ui::UI_DebugActivator>();
        activator->duration = 2.f;
        activator->pressTimesRequired = 5;
        activator->objectToActivate = developerButton->Owner();
    }
    if (p.settingsController) {
        engine::Button* settingsDeveloper = kit::MakeLabelButton(p.settingsController->Owner()->Parent(), "DeveloperButton",
                                                                 At({0.5f, 0}, {0, 190}, {300, 90}), "button_orange", "DEV",
                                                                 44.f);
        settingsDeveloper->onClick.AddPersistentListener(open);
        p.settingsController->raycastTarget = true;
        p.settingsController->Owner()->AddComponent<engine::Button>()->targetGraphic = p.settingsController;
        auto* controller = p.settingsController->Owner()->AddComponent<ui::UI_DebugController>();
        controller->debugAutoStopDuration = Get<framework::FloatVariable>("DebugAutoStopDuration");
        controller->debugActivationSessionStarted = Get<framework::BoolVariable>("DebugSessionStarted");
        controller->debugButton = settingsDeveloper;
        // The labels ask for rising numbers of presses in the order they come in: with three
        // labels the first needs 1, the second 2 and the third 3. Reordering settingsCounters
        // therefore changes the sequence.
        int required = 1;
        for (engine::Text* label : p.settingsCounters) {
            label->raycastTarget = true;
            label->Owner()->AddComponent<engine::Button>()->targetGraphic = label;
            auto* counter = label->Owner()->AddComponent<ui::UI_DebugCounter>();
            counter->requiredPressTimes = required++;
            controller->counters.emplace_back(counter);
        }
    }

    // The in-game button, shown by the panel's persisted switch.
    if (p.gameplayHud) {
        engine::Button* inGame = kit::MakeLabelButton(p.gameplayHud, "DeveloperInGameButton", At({0, 1}, {120, -300}, {180, 90}),
                                                      "button_orange", "DEV", 40.f);
        inGame->onClick.AddPersistentListener(open);
        auto* flag = Get<framework::BoolVariable>("DeveloperInGameButtons");
        auto* shown = inGame->Owner()->AddComponent<framework::ObjectToggler>();
        shown->condition = flag;
        // The stored flag is applied when the object starts; later changes come from the switch on
        // the first page.
        shown->toggleEvent = framework::ToggleEvent::OnStart;
        menu->gameCheatMenu = inGame->Owner();
        // The switch stores its new state, so the button comes back next run.
        engine::Handle<engine::SceneObject> button(inGame->Owner());
        // Added after the switch's own listener, which toggles the button, so ActiveSelf already
        // gives the new state when it is stored. Listeners running in the order they were added is
        // what this depends on.
        menu->toggleInGameButtons.button->onClick.AddPersistentListener([button, flag] {
            if (button && flag) flag->SetValue(button->ActiveSelf());
        });
    }
}

}  // namespace app
