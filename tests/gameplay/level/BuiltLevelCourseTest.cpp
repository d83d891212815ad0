// A level of the built level set played to the win on the real board: the
// solver finds the pours, the player's taps make them, and the level manager
// ends the level and starts the next one.

#include "gameplay/level/LevelCourseFixture.h"
#include "gameplay/level/LevelValidator.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"

namespace gameplay::testing {
namespace {

// Lies in the build tree and not in the sources, so it may be absent; the test looks for it first
// and skips without it.
const std::filesystem::path kBuiltSet = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets" / "levels.txt";

// Keeps the whole course fixture and changes only where the loader reads. The small set is still
// written by the base set-up, but is not read here.
class BuiltLevelCourseTest : public LevelCourseFixture {
protected:
    // The base Build creates loader, so it has to run first. The path is replaced before
    // StartServices initializes the loader.
    void Build() override {
        LevelCourseFixture::Build();
        loader->levelsJson = kBuiltSet.string();
    }
    // Level `level` of the built set, read apart from the game.
    static LevelModel Read(int level) {
        framework::ZamrockUtility_Encryption encryption("Encryption");
        LevelsLoader reader;
        // The reader holds only a pointer to the tool. The tool is declared first, so it is
        // destroyed after the reader.
        reader.encryptionTool = &encryption;
        reader.levelsJson = kBuiltSet.string();
        // ASSERT works only in functions returning void, so a failed read is recorded here and the
        // function still returns.
        EXPECT_TRUE(reader.DeserializeLevel(level));
        return reader.DeserializedCurrentLevelData();
    }
    // Turns the level into the nested lists that a save slot keeps in BottleColors, so the two can
    // be compared whole.
    static std::vector<std::vector<int>> Entries(const LevelModel& level) {
        std::vector<std::vector<int>> out;
        for (const BottlesModel& b : level.Bottles) out.push_back(b.Colors);
        return out;
    }
};

TEST_F(BuiltLevelCourseTest, SolverMovesWinTheFrontierLevelAndTheNextOneStarts) {
    if (!std::filesystem::exists(kBuiltSet)) GTEST_SKIP() << "no generated level set at " << kBuiltSet;
    constexpr int kLevel = 20;
    const LevelModel level = Read(kLevel);
    const LevelModel next = Read(kLevel + 1);
    ASSERT_FALSE(LevelValidator::HasInvisibleColors(level)) << "the solver plays shown colours only";

    FirstStart();
    rewardAvailable->SetValue(true);
    playingLevel->SetValue(kLevel);
    // Both counters name the same level, which makes this a frontier game; the checks after the
    // win expect both to move on together.
    currentLevel->SetValue(kLevel);
    onStartLevelPress->Invoke();
    ASSERT_EQ(starts, 1);
    EXPECT_EQ(lastStart.CurrentLevel, kLevel);
    EXPECT_EQ(lastStart.LevelModel, level);
    ASSERT_EQ(bottles->ActiveBottles(), static_cast<int>(level.Bottles.size()));
    EXPECT_EQ(*currentSlot->Peek()->BottleColors, Entries(level)) << "the set-up board is saved";

    gameplay::Board live;
    // The search starts from the layers of the live bottles, in pool order, so the bottle numbers
    // in a move can go straight to Pour.
    for (int i = 0; i < bottles->ActiveBottles(); ++i) live.push_back(pool[i]->Layers());
    const Grid grid = SolverHelper::GridFromBoard(live);
    Heuristic heuristic;
    VisitedPositions visited;
    std::vector<Move> solution;
    ASSERT_EQ(RunSearch(grid, heuristic, visited, solution), SearchOutcome::Solved);

    // The solution is in reverse play order.
    int moves = 0;
    for (auto m = solution.rbegin(); m != solution.rend(); ++m) {
        ASSERT_EQ(wins, 0) << "won before the last pour";
        Pour(m->Bottle1, m->Bottle2);
        // The assertion in Pour leaves only Pour, so a refused pour must be caught here to end the
        // test.
        if (HasFatalFailure()) return;
        // Leaves before the per-pour checks once the last pour is made, since the win has cleared
        // the command list by then. With a solution of 3 moves, those checks run after moves 1 and
        // 2.
        if (++moves == static_cast<int>(solution.size())) break;
        EXPECT_EQ(commands->CommandsCount(), moves);
        EXPECT_EQ(currentCommands->Value()->size(), static_cast<std::size_t>(moves));
        EXPECT_EQ(transferringBottles->Value(), 0);
        EXPECT_FALSE(isTransferring->Value());
    }
    EXPECT_EQ(wins, 1) << "the last pour wins, once";
    EXPECT_EQ(playingLevel->Value(), kLevel + 1);
    EXPECT_EQ(currentLevel->Value(), kLevel + 1);
    EXPECT_EQ(rewardProgress->Value(), 1) << "a frontier win counts towards the reward";
    EXPECT_FALSE(isGameOn->Value());
    EXPECT_EQ(commands->CommandsCount(), 0);
    EXPECT_EQ(currentSlot->Peek()->CurrentLevel, 0) << "a won level is never resumed";

    // The counters now hold what the win wrote, 21, so this press shows that the next level
    // follows without help from the test.
    onStartLevelPress->Invoke();
    ASSERT_EQ(starts, 2);
    EXPECT_EQ(lastStart.CurrentLevel, kLevel + 1);
    EXPECT_EQ(lastStart.LevelModel, next) << "started fresh from the set";
    // Playing and current level are equal again, so the new game belongs in the current slot.
    EXPECT_EQ(manager->CurrentState, currentSlot);
    EXPECT_EQ(currentSlot->Peek()->CurrentLevel, kLevel + 1);
    EXPECT_EQ(*currentSlot->Peek()->BottleColors, Entries(next));
    EXPECT_EQ(bottles->ActiveBottles(), static_cast<int>(next.Bottles.size()));
    EXPECT_TRUE(isGameOn->Value());
    EXPECT_TRUE(canSelect->Value());
}

}  // namespace
}  // namespace gameplay::testing
