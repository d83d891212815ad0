#pragma once
// Opens the simulated leaderboard screen and, over it, the prize screen when
// a prize is pending.
//
// - ChangeState(): no prize pending: the board. Prize pending: the prize
//   screen's continuation is cleared (closing it must not resume a win
//   sequence), the board, then the prize screen.
// - VerifyState(), after every change of the pending prize: when the board is
//   the current screen and a prize is pending, the continuation is cleared
//   and the prize screen opens, so an event ending while the player looks at
//   the board shows its prize at once.
// The prize screen and the board bring their states; until they are set,
// nothing opens. Main thread only.

#include <functional>

#include "engine/core/Asset.h"
#include "leaderboards/simulated/PrizeVariable.h"

namespace ui {
class PauseHandler;
class UIStateBase;
class UISystem;
}  // namespace ui

namespace leaderboards {

class FakeLeaderboardStateChanger : public engine::Asset {
    VIALMIX_TYPE(FakeLeaderboardStateChanger, engine::Asset)
public:
    FakeLeaderboardStateChanger() = default;
    ~FakeLeaderboardStateChanger() override;

    // Data: "_pauseHandler", "_rewardsState", "_fakeLeaderboardState",
    // "_prizeToAward", "_uiSystem".
    void Fields(engine::FieldVisitor& v) override;
    // Follows the pending prize's changes.
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    void ChangeState();
    void VerifyState();

    // Clears the prize screen's continuation; the prize screen sets it.
    std::function<void()> clearPrizeContinuation;

    ui::PauseHandler* pauseHandler = nullptr;
    ui::UIStateBase* rewardsState = nullptr;
    ui::UIStateBase* fakeLeaderboardState = nullptr;
    PrizeVariable* prizeToAward = nullptr;
    ui::UISystem* uiSystem = nullptr;

private:
    bool PrizePending() const { return prizeToAward && prizeToAward->HasPrize(); }
    void ClearContinuation() const {
        if (clearPrizeContinuation) clearPrizeContinuation();
    }

    struct Data {
        bool enabled = false;
        PrizeVariable* prizeToAward = nullptr;
    } data_;
};

}  // namespace leaderboards
