#include <gtest/gtest.h>

#include "GameFixture.h"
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
};

// The road through the game: loading, main menu, play, two levels solved by
// taps, level 3 started; two pours there, then a new process resumes level 3
// with those pours and both undos available.
TEST_F(GameEndToEndTest, PlaysTwoLevelsAndResumesTheThirdInANewProcess) {
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(PlayingLevel(), 1);
    const auto levelThreeOnBoard = [] {
        return PlayingLevel() == 3 && Screen() == "GameplayState" && AtRest() &&
               !gameplay::SolverHelper::IsCompleted(BoardLayers());
    };
    ASSERT_TRUE(RunUntil(levelThreeOnBoard, 60 * 90, true))
        << "level " << PlayingLevel();
    ASSERT_GT(Board()->ActiveBottles(), 0);
    const auto level3Start = BoardLayers();
    EXPECT_FALSE(gameplay::SolverHelper::IsCompleted(level3Start));

    player->pourBudget = 2;
    const int poursBefore = player->PoursTapped();
    ASSERT_TRUE(RunUntil([&] { return player->PoursTapped() == poursBefore + 2; }, 60 * 20, true));
    Settle(5);  // the last tap is taken and its pour begins
    ASSERT_TRUE(RunUntil(AtRest, 120));
    Settle(5);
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

}  // namespace
}  // namespace app
