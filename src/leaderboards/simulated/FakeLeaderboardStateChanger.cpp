/*
 * Follows the pending prize between Enable and Disable and opens screens through the pause
 * handler. ChangeState opens the board on request, while VerifyState reacts to prize changes and
 * adds only the prize screen.
 */
#include "leaderboards/simulated/FakeLeaderboardStateChanger.h"

#include "ui/shell/PauseHandler.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace leaderboards {

namespace {
// Enable and Disable both build their listener here, so the one unsubscribed is bound to the same
// object and method as the one subscribed.
framework::Listener<> VerifyListener(FakeLeaderboardStateChanger* c) {
    return framework::Listener<>::Bind(c, &FakeLeaderboardStateChanger::VerifyState);
}
}  // namespace

// As for every asset: dead listeners are skipped, and the prize variable may be gone already.
FakeLeaderboardStateChanger::~FakeLeaderboardStateChanger() = default;

void FakeLeaderboardStateChanger::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_pauseHandler", pauseHandler);
    v.Field("_rewardsState", rewardsState);
    v.Field("_fakeLeaderboardState", fakeLeaderboardState);
    v.Field("_prizeToAward", prizeToAward);
    v.Field("_uiSystem", uiSystem);
}

void FakeLeaderboardStateChanger::Enable() {
    if (data_.enabled) return;
    data_.enabled = true;
    // Remembered so that Disable unsubscribes from this variable even if the public prizeToAward
    // points elsewhere by then.
    data_.prizeToAward = prizeToAward;
    if (prizeToAward) prizeToAward->Subscribe(VerifyListener(this));
}

void FakeLeaderboardStateChanger::Disable() {
    if (!data_.enabled) return;
    data_.enabled = false;
    if (data_.prizeToAward) data_.prizeToAward->Unsubscribe(VerifyListener(this));
}

void FakeLeaderboardStateChanger::VerifyState() {
    if (!uiSystem || !pauseHandler || !fakeLeaderboardState || !rewardsState) return;
    // A change that leaves no prize also arrives here and is dropped, as is one that comes while
    // another screen is current.
    if (uiSystem->CurrentState() != fakeLeaderboardState || !PrizePending()) return;
    ClearContinuation();
    pauseHandler->Pause(rewardsState);
}

void FakeLeaderboardStateChanger::ChangeState() {
    if (!pauseHandler || !fakeLeaderboardState) return;
    // Without a rewardsState the board still opens alone, even with a prize pending.
    if (!PrizePending() || !rewardsState) {
        pauseHandler->Pause(fakeLeaderboardState);
        return;
    }
    ClearContinuation();
    pauseHandler->Pause(fakeLeaderboardState);
    pauseHandler->Pause(rewardsState);
}

}  // namespace leaderboards
