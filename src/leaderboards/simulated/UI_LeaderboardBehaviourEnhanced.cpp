/*
 * Orders the view's two UI states by a flag and, on opening, starts either the simulated or the
 * online content. FollowEndScreen keeps the matching state at the front of activeStates, and
 * OnOpened reads that front entry to decide whether the simulated board refreshes.
 */
#include "leaderboards/simulated/UI_LeaderboardBehaviourEnhanced.h"

#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "ui/states/UIStateBase.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(UI_LeaderboardBehaviourEnhanced);

namespace {
constexpr char kEndScreenTag = 0;
}  // namespace

void UI_LeaderboardBehaviourEnhanced::OnEnable() {
    ui::UIBehaviour::OnEnable();
    if (!isEndScreenLeaderboard) return;
    isEndScreenLeaderboard->Subscribe(
        framework::Listener<>::ForTarget(this, &kEndScreenTag, [this] { FollowEndScreen(); }));
    // Run once directly, so the order matches the flag's present value without waiting for an
    // event.
    FollowEndScreen();
}

void UI_LeaderboardBehaviourEnhanced::OnDisable() {
    if (isEndScreenLeaderboard) isEndScreenLeaderboard->Unsubscribe(framework::Listener<>::ForTarget(this, &kEndScreenTag, [] {}));
    ui::UIBehaviour::OnDisable();
}

void UI_LeaderboardBehaviourEnhanced::FollowEndScreen() {
    if (!isEndScreenLeaderboard || !leaderboardPopupState || !leaderboardNormalState) return;
    ui::UIStateBase* first = isEndScreenLeaderboard->Value() ? leaderboardPopupState : leaderboardNormalState;
    // When the right state already leads, the list is left untouched, including anything after it.
    if (!activeStates.empty() && activeStates.front() == first) return;
    ui::UIStateBase* second = first == leaderboardPopupState ? leaderboardNormalState : leaderboardPopupState;
    activeStates = {first, second};
}

void UI_LeaderboardBehaviourEnhanced::OnOpened() {
    ui::UIBehaviour::OnOpened();
    FakeUiLeaderboard* board = fakeLeaderboardController.Get();
    // A missing flag counts as the simulated board being on.
    if (isFakeLeaderboard && !isFakeLeaderboard->Value()) {
        if (uiLeaderboard) uiLeaderboard->Initialize();
        else if (board) board->SetState(FakeUiLeaderboard::LeaderboardState::Uninitialized);
        return;
    }
    if (!board) return;
    // Set before Initialize, so the board starts with the choice for this opening. An empty state
    // list means no refresh.
    board->shouldRefresh = !activeStates.empty() && activeStates.front() == leaderboardNormalState;
    board->Initialize();
}

}  // namespace leaderboards
