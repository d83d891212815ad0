#include <gtest/gtest.h>

#include "GameFixture.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/scenes/GameplayBoard.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Toggle.h"
#include "engine/scene2d/Camera.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleRenderers.h"
#include "gameplay/bottle/BottleSettings.h"
#include "gameplay/solver/SolverHelper.h"
#include "ui/views/UIBehaviour_GenericPopup.h"
#include "ui/views/UIBehaviour_Settings.h"

namespace app {
namespace {

class GameEndToEndTest : public testing::GameFixture {
protected:
    static std::vector<gameplay::LayerArray> BoardLayers() {
        std::vector<gameplay::LayerArray> out;
        const auto* m = Board();
        for (int i = 0; m && i < m->ActiveBottles(); ++i) out.push_back(m->BottleControllers()[i]->Layers().shown);
        return out;
    }
    static bool AtRest() { return Board() && AutoPlayer::BoardAtRest(*Board()); }
    // The main menu is showing and takes taps (the loading screen is gone).
    bool ReachMainMenu() {
        if (!RunUntil([] { return Screen() == "MainMenuState"; }, 600)) return false;
        Settle(30);
        return true;
    }
    // Level `n` is on the board, at rest, nothing moved yet.
    static bool LevelOnBoard(int n) { return Screen() == "GameplayState" && PlayingLevel() == n && AtRest(); }
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) E().Loop().RunFrame();
    }
    static bool LevelThreeOnBoard() {
        return PlayingLevel() == 3 && Screen() == "GameplayState" && AtRest() &&
               !gameplay::SolverHelper::IsCompleted(BoardLayers());
    }
    // From the main menu: levels 1 and 2 solved by taps, then two pours on
    // level 3, at rest. Returns level 3's board as it started.
    std::vector<gameplay::LayerArray> PlayToTwoPoursIntoLevelThree() {
        if (!RunUntil(LevelThreeOnBoard, 60 * 90, true)) {
            ADD_FAILURE() << "level " << PlayingLevel();
            return {};
        }
        Settle(2);
        ExpectEveryBottleDrawn("level 3, two bottles more than level 2");
        const auto level3Start = BoardLayers();
        player->pourBudget = 2;
        const int poursBefore = player->PoursTapped();
        EXPECT_TRUE(RunUntil([&] { return player->PoursTapped() == poursBefore + 2; }, 60 * 20, true));
        Settle(5);  // the last tap is taken and its pour begins
        EXPECT_TRUE(RunUntil(AtRest, 120));
        Settle(5);
        return level3Start;
    }
    static std::string Popup() {
        auto* s = System();
        return s && s->CurrentPopupState() ? s->CurrentPopupState()->Name() : std::string();
    }
    static engine::SceneObject* MainObject(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static engine::Vec2 CentreOf(const std::string& path) {
        engine::SceneObject* o = MainObject(path);
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->WorldRect().Center() : engine::Vec2{-1.f, -1.f};
    }
    static engine::Vec2 BottleOnScreen(int index) {
        auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
        const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[index]);
        return engine::Camera::Main()->WorldToScreen({p.x, p.y});
    }
    void TapBottle(int index) {
        const engine::Vec2 at = BottleOnScreen(index);
        player->Tap(at.x, at.y);
        Settle(2);
    }
    void BackKey() {
        E().Headless()->InjectBackKey();
        Settle(5);
    }
    static gameplay::BottleController* Lifted() {
        return Asset<gameplay::BottleControllerVariable>("SelectedBottleController")->Value();
    }

