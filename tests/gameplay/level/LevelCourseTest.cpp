/*
 * Plays levels through start, pour, undo, restart, win and resume, then checks the board, the
 * counters, the save slots and the stored text. FirstStart brings the services up with chosen
 * stocks, SaveGame puts the state on disk, and Restart followed by StartServices acts as a new
 * process over the same store. Board() and LayerArray list a bottle bottom first, while slot and
 * level text list it top first, so {2, 2, 1, 1} is stored as [1,1,2,2]. The seed tells where a
 * board came from: a resumed level reports 0, one read from the set or an override reports its
 * record's seed.
 */
#include "gameplay/level/LevelCourseFixture.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/runtime/LogCapture.h"
#include "platform/RemoteConfigClient.h"

namespace gameplay::testing {
namespace {

// Bottom layer first, with 0 for an empty slot. Three pours win from here: Pour(0, 2) parks the
// two 1s in the empty bottle, Pour(1, 0) fills bottle 0 to {2, 2, 2, 2}, and Pour(2, 1) fills
// bottle 1 to {1, 1, 1, 1}. Level 2 is expected to open with this same board, so the board alone
// cannot tell levels 1 and 2 apart; the seed does.
const std::vector<LayerArray> kStart = {{2, 2, 1, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}};

// RestartWithSave leaves the services down, so a test can put a LogCapture in place before it
// calls StartServices and catch what is logged while the save is read.
class LevelCourseTest : public LevelCourseFixture {
protected:
    // A store that holds a saved level 1 in the current slot, read by a new process.
    void RestartWithSave(const std::string& slot, const std::string& commands) {
        Store().SetString("PlayerData_CurrentLevelState", slot);
        Store().SetString("PlayerData_CurrentCommands", commands);
        // Both counters are 1, so level 1 is the frontier and belongs to the current slot. A
        // playing level below the current one would use the playing slot instead.
        Store().SetString("PlayerData_PlayingLevel", "1");
        Store().SetString("PlayerData_CurrentLevel", "1");
        Store().SetString("usePlayerPrefs", "true");
        // The texts must be flushed before the restart, because the new process is meant to find
        // them in the store as if an earlier run had left them.
        Store().Flush();
        Restart();
    }
    // Matches a whole crash-log line, not a part of it, so an expected line must carry its leading
    // ": " and its full reason.
    static bool Logged(const framework::testing::LogCapture& log, const std::string& line) {
        return std::find(log.crash.begin(), log.crash.end(), line) != log.crash.end();
    }
};

TEST_F(LevelCourseTest, FreshStartClaimsTheSlotAndSavesTheBoard) {
    FirstStart();
    onStartLevelPress->Invoke();
    ASSERT_EQ(starts, 1);
    EXPECT_EQ(lastStart.CurrentLevel, 1);
    EXPECT_EQ(lastStart.LevelModel.Seed, 1);
    EXPECT_EQ(Board(), kStart);
    EXPECT_TRUE(isGameOn->Value());
    EXPECT_EQ(manager->CurrentState, currentSlot);
    // Compares pointers: the start event hands out the slot's own state object, so a later change
    // to the slot shows through it too.
    EXPECT_EQ(lastStart.GameStateData.get(), currentSlot->Peek());
    EXPECT_EQ(currentSlot->GetSerializer().Serialize(currentSlot->Value()),
              R"({"CurrentLevel":1,"BottleColors":[[1,1,2,2],[2,2,1,1],[0,0,0,0]],"LevelAnalyticsData":null,)"
              R"("UndosUsed":0,"ExtraBottlesUsed":0})");
}

// Every change the save system makes to the slot in use is marked for the
// next save, so the store writes it; an unmarked change never reaches disk.
TEST_F(LevelCourseTest, SlotChangesAreMarkedForTheNextSave) {
    // Each row makes one change through the save system and names the text that must then be on
    // disk.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* stored;  // part of the slot's text on disk afterwards
    };
    // The rows run in order on one game, and later rows build on earlier ones: the extra bottles
    // go to 2 before they are reset to 0, and the undos go to 3 before the fresh start brings them
    // back to 0. Reordering them could make a row pass with nothing changed.
    const std::vector<Case> cases = {
        {"the board", [this] {
             // Adds one layer of colour 1 to the empty bottle. It lands at the bottom, which the
             // slot text lists last, hence [0,0,0,1]. Palette entry 0 goes with colour number 1.
             pool[2]->Add(1, CoursePalette()[0]);
             saves->SaveBottles(pool, bottles->ActiveBottles());
         }, R"("BottleColors":[[1,1,2,2],[2,2,1,1],[0,0,0,1]])"},
        {"the extra bottles given", [this] { saves->SaveExtraBottlesUsed(2); }, R"("ExtraBottlesUsed":2)"},
        {"the extra bottles taken back", [this] { saves->ResetExtraTubes(); }, R"("ExtraBottlesUsed":0)"},
        {"the undos used", [this] { saves->SaveUndosRemaining(3); }, R"("UndosUsed":3)"},
        {"a fresh start", [this] { saves->HandleLevelDataReset(1); }, R"("BottleColors":[],"LevelAnalyticsData":null,"UndosUsed":0)"},
    };
    FirstStart();
    onStartLevelPress->Invoke();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saving first clears the dirty mark left by the previous row, so the mark seen after the
        // change can come from that change alone.
        SaveGame();
        ASSERT_FALSE(currentSlot->IsDirty());
        c.change();
        EXPECT_TRUE(currentSlot->IsDirty());
        SaveGame();
        const auto stored = OnDisk({"PlayerData_CurrentLevelState"});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_NE(stored.begin()->second.find(c.stored), std::string::npos) << stored.begin()->second;
    }
}

