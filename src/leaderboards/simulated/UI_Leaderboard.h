#pragma once
// The online content of the leaderboard view (used when the simulated board
// is switched off): the selected board's rows in a recycled list and the
// player's own panel, from the online data access.
//
// Initialize (fire-and-forget; a new one replaces a running one): while the
// leaderboard service is not initialised it looks again every second
// (Uninitialized); then Loading; the players count, the list's rows and the
// player's panel are awaited in turn, and the first missing one gives Error;
// all of them give Players. An exception inside ends the build as it stands.
// It is started when the view opens online, by the refresh event while
// enabled, and by a change of the selected period or region while active.
// Each state shows its own parts (a canvas group per part) and runs its
// scene actions; the state is mirrored into `leaderboardState`.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/online/LeaderboardUserEntry.h"
#include "leaderboards/simulated/UI_LeaderboardBehaviourEnhanced.h"
#include "ui/views/UIBehaviour_Component.h"

namespace leaderboards {

class LeaderboardData;
class LeaderboardSystem;
class UI_LeaderboardCurrentPlayer;
class UI_LeaderboardPlayersScroll;

class UI_Leaderboard : public ui::UIBehaviour_Component, public IOnlineLeaderboardContent {
    VIALMIX_TYPE(UI_Leaderboard, ui::UIBehaviour_Component)
public:
    enum class LeaderboardState { Players = 0, Loading = 1, Error = 2, Uninitialized = 3 };
    struct StatePart {
        LeaderboardState state;
        engine::Handle<engine::CanvasGroup> canvas;
    };
    struct StateEvent {
        LeaderboardState state;
        std::function<void()> action;
    };
    using EntryResult = std::function<void(const std::optional<LeaderboardUserEntry>&)>;

    LeaderboardSystem* leaderboardSystem = nullptr;
    framework::IntVariable* leaderboardSelectedTime = nullptr;
    framework::IntVariable* leaderboardSelectedRegion = nullptr;
    LeaderboardData* leaderboardData = nullptr;
    framework::SimpleEvent* refreshLeaderboardUI = nullptr;
    framework::IntVariable* leaderboardState = nullptr;
    std::vector<StatePart> states;
    engine::Handle<UI_LeaderboardPlayersScroll> leaderboardPlayersScroll;
    engine::Handle<UI_LeaderboardCurrentPlayer> leaderboardCurrentPlayer;
    std::vector<StateEvent> events;

    void Initialize() override;
    void SetState(LeaderboardState state);
    LeaderboardState State() const { return state_; }
    void GetDataIndex(int index, EntryResult done);
    void GetCurrentPlayerEntry(EntryResult done);

    void Activated() override;
    void Deactivated() override;

protected:
    void Awake() override { SetState(LeaderboardState::Uninitialized); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Build();
    void FollowSelection(bool follow);

    LeaderboardState state_ = LeaderboardState::Uninitialized;
    engine::RoutineHandle build_;
};

}  // namespace leaderboards
