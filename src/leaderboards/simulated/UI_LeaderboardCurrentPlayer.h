#pragma once
// The player's own panel on the online board. Initialize(done): the board's
// entry for the player: none -> done(false); an entry -> UpdateUIElements,
// done(true). The base shows place (rank + 1) and score text.

#include <functional>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace leaderboards {

class UI_Leaderboard;

class UI_LeaderboardCurrentPlayer : public engine::Component {
    VIALMIX_TYPE(UI_LeaderboardCurrentPlayer, engine::Component)
public:
    engine::Handle<engine::Text> rankText;
    engine::Handle<engine::Text> wisdomValueText;

    void Initialize(std::function<void(bool)> done);
    virtual void UpdateUIElements(LeaderboardUserEntry entry);

protected:
    void Awake() override;

private:
    engine::Handle<UI_Leaderboard> uiLeaderboard_;
};

}  // namespace leaderboards
