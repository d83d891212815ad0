#include <gtest/gtest.h>

#include "GameFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/runtime/LogCapture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/solver/SolverHelper.h"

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
    bool ReachMainMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 600); }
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
        const auto level3Start = BoardLayers();
        player->pourBudget = 2;
        const int poursBefore = player->PoursTapped();
        EXPECT_TRUE(RunUntil([&] { return player->PoursTapped() == poursBefore + 2; }, 60 * 20, true));
        Settle(5);  // the last tap is taken and its pour begins
        EXPECT_TRUE(RunUntil(AtRest, 120));
        Settle(5);
        return level3Start;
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
        ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/BottomBar/UndoButton")) << "undo " << undo;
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

}  // namespace
}  // namespace app
