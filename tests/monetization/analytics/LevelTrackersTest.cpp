/*
 * Raises the level manager's events by hand in the order of a play session and reads the counters
 * back from the level_start and level_end events. Pours, undos, hints, inversions and extra tubes
 * reach two data trackers, whose counts are kept with the saved level state, so they outlast a
 * restart of the process; a third object sends the events themselves. The helpers StartFresh(),
 * Resume() and RestartLevel() differ in which events they raise, and that difference decides
 * whether the counters begin again, go on or are cleared while the restarts add up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../MonetizationFixture.h"
#include "ReporterTestSupport.h"
#include "engine/core/HeadlessBackend.h"
#include "framework/events/ExtraBottlesUsedModifiedEvent.h"
#include "gameplay/level/GameModeController.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/analytics/trackers/GameStateDataTracker.h"
#include "monetization/analytics/trackers/GameplayActionsDataTracker.h"
#include "monetization/analytics/trackers/LevelChangedEvents.h"
#include "services/localization/LanguageVariable.h"

namespace monetization {
namespace {

using platform::AnalyticsEvent;
using testing::Named;
using platform::AnalyticsValue;

// The trackers on a level manager raised by hand, a saved level slot and a
// clock of a quarter second per frame.
class LevelTrackersTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        // A quarter second is exact in binary, so the comparison with 0.5 in ToHalfSecond() can be
        // met and the whole seconds expected in the tests are not blurred by rounding.
        E().Headless()->SetStep(0.25);
        slot = Stored<gameplay::GameStateVariable>("PlayerData_CurrentLevelState", "PlayerData_CurrentLevelState");
        highest = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        playing = Stored<framework::IntVariable>("PlayerData_PlayingLevel", "PlayerData_PlayingLevel");
        language = Stored<services::LanguageVariable>("Settings_Language", "Settings_Language");
        manager = Assets().Create<gameplay::LevelManager>("LevelManager");
        modes = Assets().Create<gameplay::GameModeController>("GameModeController");
        modes->gameModeAnalyticsNameMapper = {{gameplay::GameMode::Progress, "progress"},
                                              {gameplay::GameMode::DailyChallenge, "daily_challenge"},
                                              {gameplay::GameMode::Repeat, "repeat"}};
        onTransfer = Assets().Create<framework::SimpleEvent>("OnTransferCompleted");
        onNewLevel = Assets().Create<framework::SimpleEvent>("OnStartNewLevel");
        onHint = Assets().Create<framework::SimpleEvent>("OnHintPress");
        onUndo = Assets().Create<framework::SimpleEvent>("OnLastCommandUndo");
        onInvert = Assets().Create<framework::SimpleEvent>("OnColorsInverted");
        onExtra = Assets().Create<framework::ExtraBottlesUsedModifiedEvent>("OnExtraBottlesUsedModified");

        auto* game = Assets().Create<GameStateDataTracker>("GameStateDataTracker");
        game->onTransferCompleted = onTransfer;
        game->levelManager = manager;
        game->Enable();
        auto* actions = Assets().Create<GameplayActionsDataTracker>("GameplayActionsDataTracker");
        actions->onStartNewLevel = onNewLevel;
        actions->onHintPress = onHint;
        actions->onLastCommandUndo = onUndo;
        actions->onBottleInverted = onInvert;
        actions->onExtraBottlesUsedModified = onExtra;
        actions->levelManager = manager;
        actions->Enable();
        events = Assets().Create<LevelChangedEvents>("LevelChangedEvents");
        events->highestUnlockedLevel = highest;
        events->playingLevel = playing;
        events->levelManager = manager;
        events->gameModeController = modes;
        events->currentLanguage = language;
        // One assignment fills both the reporter's field and the fixture's pointer, so a test
        // raises the very event the reporter was given.
        events->onStartLevelPress = onPlay = Assets().Create<framework::SimpleEvent>("OnStartLevelPress");
        events->Enable();
        manager->CurrentState = slot;
        language->SetValue(engine::SystemLanguage::English);
    }
    // Frames until real time stands half-way through a second, so truncating
    // each step's seconds and truncating their sum give different totals.
    static void ToHalfSecond() {
        while (std::fmod(E().GetTime().realtimeSinceStartup, 1.0) != 0.5) Frame();
    }

    gameplay::LevelStartedData Started(int level, bool hidden = false, bool restart = false) {
        gameplay::LevelStartedData data(hidden, restart);
        data.CurrentLevel = level;
        data.LevelModel.Seed = 1000 + level;
        // An empty slot gives the level no state; after Record() has been called on it, as
        // StartFresh() does first, there is one to hand over.
        data.GameStateData = slot->Peek() ? slot->Value() : nullptr;
        return data;
    }
    // The level manager's order of a fresh start.
    void StartFresh(int level, bool hidden = false) {
        playing->SetValue(level);
        slot->Record().CurrentLevel = level;
        manager->OnLevelStarted(Started(level, hidden));
        manager->OnStartLevelFromBeginning();
        onNewLevel->Invoke();
    }
    // Leaves out OnStartLevelFromBeginning() and onNewLevel, so the counters in the slot go on
    // from where they stood.
    void Resume(int level) { manager->OnLevelStarted(Started(level)); }
    void RestartLevel(int level) {
        manager->OnLevelStarted(Started(level, false, true));
        manager->OnStartLevelFromBeginning();
        // Raised in place of onNewLevel; this is the path on which restarts_used goes up while
        // moves, time, undos and hints begin again at zero.
        manager->OnGameRestart();
    }
    // Time passes first and the pour ends it: Pour(6) adds one move after 1.5 s.
    void Pour(int frames) {
        Frames(frames);
        onTransfer->Invoke();
    }
    void Win() { manager->OnLevelEnded(); }

    static AnalyticsValue Param(const AnalyticsEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.params)
            if (k == key) return v;
        // Records the missing key before std::get in Int() or Text() can throw on the default
        // value returned next.
        ADD_FAILURE() << e.name << " has no " << key;
        return {};
    }
    static long long Int(const AnalyticsEvent& e, const std::string& key) {
        // std::get throws on another alternative, so a number sent as text fails the test as well.
        return std::get<long long>(Param(e, key));
    }
    static std::string Text(const AnalyticsEvent& e, const std::string& key) {
        return std::get<std::string>(Param(e, key));
    }
    static std::vector<std::string> Keys(const AnalyticsEvent& e) {
        std::vector<std::string> keys;
        for (const auto& p : e.params) keys.push_back(p.first);
        return keys;
    }

    gameplay::GameStateVariable* slot = nullptr;
    framework::IntVariable* highest = nullptr;
    framework::IntVariable* playing = nullptr;
    services::LanguageVariable* language = nullptr;
    gameplay::LevelManager* manager = nullptr;
    gameplay::GameModeController* modes = nullptr;
    framework::SimpleEvent *onTransfer = nullptr, *onNewLevel = nullptr, *onHint = nullptr, *onUndo = nullptr,
                           *onInvert = nullptr;
    framework::ExtraBottlesUsedModifiedEvent* onExtra = nullptr;
    framework::SimpleEvent* onPlay = nullptr;
    LevelChangedEvents* events = nullptr;
};

TEST_F(LevelTrackersTest, ALevelEndReportsItsMovesTimeAndActionsInOrder) {
    highest->SetValue(4);
    ToHalfSecond();
    StartFresh(4);
    // Eleven pours 1.5 s apart and one 0.25 s later: from x.5 to x+17.25, so
    // 17 whole seconds step by step (16.75 s of real time).
    for (int i = 0; i < 11; ++i) Pour(6);
    onUndo->Invoke();
    onHint->Invoke();
    onHint->Invoke();
    onExtra->Invoke(std::uint8_t{1});
    onInvert->Invoke();
    Pour(1);
    Win();

    const auto ends = Named("level_end");
    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends[0];
    EXPECT_EQ(Keys(end), (std::vector<std::string>{"level", "seed", "game_mode", "special_mode", "moves", "time",
                                                   "undos_used", "restarts_used", "tube_adds_used", "hints_used",
                                                   "inversions_used", "game_lang"}));
    EXPECT_EQ(Int(end, "level"), 4);
    EXPECT_EQ(Int(end, "seed"), 1004);
    EXPECT_EQ(Text(end, "game_mode"), "progress");
    EXPECT_EQ(Text(end, "special_mode"), "");
    // Eleven pours in the loop and the last one; the undo in between takes none away.
    EXPECT_EQ(Int(end, "moves"), 12);
    // Whole-second readings of the clock give 17, x+17 less x. Cutting the 16.75 s as a whole
    // would give 16, and cutting each 1.5 s pour to 1 would give 11.
    EXPECT_EQ(Int(end, "time"), 17);
    EXPECT_EQ(Int(end, "undos_used"), 1);
    EXPECT_EQ(Int(end, "hints_used"), 2);
    EXPECT_EQ(Int(end, "restarts_used"), 0);
    EXPECT_EQ(Int(end, "tube_adds_used"), 1);
    EXPECT_EQ(Int(end, "inversions_used"), 1);
    // Every change waits for the slot's next save.
    EXPECT_TRUE(slot->IsDirty());
}

TEST_F(LevelTrackersTest, RestartsCountForTheLevelAndTheRestForTheLastAttempt) {
    highest->SetValue(3);
    StartFresh(3);
    for (int i = 0; i < 5; ++i) Pour(4);
    onUndo->Invoke();
    onHint->Invoke();
    // The first attempt leaves five moves, an undo and a hint behind, the second one move. Only
    // the last attempt's 8 and 4 frames remain, two moves in 2 + 1 = 3 seconds, while
    // restarts_used keeps both restarts.
    RestartLevel(3);
    Pour(8);
    RestartLevel(3);
    Pour(8);
    Pour(4);
    Win();
    const auto end = Named("level_end").at(0);
    EXPECT_EQ(Int(end, "restarts_used"), 2);
    EXPECT_EQ(Int(end, "moves"), 2);
    EXPECT_EQ(Int(end, "time"), 3);
    EXPECT_EQ(Int(end, "undos_used"), 0);
    EXPECT_EQ(Int(end, "hints_used"), 0);
}

TEST_F(LevelTrackersTest, AResumedLevelKeepsItsCountersAndNotTheTimeAway) {
    highest->SetValue(2);
    StartFresh(2);
    Pour(8);
    Pour(8);
    onUndo->Invoke();
    // The slot must be saved with its counters before Restart(), or the resumed level would have
    // none to go on from.
    gameData->Save();
    Restart();  // a new process on the same save
    Frames(40);  // ten seconds before the level is resumed
    Resume(2);
    Pour(4);
    Win();
    const auto end = Named("level_end").at(0);
    EXPECT_EQ(Int(end, "moves"), 3);
    // Two pours of 2 s before the restart and one of 1 s after the resume; counting the 10 s in
    // between would give 15.
    EXPECT_EQ(Int(end, "time"), 5);
    EXPECT_EQ(Int(end, "undos_used"), 1);
}

TEST_F(LevelTrackersTest, AStateSavedWithoutTheRecordResumesAndReportsZeros) {
    highest->SetValue(2);
    playing->SetValue(2);
    slot->Record().CurrentLevel = 2;
    // Record() makes a state without the analytics part, which is the starting point this test
    // needs. The undo after the resume is then counted as 1, so the part is made on the way.
    ASSERT_FALSE(slot->Peek()->LevelAnalyticsData);
    Resume(2);
    onUndo->Invoke();
    Win();
    const auto end = Named("level_end").at(0);
    EXPECT_EQ(Int(end, "moves"), 0);
    EXPECT_EQ(Int(end, "undos_used"), 1);
    EXPECT_EQ(Int(end, "time"), 0);

    // A level end read straight from such a state.
    slot->Record().LevelAnalyticsData.reset();
    Win();
    // The undo counted above went with the removed record, so 0 shows that the second level_end
    // reads fresh counters and does not repeat the first.
    EXPECT_EQ(Int(Named("level_end").at(1), "undos_used"), 0);
}

TEST_F(LevelTrackersTest, StartEventsNameTheModeSpecialModeAndLanguage) {
    struct Case {
        int highest, level;
        bool hidden;
        const char* mode;
        const char* special;
    };
    // The mode follows from the two levels: 5 of 5 is progress, 2 with 5 unlocked is a replay and
    // reports repeat. Hidden colors change only the special mode.
    const Case cases[] = {
        {5, 5, false, "progress", ""},
        {5, 2, false, "repeat", ""},
        {7, 7, true, "progress", "hidden_colors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        platform::AnalyticsClient::Instance().Clear();
        // Each case begins in progress mode, whatever the case before it left behind.
        modes->SetProgressModeOn();
        highest->SetValue(c.highest);
        StartFresh(c.level, c.hidden);
        const auto starts = Named("level_start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(Keys(starts[0]),
                  (std::vector<std::string>{"level", "seed", "game_mode", "special_mode", "game_lang"}));
        EXPECT_EQ(Int(starts[0], "level"), c.level);
        EXPECT_EQ(Int(starts[0], "seed"), 1000 + c.level);
        EXPECT_EQ(Text(starts[0], "game_mode"), c.mode);
        EXPECT_EQ(Text(starts[0], "special_mode"), c.special);
        EXPECT_EQ(Text(starts[0], "game_lang"), "English");
        EXPECT_EQ(events->IsHiddenColorsLevel, c.hidden);
        Win();
        EXPECT_EQ(Text(Named("level_end").at(0), "game_mode"), c.mode);
        EXPECT_EQ(Text(Named("level_end").at(0), "special_mode"), c.special);
    }
}

TEST_F(LevelTrackersTest, ThePlayButtonEndsTheRepeatModeOfAReplay) {
    highest->SetValue(5);
    StartFresh(2);
    // Unlike the loop above, nothing sets the mode by hand here: the press alone stands between
    // the repeat start and the progress start.
    onPlay->Invoke();
    StartFresh(5);
    const auto starts = Named("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(Text(starts[0], "game_mode"), "repeat");
    EXPECT_EQ(Text(starts[1], "game_mode"), "progress");
}

}  // namespace
}  // namespace monetization
