#pragma once
// The online board's level-end exchange. On each won level (with the
// simulated board off): nothing to show yet (ResponseProcessed and
// CanPlayLeaderboard false); a replay of an older level ends at once; else
// the level-end animator is told, the board is brought up to date (a forced
// read of the player's last known place, or a refresh of the screen before
// any place is known), and the points routine waits for the screen to reach
// Players or Error, at most kStateTimeout seconds of real time (then it
// counts as Error: the win screen waits on this exchange, so it must end).
// At Players it reads the player's entry, sends the level's points and reads
// the entry again; any answer but 200 ends it with "Failed to get data." in
// the crash log. Those requests are not made yet: the first read is answered
// with a fixed failure. ResponseProcessed is set at every end;
// CanPlayLeaderboard only after a complete exchange.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/solver/SolverHelper.h"
#include "leaderboards/online/LeaderboardResponse.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace gameplay {
class LevelManager;
}
namespace services {
class AuthSystem;
}

namespace leaderboards {

class LeaderboardData;
class LeaderboardSystem;

class LeaderboardController : public engine::Asset {
    VIALMIX_TYPE(LeaderboardController, engine::Asset)
public:
    static constexpr int POINTS = 3;
    static constexpr double kStateTimeout = 3.0;
    static constexpr const char* FAILED_TO_GET_DATA = "Failed to get data.";

    LeaderboardController() : FAILED_TO_GET_DATA_EXCEPTION(FAILED_TO_GET_DATA) {}
    explicit LeaderboardController(std::string name)
        : engine::Asset(std::move(name)), FAILED_TO_GET_DATA_EXCEPTION(FAILED_TO_GET_DATA) {}
    ~LeaderboardController() override;

    // Data: "_levelManager", "_currentGameState", "_leaderboardSystem",
    // "_authSystem", "_leaderboardData", "_refreshLeaderboardUI",
    // "_onActivateLeaderboardAnimator", "_onLeaderboardAnimationEnd",
    // "_leaderboardState", "_isFakeLeaderboard".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    void BeginSetPointsProcess();
    void ClearData() {}
    static int CountFilledBottles(const gameplay::Grid& grid);

    bool ResponseProcessed() const { return responseProcessed_; }
    bool CanPlayLeaderboard() const { return canPlayLeaderboard_; }
    const std::optional<LeaderboardUserEntry>& OldUserEntry() const { return oldUserEntry_; }
    const std::optional<LeaderboardUserEntry>& NewUserEntry() const { return newUserEntry_; }
    int OldPosition() const { return oldUserEntry_ ? oldUserEntry_->rank : 0; }
    int NewPosition() const { return newUserEntry_ ? newUserEntry_->rank : 0; }

    // Sets the entries as a complete exchange would (the level-end animation's tests).
    void SetEntriesForTest(LeaderboardUserEntry oldEntry, LeaderboardUserEntry newEntry);

    gameplay::LevelManager* levelManager = nullptr;
    gameplay::GameStateVariable* currentGameState = nullptr;
    LeaderboardSystem* leaderboardSystem = nullptr;
    services::AuthSystem* authSystem = nullptr;
    LeaderboardData* leaderboardData = nullptr;
    framework::SimpleEvent* refreshLeaderboardUI = nullptr;
    framework::SimpleEvent* onActivateLeaderboardAnimator = nullptr;
    framework::SimpleEvent* onLeaderboardAnimationEnd = nullptr;
    framework::IntVariable* leaderboardState = nullptr;
    framework::BoolVariable_Configurable* isFakeLeaderboard = nullptr;
    const std::runtime_error FAILED_TO_GET_DATA_EXCEPTION;

private:
    using EntryAnswer = LeaderboardResponse<std::optional<LeaderboardUserEntry>>;
    engine::Routine PointsRoutine(std::shared_ptr<bool> updated, std::shared_ptr<bool> timedOut);
    void RunExchange();
    void OnOldEntry(const EntryAnswer& answer);
    void OnPointsSent(const LeaderboardResponse<bool>& answer);
    void OnNewEntry(const EntryAnswer& answer);

    bool enabled_ = false;
    gameplay::LevelManager* subscribedManager_ = nullptr;
    framework::SimpleEvent* subscribedEnd_ = nullptr;
    bool responseProcessed_ = true;
    bool canPlayLeaderboard_ = false;
    std::optional<LeaderboardUserEntry> oldUserEntry_;
    std::optional<LeaderboardUserEntry> newUserEntry_;
    engine::RoutineHandle routine_;
};

}  // namespace leaderboards
