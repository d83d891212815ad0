#pragma once
// The leaderboard view: one view with two contents, the simulated board and
// the online one, chosen when it opens. It serves the menu (its screen
// state) and the level end (its popup state): while enabled it follows
// "is the level-end board" and puts the matching state first, so the view
// opens under either. Opened under the screen state the simulated board
// re-ranks and retakes its snapshot first; under the popup state it shows
// the snapshot taken before the level end's jump. With the simulated board
// switched off the online content builds, and until there is one the
// simulated content stays Uninitialized.

#include "framework/variables/BoolVariable.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/views/UIBehaviour.h"

namespace leaderboards {

class FakeUiLeaderboard;

// The online content of the view.
class IOnlineLeaderboardContent {
public:
    virtual ~IOnlineLeaderboardContent() = default;
    virtual void Initialize() = 0;
};

class UI_LeaderboardBehaviourEnhanced : public ui::UIBehaviour {
    VIALMIX_TYPE(UI_LeaderboardBehaviourEnhanced, ui::UIBehaviour)
public:
    IOnlineLeaderboardContent* uiLeaderboard = nullptr;
    engine::Handle<FakeUiLeaderboard> fakeLeaderboardController;
    ui::UIStateBase* leaderboardPopupState = nullptr;
    ui::UIStateBase* leaderboardNormalState = nullptr;
    framework::BoolVariable* isEndScreenLeaderboard = nullptr;
    framework::BoolVariable_Configurable* isFakeLeaderboard = nullptr;

    void OnOpened() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowEndScreen();
};

}  // namespace leaderboards