    // What the last frame drew for every bottle in play, read back from the
    // draw list: the liquid's fill height and visibility and the outline's
    // alpha, each bottle at its layers' height and on screen.
    static void ExpectEveryBottleDrawn(const char* when) {
        SCOPED_TRACE(when);
        const engine::DrawList& drawn = engine::SceneRenderer::Main().LastDrawList();
        const engine::ScreenInfo screen = E().GetBackend().Screen();
        const auto* m = Board();
        ASSERT_GT(m->ActiveBottles(), 0);
        for (int i = 0; i < m->ActiveBottles(); ++i) {
            SCOPED_TRACE("bottle " + std::to_string(i));
            const gameplay::BottleController* c = m->BottleControllers()[i];
            const auto& renderers = c->GetComponent<gameplay::BottleRenderers>()->wiring;
            const auto liquids = drawn.From(renderers.liquid), outlines = drawn.From(renderers.outline);
            ASSERT_TRUE(liquids.size() == 1 && outlines.size() == 1) << "not in the draw list";
            const engine::DrawCommand *liquid = liquids.front(), *outline = outlines.front();
            const float want = c->GetBottle()->FillAmountFor(c->NumberOfColorsInBottle());
            EXPECT_NEAR(liquid->properties.GetFloat(gameplay::BottleSettings::FILL_AMOUNT, -1.f), want, 1e-3f);
            EXPECT_GT(liquid->properties.GetFloat(gameplay::BottleSettings::ALPHA, -1.f), 0.99f);
            EXPECT_GT(outline->color.a, 0.99f);
            const engine::Vec2 centre = (outline->quad[0] + outline->quad[2]) * 0.5f;
            EXPECT_TRUE(centre.x > 0 && centre.y > 0 && centre.x < screen.width && centre.y < screen.height)
                << centre.x << "," << centre.y;
        }
    }
};

// The road through the game: loading, main menu, play, two levels solved by
// taps, level 3 started; two pours there, then a new process resumes level 3
// with those pours and both undos available.
TEST_F(GameEndToEndTest, PlaysTwoLevelsAndResumesTheThirdInANewProcess) {
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(PlayingLevel(), 1);
    const auto level3Start = PlayToTwoPoursIntoLevelThree();
    ASSERT_FALSE(level3Start.empty());
    EXPECT_FALSE(gameplay::SolverHelper::IsCompleted(level3Start));
    const auto afterTwoPours = BoardLayers();
    ASSERT_NE(afterTwoPours, level3Start);

    NewProcess();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(PlayingLevel(), 3);
    player->pourBudget = 0;  // only the play button
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && AtRest(); }, 600, true));
    Settle();
    EXPECT_EQ(BoardLayers(), afterTwoPours);

    for (int undo = 0; undo < 2; ++undo) {
        ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/UndoButton")) << "undo " << undo;
        Settle(40);
    }
    EXPECT_EQ(BoardLayers(), level3Start);
}

// Start values on the first start only; coins still owed credited once.
TEST_F(GameEndToEndTest, FirstStartDefaultsAndOwedCoins) {
    ASSERT_TRUE(ReachMainMenu());
    auto* coins = Asset<economy::Resource_HardCurrency>("PlayerData_Coins");
    auto* undos = Asset<framework::Guarded_IntVariable>("PlayerData_Undos");
    EXPECT_EQ(coins->Value(), 100);
    EXPECT_EQ(undos->Value(), 5);
    coins->SetValue(7);
    undos->SetValue(1);
    Asset<framework::IntVariable>("PlayerData_CoinsToAward")->SetValue(5);
    Settle(2);

    struct Start {
        int coins;
        int undos;
    };
    for (const Start expected : {Start{12, 1}, Start{12, 1}}) {
        NewProcess();
        ASSERT_TRUE(ReachMainMenu());
        EXPECT_EQ(Asset<economy::Resource_HardCurrency>("PlayerData_Coins")->Value(), expected.coins);
        EXPECT_EQ(Asset<framework::Guarded_IntVariable>("PlayerData_Undos")->Value(), expected.undos);
        EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 0);
        EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CurrentLevel")->Value(), 1);
    }
}

