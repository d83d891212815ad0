/*
 * Plays out level wins, tutorial steps, game starts, loading frames and wallet changes, and checks
 * which analytics events the game reporters send for them. The first fixture wires three reporters
 * to stored counters and to events raised by hand; what they remember lives in those counters, so
 * some tests save, restart and go on to show that counting continues. The second fixture wires the
 * sink reporter to six wallets, a gameplay screen and a collection screen. Order matters there: a
 * wallet's first notice is not reported, so a test that wants its first spend counted arms the
 * wallets before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../MonetizationFixture.h"
#include "ReporterTestSupport.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "gameplay/level/GameModeController.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/analytics/reporters/ActiveDaysEvent.h"
#include "monetization/analytics/reporters/ProgressCompleteEvent.h"
#include "monetization/analytics/reporters/ResourceSinkEvents.h"
#include "monetization/analytics/reporters/StartupDurationEvent.h"
#include "engine/core/HeadlessBackend.h"
#include "monetization/analytics/reporters/TutorialEvent.h"
#include "monetization/analytics/trackers/LevelChangedEvents.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePopup.h"
#include "ui/states/UISystem.h"

namespace monetization {
namespace {

using platform::AnalyticsEvent;
using testing::Named;
using platform::AnalyticsValue;

class GameReportersTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        playing = Stored<framework::IntVariable>("PlayerData_PlayingLevel", "PlayerData_PlayingLevel");
        current = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        step = Stored<framework::IntVariable>("Analytics_TutorialStep", "Analytics_TutorialStep");
        milestone = Stored<framework::IntVariable>("Analytics_LastProgressCompleted", "Analytics_LastProgressCompleted");
        lastDate = Stored<framework::DateTimeVariable>("Analytics_LastPlayingDate", "Analytics_LastPlayingDate");
        days = Stored<framework::IntVariable>("Analytics_ActivePlayingDays", "Analytics_ActivePlayingDays");
        manager = Assets().Create<gameplay::LevelManager>("LevelManager");
        onStep = Assets().Create<framework::SimpleEvent>("OnTutorialStep");
        onGameStart = Assets().Create<framework::SimpleEvent>("OnGameStarted");

        auto* tutorial = Assets().Create<TutorialEvent>("TutorialEvent");
        tutorial->tutorialStep = step;
        tutorial->highestUnlockedLevel = current;
        tutorial->onTutorialStep = onStep;
        tutorial->Enable();
        auto* progress = Assets().Create<ProgressCompleteEvent>("ProgressCompleteEvent");
        progress->playingLevel = playing;
        progress->currentLevel = current;
        progress->lastProgressCompleted = milestone;
        progress->levelManager = manager;
        progress->Enable();
        active = Assets().Create<ActiveDaysEvent>("ActiveDaysEvent");
        active->lastPlayingDate = lastDate;
        active->activePlayingDays = days;
        active->storageSystem = storage;
        active->onGameStart = onGameStart;
        // Reads the member at the time of the call, so a test moves the clock by assigning now
        // before it raises onGameStart.
        active->utcNow = [this] { return now; };
        // A fixed shift of 7200 seconds keeps the local day independent of the time zone of the
        // machine that runs the test.
        active->toLocal = [](const engine::DateTime& utc) { return utc.AddSeconds(2 * 3600.0); };  // UTC+2
        active->Enable();
    }

    // A win of `level` as the level manager raises it: before the counters advance.
    void Win(int level) {
        playing->SetValue(level);
        // Only ever raises the unlocked level: Win(35) after level 11 lifts it to 35, while a win
        // below it leaves it alone.
        if (current->Value() < level) current->SetValue(level);
        manager->OnLevelEnded();
    }

    static std::vector<std::string> Names() { return EventNames(); }

    engine::DateTime now{2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc};
    framework::IntVariable *playing = nullptr, *current = nullptr, *step = nullptr, *milestone = nullptr,
                           *days = nullptr;
    framework::DateTimeVariable* lastDate = nullptr;
    gameplay::LevelManager* manager = nullptr;
    framework::SimpleEvent *onStep = nullptr, *onGameStart = nullptr;
    ActiveDaysEvent* active = nullptr;
};

// Two steps are counted in the first run and saved, then one more is raised at level 3 after the
// restart. The expected name needs the stored count to go on to three; a count begun again from
// zero would put a 1 into it.
TEST_F(GameReportersTest, TutorialStepsCountOnAcrossRuns) {
    current->SetValue(2);
    onStep->Invoke();
    onStep->Invoke();
    gameData->Save();
    Restart();
    current->SetValue(3);
    onStep->Invoke();
    EXPECT_EQ(Names(), (std::vector<std::string>{"tutorial_step_3_3"}));
    EXPECT_TRUE(Events()[0].params.empty());
}

TEST_F(GameReportersTest, MilestonesArriveOncePerFrontierWinInOrder) {
    struct Case {
        int level;
        bool replay;
        const char* sent;  // empty: nothing
    };
    // A win sends at most one milestone, the next one not yet sent. Level 35 has passed both 20
    // and 30 but sends 20, and the win of 36 then sends 30. After 150 nothing is left up to 201,
    // so that win is silent, and a replay of 10 or 200 sends nothing either.
    const Case wins[] = {
        {9, false, ""}, {10, false, "progress_complete_10"}, {11, false, ""}, {10, true, ""},
        {35, false, "progress_complete_20"}, {36, false, "progress_complete_30"}, {37, false, ""},
        {50, false, "progress_complete_50"}, {100, false, "progress_complete_100"},
        {150, false, "progress_complete_150"}, {201, false, ""}, {200, true, ""},
    };
    for (const auto& w : wins) {
        SCOPED_TRACE(w.level);
        platform::AnalyticsClient::Instance().Clear();
        if (w.replay) {
            // Sets only the played level, leaving current at the higher value the earlier wins
            // gave it; the gap between the two is what makes this a replay.
            playing->SetValue(w.level);
            manager->OnLevelEnded();
        } else {
            Win(w.level);
        }
        if (*w.sent)
            EXPECT_EQ(Names(), (std::vector<std::string>{w.sent}));
        else
            EXPECT_TRUE(Names().empty());
    }
}

TEST_F(GameReportersTest, AFirstReportedWinPastSeveralMilestonesGivesThemOnePerWin) {
    Win(35);
    Win(36);
    Win(37);
    Win(38);
    EXPECT_EQ(Names(), (std::vector<std::string>{"progress_complete_10", "progress_complete_20",
                                                 "progress_complete_30"}));
    gameData->Save();
    Restart();
    // The stored value is a count of milestones sent, not a level: three are done, so the next is
    // the fourth, 50, even though a win of 200 is also past 100 and 150.
    EXPECT_EQ(milestone->Value(), 3);
    current->SetValue(200);
    Win(200);
    EXPECT_EQ(Names(), (std::vector<std::string>{"progress_complete_50"}));
}

TEST_F(GameReportersTest, ActiveDaysCountLocalCalendarDays) {
    // First start: the stamp and a count of zero, nothing sent.
    onGameStart->Invoke();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(days->Value(), 0);
    gameData->Save();

    struct Start {
        engine::DateTime utc;
        int sent;  // the "days" sent, 0 for none
    };
    using engine::DateTime;
    constexpr auto Utc = engine::DateTimeKind::Utc;
    // The fixture's first start at 12:00 UTC on the 10th is 14:00 local. The count grows by one
    // per day with a start, not by the days gone by: nothing starts on the local 12th, so the step
    // from the 11th to the 13th takes it from 1 to 2.
    const Start starts[] = {
        {DateTime(2026, 3, 10, 18, 0, 0, Utc), 0},  // same local day
        {DateTime(2026, 3, 11, 9, 0, 0, Utc), 1},   // next day
        // 01:00 and 10:00 local on the 13th are 23:00 on the 12th and 08:00 UTC:
        // a UTC date would count the second start as a new day.
        {DateTime(2026, 3, 12, 23, 0, 0, Utc), 2},
        {DateTime(2026, 3, 13, 8, 0, 0, Utc), 0},
        {DateTime(2026, 3, 13, 22, 30, 0, Utc), 3},  // 00:30 local on the 14th
    };
    for (const auto& s : starts) {
        Restart();
        platform::AnalyticsClient::Instance().Clear();
        now = s.utc;
        ASSERT_TRUE(storage->loaded());
        onGameStart->Invoke();
        if (s.sent) {
            const auto sent = Named("active_days");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].params, (platform::AnalyticsParams{{"days", static_cast<long long>(s.sent)}}));
        } else {
            EXPECT_TRUE(Names().empty());
        }
        // Each start is compared with the stamp of the one before, so the stamp has to reach the
        // save before the next Restart().
        gameData->Save();
    }
    // The stamp is kept in UTC.
    EXPECT_EQ(lastDate->Value(), DateTime(2026, 3, 13, 22, 30, 0, Utc));
}

TEST_F(GameReportersTest, TimePausedDuringLoadingIsNotStartupTime) {
    E().Headless()->SetStep(0.25);
    auto* object = engine::NewObject("Loading");
    object->SetActive(false);
    auto* startup = object->AddComponent<StartupDurationEvent>();
    startup->onAllMainSystemsInitialized = Assets().Create<framework::SimpleEvent>("OnAllMainSystemsInitialized");
    object->SetActive(true);
    Frames(8);
    E().Headless()->InjectPause(true);
    Frames(80);
    E().Headless()->InjectPause(false);
    Frames(8);
    // 80 paused frames of 0.25 s make 20 s; the 8 frames on either side are 2 s each and do count
    // as startup.
    EXPECT_DOUBLE_EQ(startup->PauseTime(), 20.0);
    // The clock moves by a fixed step per frame and no frame runs between this reading and the
    // Invoke() below, so both see the same time.
    const double now = E().GetBackend().RealTimeSinceStartup();
    platform::AnalyticsClient::Instance().Clear();
    startup->onAllMainSystemsInitialized->Invoke();
    ASSERT_EQ(Names(), (std::vector<std::string>{"startup_time"}));
    EXPECT_EQ(Events()[0].params,
              (platform::AnalyticsParams{{"seconds", StartupDurationEvent::RoundedSeconds(now - 20.0)}}));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
    // give 3 for 2.5 and 1 for 0.5.
    const std::pair<double, long long> rounding[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3}, {0.5, 0}};
    for (const auto& [seconds, whole] : rounding) EXPECT_EQ(StartupDurationEvent::RoundedSeconds(seconds), whole) << seconds;
}

// The sink reporter between a gameplay screen and a collection screen.
class ResourceSinkTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        coins = Stored<economy::Resource_HardCurrency>("PlayerData_Coins", "PlayerData_Coins");
        restarts = Stored<economy::Resource_SoftCurrency>("PlayerData_Restarts", "PlayerData_Restarts");
        undos = Stored<economy::Resource_SoftCurrency>("PlayerData_Undos", "PlayerData_Undos");
        hints = Stored<economy::Resource_SoftCurrency>("PlayerData_Hints", "PlayerData_Hints");
        tubes = Stored<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles", "PlayerData_ExtraBottles");
        inversions = Stored<economy::Resource_SoftCurrency>("PlayerData_Inversions", "PlayerData_Inversions");
        // Set before the sink is enabled, so 100 is the balance it first remembers and the tests
        // find as pre_sink_balance.
        for (auto* w : Wallets()) w->SetValue(100);
        level = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        level->SetValue(7);
        ui = testing::MakeUiSystem();
        gameplayState = testing::MakeState(ui, "GameplayState");
        collection = testing::MakeState(ui, "CollectionState");
        manager = Assets().Create<gameplay::LevelManager>("LevelManager");
        modes = Assets().Create<gameplay::GameModeController>("GameModeController");
        modes->gameModeAnalyticsNameMapper = {{gameplay::GameMode::Progress, "progress"}};
        levelEvents = Assets().Create<LevelChangedEvents>("LevelChangedEvents");
        sink = Assets().Create<ResourceSinkEvents>("ResourceSinkEvents");
        sink->coinsOwned = coins;
        sink->restartsOwned = restarts;
        sink->undosOwned = undos;
        sink->hintsOwned = hints;
        sink->extraTubesOwned = tubes;
        sink->inversionsOwned = inversions;
        sink->currentLevel = level;
        sink->gameplayState = gameplayState;
        sink->uiSystem = ui;
        sink->levelManager = manager;
        sink->gameModeController = modes;
        sink->levelChangedEvent = levelEvents;
        sink->Enable();
        ui->ChangeState(gameplayState);
    }
    std::vector<economy::Resource*> Wallets() const { return {coins, restarts, undos, hints, tubes, inversions}; }
    static std::vector<AnalyticsEvent> Sinks() { return Named("resource_sink"); }
    // Arms every wallet with an unreported first notice.
    void Arm() {
        // Writing a wallet's own value back still raises its notice, which uses up the skipped
        // first one and leaves the balance at 100.
        for (auto* w : Wallets()) w->SetValue(w->Value());
        platform::AnalyticsClient::Instance().Clear();
    }

    economy::Resource_HardCurrency* coins = nullptr;
    economy::Resource_SoftCurrency *restarts = nullptr, *undos = nullptr, *hints = nullptr, *tubes = nullptr,
                                   *inversions = nullptr;
    framework::IntVariable* level = nullptr;
    ui::UISystem* ui = nullptr;
    ui::UIState *gameplayState = nullptr, *collection = nullptr;
    gameplay::LevelManager* manager = nullptr;
    gameplay::GameModeController* modes = nullptr;
    LevelChangedEvents* levelEvents = nullptr;
    ResourceSinkEvents* sink = nullptr;
};

TEST_F(ResourceSinkTest, ASpendOnTheGameplayScreenReportsTheBalanceAfterIt) {
    Arm();
    levelEvents->IsHiddenColorsLevel = true;
    coins->SetValue(90);
    const auto sinks = Sinks();
    ASSERT_EQ(sinks.size(), 1u);
    // currency_amount is what is left, 90, and not the 10 spent; the balance before the spend is
    // the parameter after it.
    EXPECT_EQ(sinks[0].params, (platform::AnalyticsParams{{"game_mode", std::string("progress")},
                                                          {"special_mode", std::string("hidden_colors")},
                                                          {"levels_played", 7LL},
                                                          {"currency", std::string("coins")},
                                                          {"currency_amount", 90LL},
                                                          {"pre_sink_balance", 100LL}}));
}

TEST_F(ResourceSinkTest, EachWalletHasItsTag) {
    Arm();
    for (auto* w : Wallets()) w->SetValue(95);
    std::vector<std::string> tags;
    // Index 3 is the currency tag; 4 and 5, used in the tests below, are the balance after and
    // before the spend.
    for (const auto& e : Sinks()) tags.push_back(std::get<std::string>(e.params[3].second));
    EXPECT_EQ(tags, (std::vector<std::string>{"coins", "restarts", "undos", "hints", "tube_adds", "inversions"}));
}

TEST_F(ResourceSinkTest, TheSameSpendOffTheGameplayScreenSendsNothingButIsRemembered) {
    Arm();
    ui->ChangeState(collection);
    platform::AnalyticsClient::Instance().Clear();
    coins->SetValue(90);
    EXPECT_TRUE(Sinks().empty());
    ui->ChangeState(gameplayState);
    // The spend on the collection screen moved the remembered balance from 100 to 90 without an
    // event, so this one reports 90 before it, not 100.
    coins->SetValue(80);
    ASSERT_EQ(Sinks().size(), 1u);
    EXPECT_EQ(Sinks()[0].params[5].second, AnalyticsValue(90LL));
}

TEST_F(ResourceSinkTest, RisesAreSkippedAndKeepTheOldBalance) {
    Arm();
    coins->SetValue(150);
    // Below 150 yet above the remembered 100, so it still passes as a rise; only the fall to 90 is
    // reported, measured from 100.
    coins->SetValue(120);
    EXPECT_TRUE(Sinks().empty());
    coins->SetValue(90);
    ASSERT_EQ(Sinks().size(), 1u);
    EXPECT_EQ(Sinks()[0].params[4].second, AnalyticsValue(90LL));
    EXPECT_EQ(Sinks()[0].params[5].second, AnalyticsValue(100LL));
}

TEST_F(ResourceSinkTest, TheFirstNoticeOfARunIsSkippedAndAnUnchangedBalanceIsReported) {
    platform::AnalyticsClient::Instance().Clear();
    // This first notice is dropped without touching the remembered 100, so the next write of the
    // same 90 is reported with 100 before it. The third finds 90 remembered and is reported too:
    // equal balances are not treated as rises.
    coins->SetValue(90);
    EXPECT_TRUE(Sinks().empty());
    coins->SetValue(90);
    ASSERT_EQ(Sinks().size(), 1u);
    EXPECT_EQ(Sinks()[0].params[5].second, AnalyticsValue(100LL));
    coins->SetValue(90);
    ASSERT_EQ(Sinks().size(), 2u);
    EXPECT_EQ(Sinks()[1].params[5].second, AnalyticsValue(90LL));
}

TEST_F(ResourceSinkTest, WithAStartUpEventTheBalancesAreTakenOnceTheSaveIsRead) {
    sink->Disable();
    auto* late = Assets().Create<ResourceSinkEvents>("LateSink");
    late->coinsOwned = coins;
    late->currentLevel = level;
    late->gameplayState = gameplayState;
    late->uiSystem = ui;
    late->levelManager = manager;
    late->onSystemsInitialized = Assets().Create<framework::SimpleEvent>("OnAllMainSystemsInitialized");
    // Called by hand in place of Enable(). Had the balance been taken here it would be 100, and
    // the later fall from 500 to 480 would pass as a rise and send nothing.
    late->OnLoaded();
    coins->SetValue(500);  // the save's balance, read after the assets loaded
    late->onSystemsInitialized->Invoke();
    coins->SetValue(500);  // arms
    platform::AnalyticsClient::Instance().Clear();
    coins->SetValue(480);
    ASSERT_EQ(Sinks().size(), 1u);
    EXPECT_EQ(Sinks()[0].params[5].second, AnalyticsValue(500LL));
}

}  // namespace
}  // namespace monetization
