#pragma once
// The pinned panel of the player's own row on the simulated board. The
// base shows nothing; Initialize reports false when the snapshot holds no
// entry at the player's live position, else true (whatever showing it did).

#include "engine/core/Component.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeUiLeaderboard;

class FakeLeaderboardCurrentPlayer : public engine::Component {
    VIALMIX_TYPE(FakeLeaderboardCurrentPlayer, engine::Component)
public:
    bool Initialize();
    virtual bool UpdateUIElements(const FakeUserData&) { return true; }

protected:
    void Awake() override;
    FakeUiLeaderboard* Board() const { return uiLeaderboard_.Get(); }

private:
    engine::Handle<FakeUiLeaderboard> uiLeaderboard_;
};

}  // namespace leaderboards