// A stored level number that is not a level (unreadable, or not positive)
// falls back alone, warned of with its key: the counters take the level the
// slot holds, the slot keeps its board, and the level resumes as it was.
TEST_F(GameEndToEndTest, BadStoredLevelNumberKeepsTheSavedBoard) {
    ASSERT_TRUE(ReachMainMenu());
    ASSERT_FALSE(PlayToTwoPoursIntoLevelThree().empty());
    const auto afterTwoPours = BoardLayers();
    struct Case {
        const char* name;
        const char* playing;
        const char* current;
    };
    const std::vector<Case> cases = {
        {"letters", "abc", "abc"},      {"negative", "-5", "-5"},
        {"zero", "0", "0"},             {"fraction", "4.5", "4.5"},
        {"empty", "", ""},              {"past 64 bits", "12345678901234567890", "12345678901234567890"},
        {"playing level only", "abc", "3"}, {"highest level only", "3", "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        auto& store = engine::PreferenceStore::Instance();
        store.SetString("PlayerData_PlayingLevel", c.playing);
        store.SetString("PlayerData_CurrentLevel", c.current);
        ASSERT_TRUE(store.Flush());
        framework::testing::LogCapture log;
        Start();
        ASSERT_TRUE(ReachMainMenu());
        EXPECT_EQ(PlayingLevel(), 3);
        EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CurrentLevel")->Value(), 3);
        for (const auto& [key, text] : {std::pair{"PlayerData_PlayingLevel", c.playing},
                                        std::pair{"PlayerData_CurrentLevel", c.current}}) {
            const bool warned = std::any_of(log.console.begin(), log.console.end(), [key = key](const std::string& l) {
                return l.rfind("W|", 0) == 0 && l.find(key) != std::string::npos;
            });
            EXPECT_EQ(warned, std::string(text) != "3") << key;
        }
        player->pourBudget = 0;  // only the play button
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && AtRest(); }, 600, true));
        Settle();
        EXPECT_EQ(BoardLayers(), afterTwoPours);
    }
}

// What a kill at this moment would leave behind, read from the store on disk:
// a slot holding a board holds it for the level the counter names, and that
// board is one still to be sorted. Empty when it holds.
std::string KillLeavesAMismatch(const std::filesystem::path& folder) {
    engine::PreferenceStore disk(folder);
    if (!disk.Has("PlayerData_CurrentLevelState") || !disk.Has("PlayerData_CurrentLevel")) return {};
    const auto slot = nlohmann::json::parse(disk.GetString("PlayerData_CurrentLevelState"), nullptr, false);
    if (slot.is_discarded() || !slot.is_object()) return "unreadable slot";
    const auto& board = slot["BottleColors"];
    if (!board.is_array() || board.empty()) return {};
    const std::string counter = disk.GetString("PlayerData_CurrentLevel");
    if (std::to_string(slot["CurrentLevel"].get<int>()) != counter)
        return "a board for level " + slot["CurrentLevel"].dump() + " while the counter says " + counter;
    const bool sorted = std::all_of(board.begin(), board.end(), [](const nlohmann::json& bottle) {
        return std::all_of(bottle.begin(), bottle.end(), [&](const nlohmann::json& v) { return v == bottle[0]; });
    });
    return sorted ? "a sorted board for level " + counter : std::string();
}

// Wins and level starts write the counter and the slot together, so a kill
// after any frame finds them matching.
TEST_F(GameEndToEndTest, AfterEveryFrameTheStoredSlotMatchesTheCounter) {
    ASSERT_TRUE(ReachMainMenu());
    int frames = 0;
    const bool reached = RunUntil(
        [&] {
            ++frames;
            const std::string problem = KillLeavesAMismatch(folder.path());
            EXPECT_EQ(problem, "") << "after frame " << frames << ", level " << PlayingLevel();
            return !problem.empty() || LevelThreeOnBoard();
        },
        60 * 90, true);
    EXPECT_TRUE(reached);
    EXPECT_EQ(PlayingLevel(), 3);
}

