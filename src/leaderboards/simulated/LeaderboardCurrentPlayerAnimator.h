#pragma once
// The pinned player row at the online level end: when the player's entry
// moves, its rank medal or number and its score fade to the new values.

#include "engine/gui/Text.h"
#include "framework/events/PositionChangedEvent.h"

namespace leaderboards {

class LeaderboardCurrentPlayerRow;

class LeaderboardCurrentPlayerAnimator : public engine::Component {
    VIALMIX_TYPE(LeaderboardCurrentPlayerAnimator, engine::Component)
public:
    static constexpr float FADE_DURATION = 0.2f;

    engine::Handle<LeaderboardCurrentPlayerRow> currentPlayerRow;
    engine::Handle<engine::Text> scoreText;
    framework::PositionChangedEvent* onPositionChanged = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePlayerData(const LeaderboardUserEntry& entry);
    void UpdateFromFade(engine::Text* text, std::string value);
    void UpdateFlagHolder(int position, float duration);
};

}  // namespace leaderboards
