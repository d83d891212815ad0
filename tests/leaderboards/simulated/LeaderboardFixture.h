/*
 * Resets the engine and the process-wide services, then builds one store, prize controller, timer
 * and jump controller that share their variables and events. SetUp clears the old state, seeds the
 * generator, makes the localisation and last calls Wire, which needs that localisation. Wire
 * leaves the store without a list: a test calls Build with a start position first, and only then
 * reads Player. Time stands still at `now` until a test changes it. TearDown repeats the resets,
 * so assets and recorded settings don't reach the next test.
 */
#pragma once
// The simulated leaderboard on a fresh headless engine: the store with its
// variables, the localisation service (English, "player" written in lower
// case so the capitalising shows), the jump controller, the event timer on a
// fake clock and the prize table, wired as the game's data wires them, with a
// seeded generator and an empty analytics record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../services/localization/LocalizationTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "framework/runtime/Dispatcher.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeController.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "platform/AnalyticsClient.h"
#include "platform/RemoteConfigClient.h"
#include "services/localization/LocalizationExtensions.h"

namespace leaderboards::testing {

// "N01" ... "N<count>", one per line.
inline std::string NumberedNames(int count) {
    std::string out;
    // Numbers below 10 get a zero: 9 gives N09, 10 gives N10 and 100 would give N100. The last
    // name ends in a newline too, and a count of 0 gives an empty string.
    for (int i = 1; i <= count; ++i) out += (i < 10 ? "N0" : "N") + std::to_string(i) + "\n";
    return out;
}

class LeaderboardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come before anything is created, because assets made earlier would be lost
        // with the old engine.
        framework::Dispatcher::ResetForTests();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        // A fixed seed makes the random draws repeat from run to run, so expectations may depend
        // on them.
        engine::Random::InitState(20261229);
        platform::AnalyticsClient::Instance().Clear();
        platform::RemoteConfigClient::Instance().ResetForTest();
        services::LocalizationExtensions::ResetForTests();
        localization = services::testing::MakeLocalization(
            {{framework::Language::English, {{"player", "player"}, {"time_format", "{0}d;{0}h;{0}m;{0}s"}}}});
        Wire();
    }
    void TearDown() override {
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
        services::LocalizationExtensions::ResetForTests();
        platform::RemoteConfigClient::Instance().ResetForTest();
    }

    template <class T>
    static T* Make(const std::string& name, const std::string& key = {}) {
        T* asset = engine::Engine::Current().Assets().Create<T>(name);
        // Types with a SetKey method get the asset's name as key unless one is passed; for other
        // types this line compiles to nothing and `key` is ignored.
        if constexpr (requires { asset->SetKey(key); }) asset->SetKey(key.empty() ? name : key);
        return asset;
    }

    void Wire() {
        store = Make<FakeLeaderboardCaching>("FakeLeaderboardCaching");
        store->localizationSystem = localization.system;
        store->onLeaderboardReset = Make<framework::SimpleEvent>("OnLeaderboardReset");
        store->entries = Make<LeaderboardFakeUsersVariable>("PlayerData_FakeLeaderboard");
        store->playerName = Make<framework::StringVariable>("PlayerName");
        store->cachingInitialized = Make<framework::BoolVariable>("Built");
        store->leaderboardStartPosition = Make<framework::IntVariable_Configurable>("StartPosition");
        // Eighty distinct names and a single country, so a test can tell entries apart by name and
        // knows each one's flag.
        store->SetNamesText(NumberedNames(80));
        store->SetCountriesText("Germany,DE\n");

        prizes = Make<FakeLeaderboardPrizeConfigurable>("Prizes");
        prizeController = Make<FakeLeaderboardPrizeController>("PrizeController");
        prizeController->prizesVariable = prizes;

        timer = Make<FakeLeaderboardTimer>("FakeLeaderboardTimer");
        timer->eventDuration = Make<framework::IntVariable_Configurable>("EventDuration");
        timer->currentEventDuration = Make<framework::IntVariable>("CurrentEventDuration");
        timer->startTime = Make<framework::DateTimeVariable>("StartTime");
        timer->prizesToAward = Make<PrizeVariable>("PrizeToAward");
        timer->eventStarted = Make<framework::BoolVariable>("EventStarted");
        timer->isPlayingWinScreen = Make<framework::BoolVariable>("IsPlayingWinScreen");
        timer->leaderboardRank = Make<framework::IntVariable>("LeaderboardRank");
        timer->eventId = Make<framework::IntVariable>("EventId");
        timer->refreshLeaderboardUI = Make<framework::SimpleEvent>("RefreshLeaderboardUI");
        timer->leaderboardCaching = store;
        timer->leaderboardPrizeController = prizeController;
        timer->eventDuration->SetValue(7);
        // Reads the member at each call, so a test moves the timer's time by assigning to `now`.
        // It captures the fixture, which must outlive the timer's use of it.
        timer->clock = [this] { return now; };

        controller = Make<FakeLeaderboardController>("FakeLeaderboardController");
        controller->onActivateLeaderboardAnimator = Make<framework::SimpleEvent>("OnActivateLeaderboardAnimator");
        // The same event object as the store's, as is `eventId` below with the timer's. Separate
        // objects would cut the link between the two sides.
        controller->onLeaderboardReset = store->onLeaderboardReset;
        controller->leaderboardCaching = store;
        controller->positionsData = Make<FakeLeaderboardPositionsData_Configurable>("Positions");
        controller->leaderboardTimer = timer;
        controller->tutorialLevels = {1, 2};
        controller->isFakeLeaderboard = Make<framework::BoolVariable_Configurable>("IsFake");
        controller->showLevelEndLeaderboard = Make<framework::BoolVariable_Configurable>("ShowLevelEnd");
        controller->eventId = timer->eventId;
        controller->currentLevel = Make<framework::IntVariable>("CurrentLevel");
        controller->playingLevel = Make<framework::IntVariable>("PlayingLevel");
        controller->isFakeLeaderboard->SetValue(true);
        controller->showLevelEndLeaderboard->SetValue(true);
        // Enabled last, when its references and both switches are in place.
        controller->Enable();
    }

    // Builds the first list around position s.
    void Build(int s) {
        // The position must be set before Initialize, which builds the list from it.
        store->leaderboardStartPosition->SetValue(s);
        store->Initialize();
    }
    void SetJumpTable(PositionsTable table) {
        controller->positionsData->SetValue(std::make_shared<PositionsTable>(std::move(table)));
    }
    // Dereferences without a check, so it needs a current user in the store: call it after Build.
    // It returns a reference, so writes change the store's own entry.
    FakeUserData& Player() const { return *store->CurrentUser(); }

    // Returns copies of the events with this name in the order recorded, or an empty vector when
    // there are none.
    static std::vector<platform::AnalyticsEvent> Events(const std::string& name) {
        std::vector<platform::AnalyticsEvent> out;
        for (auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    services::testing::LocalizationSetup localization;
    FakeLeaderboardCaching* store = nullptr;
    FakeLeaderboardController* controller = nullptr;
    FakeLeaderboardTimer* timer = nullptr;
    FakeLeaderboardPrizeConfigurable* prizes = nullptr;
    FakeLeaderboardPrizeController* prizeController = nullptr;
    engine::DateTime now{2026, 12, 1, 10, 0, 0, engine::DateTimeKind::Local};
};

}  // namespace leaderboards::testing