// The tap on PLAY opens the board and stays there: the bottle under the
// button is not lifted, whether the tap is a quick one (down and up in one
// frame, as the autoplayer taps) or a press released a few frames later, at
// the first start and after a relaunch.
TEST_F(GameEndToEndTest, PlayOpensTheBoardWithNothingLifted) {
    ASSERT_TRUE(ReachMainMenu());
    player->pourBudget = 0;
    struct Case {
        const char* name;
        bool relaunch;
        int holdFrames;  // -1: down and up in one frame
    };
    const std::vector<Case> cases = {
        {"quick tap", false, -1},
        {"press and release", false, 6},
        {"quick tap after a relaunch", true, -1},
        {"press and release after a relaunch", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.relaunch) {
            NewProcess();
            player->pourBudget = 0;
            ASSERT_TRUE(ReachMainMenu());
        }
        const engine::Vec2 play = CentreOf("UI/MainMenuCanvas/Safe/PlayButton");
        if (c.holdFrames < 0) {
            player->Tap(play.x, play.y);
            Settle(1);
        } else {
            E().Headless()->InjectPointerDown(play.x, play.y);
            Settle(c.holdFrames);
            E().Headless()->InjectPointerUp(play.x, play.y);
            Settle(1);
        }
        Settle(40);
        ASSERT_EQ(Screen(), "GameplayState");
        // The case means something only while a bottle lies under PLAY.
        auto* glue = Board()->Owner()->GetComponent<GameplayBoard>();
        ASSERT_NE(glue->Raycaster()->Raycast(play.x, play.y), nullptr) << "no bottle under PLAY";
        EXPECT_EQ(Lifted(), nullptr);
        BackKey();  // home, for the next case
        ASSERT_EQ(Screen(), "MainMenuState");
    }
}

// Level 41 has fewer bottles than level 40: every bottle of it is drawn at
// its layers' height; an extra bottle then comes in empty and drawn, and a
// pour into it shows.
TEST_F(GameEndToEndTest, ALevelDropAndAnExtraBottleDrawEveryBottle) {
    ASSERT_TRUE(ReachMainMenu());
    Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(40);
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(40);
    Settle(2);
    ASSERT_TRUE(RunUntil([] { return LevelOnBoard(40); }, 600, true));
    const int level40Bottles = Board()->ActiveBottles();
    const auto level41OnBoard = [&] {
        return LevelOnBoard(41) && Board()->ActiveBottles() < level40Bottles &&
               !gameplay::SolverHelper::IsCompleted(BoardLayers());
    };
    ASSERT_TRUE(RunUntil(level41OnBoard, 60 * 240, true)) << "level " << PlayingLevel();
    player = std::make_unique<AutoPlayer>(E().Loop());  // without any tap it had queued for the new board
    player->pourBudget = 0;
    Settle(2);
    ExpectEveryBottleDrawn("level 41 after level 40");

    Asset<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles")->SetValue(2);
    const int extra = Board()->ActiveBottles();
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/ExtraBottleButton"));
    Settle(10);
    ASSERT_EQ(Board()->ActiveBottles(), extra + 1);
    EXPECT_EQ(Board()->BottleControllers()[extra]->NumberOfColorsInBottle(), 0);
    ExpectEveryBottleDrawn("an extra bottle given");

    int source = 0;
    while (Board()->BottleControllers()[source]->NumberOfColorsInBottle() == 0) ++source;
    TapBottle(source);
    ASSERT_EQ(Lifted(), Board()->BottleControllers()[source]);
    TapBottle(extra);
    ASSERT_TRUE(RunUntil(AtRest, 300));
    Settle(5);
    EXPECT_GT(Board()->BottleControllers()[extra]->NumberOfColorsInBottle(), 0);
    ExpectEveryBottleDrawn("a pour into the extra bottle");
}