// A replay below the frontier moves only the playing level, 5 to 6, and earns no reward progress.
// A win at the frontier moves both counters, 9 to 10, and adds 1 to the progress.
TEST_F(LevelCourseTest, WinAdvancesCountersBySlot) {
    struct Case {
        const char* name;
        int playing, current;
        int playingAfter, currentAfter, rewardAfter;
    };
    const std::vector<Case> cases = {
        {"replay of 5 with frontier 9", 5, 9, 6, 9, 0},
        {"frontier 9", 9, 9, 10, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstStart();
        rewardAvailable->SetValue(true);
        rewardProgress->SetValue(0);
        currentLevel->SetValue(c.current);
        onLoadLevel->Invoke(c.playing);
        // Mirrors the rule for picking a slot: a level below the frontier is kept in the playing
        // slot, so replaying it does not overwrite the state of the frontier level.
        GameStateVariable* slot = c.playing < c.current ? playingSlot : currentSlot;
        EXPECT_EQ(manager->CurrentState, slot);
        EXPECT_EQ(slot->Peek()->CurrentLevel, c.playing);
        Pour(0, 2);
        Pour(1, 0);
        Pour(2, 1);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(playingLevel->Value(), c.playingAfter);
        EXPECT_EQ(currentLevel->Value(), c.currentAfter);
        EXPECT_EQ(rewardProgress->Value(), c.rewardAfter);
        EXPECT_EQ(slot->Peek()->CurrentLevel, 0) << "a won level is never resumed";
        EXPECT_FALSE(isGameOn->Value());
        // Ends this row's process, so that the next row starts with its win count back at zero and
        // expects exactly one win again.
        Restart();
    }
}

TEST_F(LevelCourseTest, WonLevelIsNeverResumed) {
    FirstStart();
    onStartLevelPress->Invoke();
    Pour(0, 2);
    Pour(1, 0);
    Pour(2, 1);
    // The save comes after the win, so the new process reads what the win left in the slot. If the
    // won board were still there under its level, the next press would resume it instead of
    // reading level 2.
    SaveGame();
    Restart();
    StartServices();
    onStartLevelPress->Invoke();
    EXPECT_EQ(lastStart.CurrentLevel, 2);
    EXPECT_EQ(lastStart.LevelModel.Seed, 2) << "read from the level set, not resumed";
    EXPECT_EQ(Board(), kStart);
}

// The undo has to agree in four places: the board, the stock (3 to 2), the slot's count of undos
// used (0 to 1) and the command list, which becomes empty again.
TEST_F(LevelCourseTest, PourAndUndoRestoreTheBoard) {
    FirstStart(3);
    onStartLevelPress->Invoke();
    Pour(0, 2);
    EXPECT_EQ(Board(), (std::vector<LayerArray>{{2, 2, 0, 0}, {1, 1, 2, 2}, {1, 1, 0, 0}}));
    EXPECT_EQ(currentCommands->Value()->size(), 1u);
    commands->UndoLastCommand();
    EXPECT_EQ(Board(), kStart);
    EXPECT_EQ(undosOwned->Value(), 2);
    EXPECT_EQ(currentSlot->Peek()->UndosUsed, 1);
    EXPECT_TRUE(currentCommands->Value()->empty());
    // The slot lists layers top first, so bottle 0, {2, 2, 1, 1} on the board, reads 1, 1, 2, 2
    // here.
    EXPECT_EQ((*currentSlot->Peek()->BottleColors)[0], (std::vector<int>{1, 1, 2, 2})) << "the undone board is saved";
    commands->UndoLastCommand();
    EXPECT_EQ(undosOwned->Value(), 2) << "nothing to undo spends nothing";
}

TEST_F(LevelCourseTest, InversionUndoRestoresTheOrder) {
    FirstStart(3);
    onStartLevelPress->Invoke();
    pool[0]->InvertColors();
    EXPECT_EQ(pool[0]->Layers().shown, (LayerArray{1, 1, 2, 2}));
    ASSERT_EQ(currentCommands->Value()->size(), 1u);
    // An inversion is recorded as a move from a bottle to itself. The fields are start bottle, end
    // bottle, layer count and colour, the colour counted from 0: after the flip two layers of
    // colour 2 are on top, giving {0, 0, 2, 1}.
    EXPECT_EQ((*currentCommands->Value())[0], (SaveCommand{0, 0, 2, 1}));
    commands->UndoLastCommand();
    EXPECT_EQ(Board(), kStart);
}

// With an empty stock an undo is refused and turned into a request to buy the undo resource, and
// the move stays in the list. While the hint is on, the same undo goes through without touching
// the stock, yet it still counts towards the undos used in the level.
TEST_F(LevelCourseTest, UndoStockAndHint) {
    FirstStart(0);
    onStartLevelPress->Invoke();
    Pour(0, 2);
    std::vector<economy::Resource*> asked;
    onBuyResource->Subscribe(
        framework::BuyResourceEvent::ListenerType([&](economy::Resource* const& r) { asked.push_back(r); }));
    commands->UndoLastCommand();
    EXPECT_EQ(asked, (std::vector<economy::Resource*>{undosOwned})) << "no stock and no hint: a buy request";
    EXPECT_EQ(commands->CommandsCount(), 1);
    undoHint = true;
    commands->UndoLastCommand();
    EXPECT_EQ(Board(), kStart) << "the undo the hint advises is free";
    EXPECT_EQ(undosOwned->Value(), 0);
    EXPECT_EQ(currentSlot->Peek()->UndosUsed, 1);
}

TEST_F(LevelCourseTest, UndoLimitAndLabel) {
    FirstStart(3);
    onStartLevelPress->Invoke();
    currentSlot->Peek()->UndosUsed = 4;
    commands->UpdateUndosRemainingText();
    // The label shows the smaller of the stock and what the limit leaves: min(3, 5 - 4) = 1.
    EXPECT_EQ(commands->UndoRemainedText(), "1") << "stock 3, used 4 of 5";
    currentSlot->Peek()->UndosUsed = 5;
    Pour(0, 2);
    commands->UndoLastCommand();
    EXPECT_EQ(undosOwned->Value(), 3) << "the limit reached spends nothing";
    EXPECT_EQ(commands->CommandsCount(), 1);
    // Puts the count back below the limit, so the rest of the test looks at the growth of the
    // command list and not at a spent allowance.
    currentSlot->Peek()->UndosUsed = 0;
    // Six moves: the sixth grows the limit from 5 to 10, and it stays for the next level.
    for (int i = 0; i < 5; ++i) pool[1]->InvertColors();
    EXPECT_EQ(commands->CommandsCount(), 6);
    EXPECT_EQ(commands->MaxCommandsRegistered(), 10);
    onLoadLevel->Invoke(2);
    EXPECT_EQ(commands->MaxCommandsRegistered(), 10);
}

// A restart starts the level's undo count afresh: the label and the limit
// count from zero again.
TEST_F(LevelCourseTest, RestartAfterAnUndoStartsTheUndoCountAfresh) {
    FirstStart(10);
    onStartLevelPress->Invoke();
    Pour(0, 2);
    commands->UndoLastCommand();
    ASSERT_EQ(currentSlot->Peek()->UndosUsed, 1);
    // min(9, 5 - 1) = 4: here the limit is the tighter bound, not the stock.
    ASSERT_EQ(commands->GetRemainingUndos(), 4) << "stock 9, used 1 of 5";
    // Gives the restart a move to take back. As RestartRules shows, a restart with nothing moved
    // does not raise OnGameRestart.
    Pour(0, 2);
    onLevelRestart->Invoke(pool);
    ASSERT_EQ(Board(), kStart);
    EXPECT_EQ(currentSlot->Peek()->UndosUsed, 0);
    EXPECT_EQ(commands->UndoRemainedText(), "5") << "stock 9, used 0 of 5";
    // Five rounds use up the whole allowance and take the stock from 9 to 4. The sixth undo below
    // is refused although stock remains, so the limit alone must be what stops it.
    for (int i = 0; i < 5; ++i) {
        Pour(0, 2);
        commands->UndoLastCommand();
    }
    EXPECT_EQ(undosOwned->Value(), 4) << "five more undos after the restart";
    Pour(0, 2);
    commands->UndoLastCommand();
    EXPECT_EQ(undosOwned->Value(), 4) << "the sixth is past the limit";
}

// With paid restarts on, a restart costs one from the stock only once something has moved. The
// three parts cover a free restart, a paid one that keeps the extra bottle, and one refused for
// want of stock.
TEST_F(LevelCourseTest, RestartRules) {
    FirstStart(3, 2);
    monetiseRestarts->SetValue(true);
    onStartLevelPress->Invoke();
    int restarts = 0, refreshes = 0;
    manager->OnGameRestart += framework::Listener<>([&] { ++restarts; });
    onCurrencyUiUpdate->Subscribe(framework::SimpleEvent::ListenerType([&] { ++refreshes; }));

    onLevelRestart->Invoke(pool);
    EXPECT_EQ(restarts, 0) << "nothing moved: free";
    // The currency display is still refreshed once, although nothing was spent.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(restartsOwned->Value(), 2);

    bottles->GiveExtraBottle();
    EXPECT_EQ(extraBottlesOwned->Value(), 1);
    EXPECT_EQ(currentSlot->Peek()->BottleColors->back(), (std::vector<int>{0, 0, 0, 0})) << "saved at the end, empty";
    // Pours into bottle 3, the extra one, so the restart has to empty it while keeping it on the
    // board as a fourth bottle.
    Pour(0, 3);
    EXPECT_EQ(currentSlot->Peek()->ExtraBottlesUsed, 1);
    onLevelRestart->Invoke(pool);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(restartsOwned->Value(), 1);
    EXPECT_TRUE(lastStart.IsLevelRestart);
    EXPECT_EQ(Board(), (std::vector<LayerArray>{{2, 2, 1, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}}))
        << "the extra bottle stays through the restart";
    EXPECT_EQ(commands->CommandsCount(), 0);
    EXPECT_EQ(currentSlot->Peek()->BottleColors->size(), 4u);

    // An empty stock together with a fresh move is what leads to the buy request; without the move
    // the restart would be free.
    restartsOwned->SetValue(0);
    Pour(0, 2);
    std::vector<economy::Resource*> asked;
    onBuyResource->Subscribe(
        framework::BuyResourceEvent::ListenerType([&](economy::Resource* const& r) { asked.push_back(r); }));
    bottles->RestartLevel();
    EXPECT_EQ(restarts, 1) << "no restarts left: only the buy request";
    EXPECT_EQ(asked, (std::vector<economy::Resource*>{restartsOwned}));
}

// The extra bottle is given between the two pours, so the save must carry three things: the board,
// the bottle count and both moves. The two undos after the resume take the layers back but leave
// the extra bottle in place, and they spend two from the stock of 3.
TEST_F(LevelCourseTest, CloseAfterTwoMovesResumesInANewProcess) {
    FirstStart(3);
    onStartLevelPress->Invoke();
    Pour(0, 2);
    bottles->GiveExtraBottle();
    Pour(1, 0);
    const auto board = Board();
    SaveGame();

    Restart();
    StartServices();
    onStartLevelPress->Invoke();
    EXPECT_EQ(lastStart.LevelModel.Seed, 0) << "resumed from the slot";
    EXPECT_FALSE(lastStart.IsHiddenColorsLevel);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(bottles->ActiveBottles(), 4);
    EXPECT_EQ(bottles->ExtraBottlesUsed(), 1) << "the extra bottle given before closing still counts";
    EXPECT_EQ(commands->CommandsCount(), 2);
    EXPECT_EQ(commands->GetRemainingUndos(), 3);
    commands->UndoLastCommand();
    commands->UndoLastCommand();
    EXPECT_EQ(Board(), (std::vector<LayerArray>{{2, 2, 1, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(undosOwned->Value(), 1);
}

// Each row is refused for one fault, and the level must then start from the level set with no
// moves to undo. Where a reason is given, the crash log must hold the exact line.
TEST_F(LevelCourseTest, InvalidSaveStartsFresh) {
    struct Case {
        const char* name;
        std::string slot;
        std::string commands;
        // Why the save is discarded, as the warning gives it; not checked when null.
        const char* reason = nullptr;
    };
    // A board that would resume by itself: colours 1 and 2 have four layers each and no layer sits
    // above an empty slot. The rows that use it can therefore be refused only because of their
    // command list.
    const std::string good = R"({"CurrentLevel":1,"BottleColors":[[0,0,1,1],[2,2,1,1],[0,0,2,2]],"UndosUsed":0})";
    // Starts with one bottle and adds kPool more, so the list is exactly one longer than the pool.
    std::string tooMany = R"({"CurrentLevel":1,"BottleColors":[[0,0,0,0])";
    for (int i = 0; i < kPool; ++i) tooMany += ",[0,0,0,0]";
    tooMany += "]}";
    // A bottle has four numbers, or eight when it hides colours: four as shown, then the four real
    // ones. The row with a hidden colour five times shows why the real half is counted: shown
    // layers alone give colour 1 only 1 + 2 = 3, the real ones give 3 + 2 = 5. The row with a
    // layer above two empty slots has four layers of each colour, so its shape is the only thing
    // wrong.
    const std::vector<Case> cases = {
        {"not JSON", "{\"CurrentLevel\":1,\"BottleColors\":[[0,0", "null"},
        {"wrong type", R"({"CurrentLevel":"one","BottleColors":[]})", "null"},
        {"colour outside the palette", R"({"CurrentLevel":1,"BottleColors":[[0,0,1,13],[2,2,1,1],[0,0,2,2]]})", "null"},
        {"hidden colour in a plain bottle", R"({"CurrentLevel":1,"BottleColors":[[0,0,1,-1],[2,2,1,1],[0,0,2,2]]})", "null"},
        {"more bottles than the pool", tooMany, "null"},
        {"no bottles", R"({"CurrentLevel":1,"BottleColors":[]})", "null"},
        {"a layer above two empty slots", R"({"CurrentLevel":1,"BottleColors":[[0,1,0,0],[2,2,1,1],[0,2,2,1]]})", "null",
         "a saved bottle is malformed: a layer above an empty slot"},
        {"move outside the board", good,
         R"([{"StartBottleControllerIndex":5,"EndBottleControllerIndex":0,"ColorsAmountTransferred":1,"ColorTransferred":0}])"},
        {"move without a colour", good,
         R"([{"StartBottleControllerIndex":0,"EndBottleControllerIndex":2,"ColorsAmountTransferred":1,"ColorTransferred":-2147483648}])"},
        {"a colour three times", R"({"CurrentLevel":1,"BottleColors":[[0,0,0,1],[2,2,1,1],[0,0,2,2]]})", "null",
         "colour 1 has 3 layers, not 4"},
        {"a colour five times", R"({"CurrentLevel":1,"BottleColors":[[0,1,1,1],[2,2,1,1],[0,0,2,2]]})", "null",
         "colour 1 has 5 layers, not 4"},
        {"a hidden colour five times",
         R"({"CurrentLevel":1,"BottleColors":[[0,1,-1,-1,0,1,1,1],[2,2,1,1],[0,0,2,2]]})", "null",
         "colour 1 has 5 layers, not 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithSave(c.slot, c.commands);
        // Set up before the services start, so the warning is caught whether it is logged during
        // loading or at the press of start.
        framework::testing::LogCapture logs;
        StartServices();
        onStartLevelPress->Invoke();
        EXPECT_EQ(lastStart.LevelModel.Seed, 1) << "started fresh from the level set";
        EXPECT_EQ(Board(), kStart);
        EXPECT_EQ(commands->CommandsCount(), 0);
        if (c.reason) {
            const std::string warning = std::string(": Saved level 1 is discarded and starts afresh: ") + c.reason;
            EXPECT_TRUE(Logged(logs, warning)) << warning;
        }
    }
}

// The extra bottles a save records, up to the most a level allows, come back
// with it. A count past that is refused with the save, and the fresh start
// gives no more than the most, so the slot can be resumed again later.
TEST_F(LevelCourseTest, SavedExtraBottlesResumeUpToTheMost) {
    struct Case {
        const char* name;
        int extraBottles;
        bool resumes;
    };
    const std::vector<Case> cases = {
        {"the most a level allows", BottleSettings::MAXIMUM_EXTRA_BOTTLES, true},
        {"one more", BottleSettings::MAXIMUM_EXTRA_BOTTLES + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three bottles with four layers of each colour, so the number of extra bottles is the
        // only thing that can get the save refused.
        std::string board = "[[0,0,1,1],[2,2,1,1],[0,0,2,2]";
        for (int i = 0; i < c.extraBottles; ++i) board += ",[0,0,0,0]";
        board += "]";
        RestartWithSave(R"({"CurrentLevel":1,"BottleColors":)" + board + R"(,"UndosUsed":0,"ExtraBottlesUsed":)" +
                            std::to_string(c.extraBottles) + "}",
                        "null");
        framework::testing::LogCapture logs;
        StartServices();
        // Plenty of stock, so that when GiveExtraBottle adds nothing below, the cap is the cause
        // and not a lack of bottles to give.
        extraBottlesOwned->SetValue(5);
        onStartLevelPress->Invoke();
        if (c.resumes) {
            EXPECT_EQ(lastStart.LevelModel.Seed, 0) << "resumed from the slot";
            EXPECT_EQ(bottles->ActiveBottles(), 3 + c.extraBottles);
            EXPECT_EQ(bottles->ExtraBottlesUsed(), c.extraBottles);
            bottles->GiveExtraBottle();
            EXPECT_EQ(bottles->ActiveBottles(), 3 + c.extraBottles) << "no more than the most";
        } else {
            EXPECT_EQ(lastStart.LevelModel.Seed, 1) << "started fresh from the level set";
            EXPECT_TRUE(Logged(logs, ": Saved level 1 is discarded and starts afresh: too many extra bottles"));
            // The fresh start still grants extra bottles, cut down to the most allowed, and writes
            // that cut number to the slot. Keeping the saved number would get the next resume
            // refused again.
            EXPECT_EQ(bottles->ActiveBottles(), 3 + BottleSettings::MAXIMUM_EXTRA_BOTTLES);
            EXPECT_EQ(bottles->ExtraBottlesUsed(), BottleSettings::MAXIMUM_EXTRA_BOTTLES);
            EXPECT_EQ(currentSlot->Peek()->ExtraBottlesUsed, BottleSettings::MAXIMUM_EXTRA_BOTTLES);
        }
    }
}

// A sorted board saved for the level to play is no fault: it resumes and is
// won at once (a kill after the last pour keeps that win).
TEST_F(LevelCourseTest, SortedSavedBoardIsWonAtOnce) {
    RestartWithSave(R"({"CurrentLevel":1,"BottleColors":[[1,1,1,1],[2,2,2,2],[0,0,0,0]],"UndosUsed":0})", "null");
    StartServices();
    onStartLevelPress->Invoke();
    EXPECT_EQ(lastStart.LevelModel.Seed, 0) << "resumed";
    EXPECT_EQ(wins, 1);
    // Both counters were 1 in the save, so a win at the frontier moves both to 2.
    EXPECT_EQ(playingLevel->Value(), 2);
    EXPECT_EQ(currentLevel->Value(), 2);
}

// The win empties its slot and moves the counters in one go; the won board,
// reported after the win, must not land in the emptied slot, or the store
// would hold a sorted board for a slot the next start labels another level.
TEST_F(LevelCourseTest, WonBoardNeverLandsInTheEmptiedSlot) {
    FirstStart();
    onStartLevelPress->Invoke();
    Pour(0, 2);
    Pour(1, 0);
    Pour(2, 1);
    ASSERT_EQ(wins, 1);
    SaveGame();
    const auto disk = OnDisk({"PlayerData_CurrentLevel", "PlayerData_PlayingLevel", "PlayerData_CurrentLevelState",
                              "PlayerData_CurrentCommands"});
    EXPECT_EQ(disk.at("PlayerData_CurrentLevel"), "2");
    EXPECT_EQ(disk.at("PlayerData_PlayingLevel"), "2");
    const auto slot = nlohmann::json::parse(disk.at("PlayerData_CurrentLevelState"));
    EXPECT_EQ(slot["CurrentLevel"], 0);
    EXPECT_TRUE(slot["BottleColors"].is_null()) << "a slot holding no level holds no board";
    // The moves of the won level go too; left in the store, they would refer to a board that is no
    // longer there.
    EXPECT_EQ(disk.at("PlayerData_CurrentCommands"), "[]");
}

// The next start's loader claims level 1 for the emptied slot and saves it at
// once; a kill before any level starts must not leave a board labelled level 1
// while the counter says 2. Stores written when the emptied slot kept its
// board are read the same way.
TEST_F(LevelCourseTest, ClaimAtTheNextStartLeavesNoBoardOfAnotherLevel) {
    // Runs one process that saves right after loading, checks what reached the disk, then presses
    // start. The slot may say level 1 while the counter says 2, but only with a null board, so the
    // press finds nothing to resume and reads level 2.
    const auto killedAfterTheClaim = [this] {
        Restart();
        StartServices();
        SaveGame();  // the claim reaches the disk before the kill
        const auto disk = OnDisk({"PlayerData_CurrentLevel", "PlayerData_CurrentLevelState"});
        const auto slot = nlohmann::json::parse(disk.at("PlayerData_CurrentLevelState"));
        EXPECT_EQ(disk.at("PlayerData_CurrentLevel"), "2");
        EXPECT_EQ(slot["CurrentLevel"], 1) << "the loader's claim";
        EXPECT_TRUE(slot["BottleColors"].is_null()) << slot.dump();
        onStartLevelPress->Invoke();
        EXPECT_EQ(lastStart.CurrentLevel, 2);
        EXPECT_EQ(lastStart.LevelModel.Seed, 2) << "read from the level set";
    };
    {
        SCOPED_TRACE("won in this build");
        FirstStart();
        onStartLevelPress->Invoke();
        Pour(0, 2);
        Pour(1, 0);
        Pour(2, 1);
        ASSERT_EQ(wins, 1);
        SaveGame();
        killedAfterTheClaim();
    }
    // Two stored forms of an emptied slot: one with an empty bottle list and one still holding a
    // full, valid board. The second is the risky one, since the claim would label that board level
    // 1 if it were kept.
    for (const char* emptied : {R"({"CurrentLevel":0,"BottleColors":[],"UndosUsed":0})",
                                R"({"CurrentLevel":0,"BottleColors":[[1,1,2,2],[2,2,1,1],[0,0,0,0]],"UndosUsed":0})"}) {
        SCOPED_TRACE(emptied);
        Store().SetString("PlayerData_CurrentLevelState", emptied);
        Store().SetString("PlayerData_PlayingLevel", "2");
        Store().SetString("PlayerData_CurrentLevel", "2");
        Store().Flush();
        killedAfterTheClaim();
    }
}

// A level counter at the largest int stays there when the level is won.
TEST_F(LevelCourseTest, WinAtTheLargestLevelNumberKeepsTheCounter) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    FirstStart();
    playingLevel->SetValue(kLargest);
    currentLevel->SetValue(kLargest);
    framework::testing::LogCapture logs;
    // Ends the level directly, as no level with this number needs to be played. Adding 1 to the
    // largest int is undefined behaviour in C++, so the win has to leave both counters alone and
    // log a warning that names the number.
    manager->EndLevel();
    EXPECT_EQ(playingLevel->Value(), kLargest);
    EXPECT_EQ(currentLevel->Value(), kLargest);
    EXPECT_TRUE(std::any_of(logs.console.begin(), logs.console.end(), [](const std::string& l) {
        return l.find("W|") == 0 && l.find("2147483647") != std::string::npos;
    }));
}

// However long the saved undo list, a resume keeps the board and the newest
// moves up to the cap, and says so.
TEST_F(LevelCourseTest, OverlongSavedUndoListKeepsItsNewestMoves) {
    constexpr std::size_t kSaved = 200000;
    std::string list = "[";
    // The list runs newest first and its first entry differs from all the others, so finding {1,
    // 2, 1, 0} at the front after the load proves that the old end was cut off and not the new
    // one. Moves are written here as plain arrays of four numbers.
    for (std::size_t i = 0; i < kSaved; ++i) list += i == 0 ? "[1,2,1,0]" : ",[0,2,1,1]";
    list += "]";
    const std::string board = R"({"CurrentLevel":1,"BottleColors":[[0,0,1,1],[2,2,1,1],[0,0,2,2]],"UndosUsed":0})";
    RestartWithSave(board, list);
    framework::testing::LogCapture logs;
    StartServices();
    onStartLevelPress->Invoke();
    EXPECT_EQ(lastStart.LevelModel.Seed, 0) << "resumed with its board";
    EXPECT_EQ(Board(), (std::vector<LayerArray>{{1, 1, 0, 0}, {1, 1, 2, 2}, {2, 2, 0, 0}}));
    EXPECT_EQ(commands->CommandsCount(), static_cast<int>(CommandsRegisteredVariable::MAX_SAVED_COMMANDS));
    // Stops the test here if there is no list, since the next line reads through the pointer.
    ASSERT_TRUE(currentCommands->Peek());
    EXPECT_EQ(currentCommands->Peek()->front(), (SaveCommand{1, 2, 1, 0})) << "the newest move first";
    EXPECT_TRUE(std::any_of(logs.console.begin(), logs.console.end(), [](const std::string& l) {
        return l.find("W|") == 0 && l.find("PlayerData_CurrentCommands") != std::string::npos;
    }));
    // The next save writes the shortened list, so the overlong one does not stay on disk.
    SaveGame();
    const std::string written = OnDisk({"PlayerData_CurrentCommands"}).at("PlayerData_CurrentCommands");
    EXPECT_EQ(nlohmann::json::parse(written).size(), CommandsRegisteredVariable::MAX_SAVED_COMMANDS);
}

TEST_F(LevelCourseTest, UnreadableLevelNeverStartsAnotherBoard) {
    FirstStart();
    onLoadLevel->Invoke(3);
    ASSERT_EQ(starts, 1);
    // The failed read must leave everything as it was: no start event, and the playing level still
    // 3.
    onLoadLevel->Invoke(4);
    EXPECT_EQ(starts, 1) << "level 4 is missing from the set";
    EXPECT_EQ(playingLevel->Value(), 3) << "the game stays on the last level read";

    // A set that does not decipher.
    std::ofstream(levelSetFile(), std::ios::binary | std::ios::trunc) << "not a level set";
    // The temporary stream above is closed at the end of its own statement, so the text is in the
    // file before the new process opens it. The start count begins again at zero here, which is
    // why 0 is expected below.
    Restart();
    StartServices();
    onLoadLevel->Invoke(2);
    EXPECT_EQ(starts, 0);
}

// Covers both halves of a hidden bottle through a save: what is shown, with -1 for a hidden layer,
// and the real colours beneath. The second row repeats this with the highest palette colour, where
// a range check that is off by one would refuse the save.
TEST_F(LevelCourseTest, HiddenLayersResumeHidden) {
    struct Case {
        const char* name;
        int level;
        int a, b;  // the two colours of the level
    };
    // Each row plays its own level, so the previous row's slot is not resumed.
    const std::vector<Case> cases = {
        {"colours 1 and 2", 7, 1, 2},
        {"the last palette colour", 9, kMaxPaletteColor, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int a = c.a, b = c.b;
        const auto n = [](int v) { return std::to_string(v); };
        FirstStart(3);
        // The override arrives with a remote-configuration fetch.
        platform::RemoteConfigClient::Instance().SetValuesForTest(
            {{"overwrote_levels", R"({"overwroteLevels":[{"Level":)" + n(c.level) + R"(,"Seed":5,"Bottles":[[)" + n(a) + ",-1,-1,-1," +
                                      n(a) + "," + n(b) + "," + n(a) + "," + n(b) + "],[" + n(b) + ",-1,-1,-1," + n(b) +
                                      "," + n(a) + "," + n(b) + "," + n(a) + "],[0,0,0,0]]}]}"}});
        onFetch->Invoke(true);
        platform::RemoteConfigClient::Instance().ResetForTest();
        onFetch->Invoke(true);  // an empty remote text keeps the overrides
        onLoadLevel->Invoke(c.level);
        EXPECT_EQ(lastStart.LevelModel.Seed, 5);
        EXPECT_TRUE(lastStart.IsHiddenColorsLevel);
        Pour(0, 2);  // reveals bottle 0's new top (b)
        const auto board = Board();
        // Top first, shown then real: colour a has left, so the top slot is 0 in both halves, b is
        // now revealed, and the two layers below stay -1 while their real colours a and b are
        // kept.
        EXPECT_EQ((*currentSlot->Peek()->BottleColors)[0], (std::vector<int>{0, b, -1, -1, 0, b, a, b}));
        SaveGame();

        Restart();
        StartServices();
        onStartLevelPress->Invoke();
        EXPECT_EQ(lastStart.LevelModel.Seed, 0) << "resumed";
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(pool[0]->Layers().real, (LayerArray{b, a, b, 0}));
        EXPECT_EQ(pool[1]->Layers().real, (LayerArray{a, b, a, b}));
        commands->UndoLastCommand();
        // Undoing gives back the poured layer but does not hide b again: a layer once revealed
        // stays revealed.
        EXPECT_EQ(pool[0]->Layers().shown, (LayerArray{-1, -1, b, a})) << "the undone pour is restored";
        Restart();
    }
}

// An inversion lifts a hidden run to the top and a pour moves it on; after a
// resume both are undone and the bottle is exactly as set up, real colours
// included, and the hidden run never came back as shown colours.
TEST_F(LevelCourseTest, HiddenRunPouredThenUndoneAfterAResume) {
    FirstStart(3);
    platform::RemoteConfigClient::Instance().SetValuesForTest(
        {{"overwrote_levels",
          R"({"overwroteLevels":[{"Level":8,"Seed":6,"Bottles":[[1,-1,-1,-1,1,2,3,3],[2,-1,-1,-1,2,1,3,3],)"
          R"([1,-1,-1,-1,1,2,1,2],[0,0,0,0]]}]})"}});
    onFetch->Invoke(true);
    platform::RemoteConfigClient::Instance().ResetForTest();
    onLoadLevel->Invoke(8);
    ASSERT_EQ(lastStart.LevelModel.Seed, 6);
    // A copy of the shown and the real layers, taken before any move, to compare with the bottle
    // after both undos.
    const BottleLayers setUp = pool[0]->Layers();
    pool[0]->InvertColors();
    // The hidden run moves as a block: the single 1 goes to the bottom and the three hidden layers
    // now lie on top.
    ASSERT_EQ(pool[0]->Layers().shown, (LayerArray{1, -1, -1, -1}));
    Pour(0, 3);
    ASSERT_EQ(pool[3]->Layers().shown, (LayerArray{-1, -1, -1, 0}));
    ASSERT_EQ(currentCommands->Value()->size(), 2u);
    // The newest move is first, so entry 0 is the pour. Its real colours were 2 above 3, 3, and
    // the run keeps that order when lifted, so the colour recorded is 2, stored as 1 because it is
    // counted from 0.
    EXPECT_EQ((*currentCommands->Value())[0].ColorTransferred, 1) << "the hidden run's top layer is colour 2";
    SaveGame();

    Restart();
    StartServices();
    framework::testing::LogCapture logs;
    onStartLevelPress->Invoke();
    ASSERT_EQ(lastStart.LevelModel.Seed, 0) << "resumed, not discarded";
    ASSERT_EQ(commands->CommandsCount(), 2);
    commands->UndoLastCommand();
    EXPECT_EQ(pool[3]->Layers().shown, (LayerArray{0, 0, 0, 0}));
    // The saved move names one colour for three layers of mixed real colours, so the undo must
    // bring them back as hidden and not paint them all with that colour.
    EXPECT_EQ(pool[0]->Layers().shown, (LayerArray{1, -1, -1, -1})) << "the run comes back hidden";
    commands->UndoLastCommand();
    EXPECT_EQ(pool[0]->Layers(), setUp);
    EXPECT_EQ(undosOwned->Value(), 1);
}

// Overrides the rules allow are played as they are: one with no wholly empty
// bottle is started, and one already sorted when read is won at once.
TEST_F(LevelCourseTest, OverridesOutsideTheSetsShapesArePlayedAsTheyAre) {
    struct Case {
        const char* name;
        const char* bottles;  // level data, top first
        int seed;
        int winsAtStart;
    };
    // In the first row each of the four bottles has a single free slot and each colour has four
    // layers, so the level is legal though tight. In the second the win comes during the load, so
    // the playing level already reads 8 + 1 = 9.
    const std::vector<Case> cases = {
        {"no wholly empty bottle", "[0,1,2,2],[0,2,1,1],[0,3,3,1],[0,3,3,2]", 41, 0},
        {"sorted when read", "[1,1,1,1],[2,2,2,2],[0,0,0,0]", 42, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstStart();
        platform::RemoteConfigClient::Instance().SetValuesForTest(
            {{"overwrote_levels", std::string(R"({"overwroteLevels":[{"Level":8,"Seed":)") + std::to_string(c.seed) +
                                      R"(,"Bottles":[)" + c.bottles + "]}]}"}});
        onFetch->Invoke(true);
        platform::RemoteConfigClient::Instance().ResetForTest();
        onLoadLevel->Invoke(8);
        EXPECT_EQ(lastStart.LevelModel.Seed, c.seed) << "the override, not the set's record";
        EXPECT_EQ(wins, c.winsAtStart);
        EXPECT_EQ(playingLevel->Value(), 8 + c.winsAtStart);
        Restart();
    }
}

}  // namespace
}  // namespace gameplay::testing
