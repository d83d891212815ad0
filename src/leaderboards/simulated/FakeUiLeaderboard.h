#pragma once
// The simulated content of the leaderboard screen: the store's snapshot in a
// recycled list of rows, the pinned player row and the top-player displays,
// going through Uninitialized (when it wakes), Loading (at each Initialize),
// then Players or Error. Each state shows its own parts (a canvas group per
// part: seen and pressable only in its state) and runs its scene actions.
//
// Initialize: Loading; with shouldRefresh the store re-ranks and retakes its
// snapshot; a store not ready gives Error; otherwise (once the list has made
// its rows) the list, the pinned row and every top-player display are shown,
// and any of them failing gives Error; at the end the list content is
// scrolled on by a quarter row and the state is Players. A failure inside the build is
// logged and gives Error, never a screen stuck in Loading.

#include <functional>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/ScrollRect.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeLeaderboardCaching;
class FakeLeaderboardController;
class FakeLeaderboardCurrentPlayerRow;
class FakeLeaderboardScroll;
class FakeUserDisplayer;

class FakeUiLeaderboard : public engine::Component {
    VIALMIX_TYPE(FakeUiLeaderboard, engine::Component)
public:
    enum class LeaderboardState { Players = 0, Loading = 1, Error = 2, Uninitialized = 3 };
    struct StatePart {
        LeaderboardState state;
        engine::Handle<engine::CanvasGroup> group;
    };
    struct StateEvent {
        LeaderboardState state;
        std::function<void()> action;
    };

    // Scene data.
    framework::SimpleEvent* refreshLeaderboardUI = nullptr;
    framework::IntVariable* leaderboardState = nullptr;
    std::vector<StatePart> states;
    engine::Handle<FakeLeaderboardCurrentPlayerRow> leaderboardCurrentPlayer;
    std::vector<engine::Handle<FakeUserDisplayer>> userDisplayer;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    FakeLeaderboardController* leaderboardController = nullptr;
    engine::Handle<FakeLeaderboardScroll> leaderboardScroll;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::RectTransform> fakeLeaderboardRow;
    std::vector<StateEvent> events;
    bool shouldRefresh = false;

    void Initialize();
    void SetState(LeaderboardState state);
    LeaderboardState State() const { return data_.state; }
    // The snapshot entry of 0-based rank `index`, or null.
    const FakeUserData* GetData(int index) const;
    // The snapshot entry at the player's live position, or null.
    const FakeUserData* GetCurrentPlayer() const;
    void EnableScrollRect();
    void DisableScrollRect();

protected:
    void Awake() override { SetState(LeaderboardState::Uninitialized); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Build();
    // The build's steps after the list has its rows; false: Error.
    bool ShowEntries();

    struct Data {
        LeaderboardState state = LeaderboardState::Uninitialized;
        engine::RoutineHandle build;
    } data_;
};

}  // namespace leaderboards