// The back key on every screen: it closes the settings panel over the main
// menu and over the board, takes the board back to the main menu, and on
// the main menu asks whether to quit; "No" goes on, "Yes" quits.
TEST_F(GameEndToEndTest, TheBackKeyAnswersOnEveryScreen) {
    ASSERT_TRUE(ReachMainMenu());
    player->pourBudget = 0;
    auto* isGameOn = Asset<framework::BoolVariable>("IsGameOn");
    auto tapPopupButton = [&](const std::string& label) {
        auto* view = MainObject("UI/GenericPopupCanvas")->GetComponent<ui::UIBehaviour_GenericPopup>();
        for (const auto& b : view->Buttons()) {
            engine::SceneObject* o = b.Get();
            if (!o || o->GetComponentInChildren<engine::Text>()->text != label) continue;
            const engine::Vec2 at = o->GetComponent<engine::RectTransform>()->WorldRect().Center();
            player->Tap(at.x, at.y);
            Settle(10);
            return true;
        }
        return false;
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* screen;
        const char* popup;
        bool gameOn;
    };
    const std::vector<Step> steps = {
        {"settings over the main menu", [&] { ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/SettingsButton")); Settle(10); },
         "MainMenuState", "SettingsPopup", false},
        {"back closes it", [&] { BackKey(); }, "MainMenuState", "EmptyPopup", false},
        {"play", [&] { ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton")); Settle(40); },
         "GameplayState", "EmptyPopup", true},
        // Level 1 hides the top row, but the back key still leaves the board.
        {"back leaves the first level", [&] { BackKey(); }, "MainMenuState", "EmptyPopup", false},
        {"play the first level with buttons",
         [&] {
             Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(3);
             Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
             Settle(2);
             ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
             Settle(40);
         },
         "GameplayState", "EmptyPopup", true},
        {"settings over the board", [&] { ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/TopBar/SettingsButton")); Settle(10); },
         "GameplayState", "SettingsPopup", false},
        {"back closes it", [&] { BackKey(); }, "GameplayState", "EmptyPopup", true},
        {"back leaves the board", [&] { BackKey(); }, "MainMenuState", "EmptyPopup", false},
        {"back on the main menu asks", [&] { BackKey(); }, "MainMenuState", "GenericPopup", false},
        {"No goes on", [&] { ASSERT_TRUE(tapPopupButton("NO")); }, "MainMenuState", "EmptyPopup", false},
        {"asked again", [&] { BackKey(); }, "MainMenuState", "GenericPopup", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(Screen(), step.screen);
        EXPECT_EQ(Popup(), step.popup);
        EXPECT_EQ(isGameOn->Value(), step.gameOn);
        EXPECT_FALSE(E().Loop().QuitRequested());
    }
    auto* question = MainObject("UI/GenericPopupCanvas/Panel/Description")->GetComponent<engine::Text>();
    EXPECT_EQ(question->text, "Do you want to quit the game?");
    ASSERT_TRUE(tapPopupButton("YES"));
    EXPECT_TRUE(E().Loop().QuitRequested());
}

// Switches turned off stay drawn off after a relaunch: the panel's first
// frame shows each switch's off track with its knob on the off side.
TEST_F(GameEndToEndTest, SettingsSwitchesShowTheStoredValuesAfterARelaunch) {
    ASSERT_TRUE(ReachMainMenu());
    for (const char* name : {"Settings_Music", "Settings_Sound", "Settings_Haptics"})
        Asset<framework::BoolVariable>(name)->SetValue(false);
    Settle(2);
    NewProcess();
    ASSERT_TRUE(ReachMainMenu());
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/SettingsButton"));
    Settle(1);
    ASSERT_EQ(Popup(), "SettingsPopup");
    int onTracks = 0, offTracks = 0;
    for (const engine::DrawCommand& d : engine::SceneRenderer::Main().LastDrawList()) {
        onTracks += d.texture == "toggle_track_on";
        offTracks += d.texture == "toggle_track_off";
    }
    EXPECT_EQ(onTracks, 0);
    EXPECT_EQ(offTracks, 3);
    for (const char* row : {"MusicRow", "SoundRow", "VibrationRow"}) {
        SCOPED_TRACE(row);
        engine::SceneObject* sw = MainObject(std::string("UI/SettingsCanvas/Panel/") + row + "/Switch");
        ASSERT_NE(sw, nullptr);
        EXPECT_FALSE(sw->GetComponent<engine::Toggle>()->IsOn());
        EXPECT_EQ(sw->FindChild("Knob")->GetComponent<engine::RectTransform>()->AnchoredPosition(),
                  ui::UIBehaviour_Settings::kKnobOff);
    }
}

}  // namespace
}  // namespace app
