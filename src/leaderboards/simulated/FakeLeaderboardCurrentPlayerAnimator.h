#pragma once
// Animates the pinned player row when the player's position changes: the
// rank icon switches at once, the rank text, the score and the flag frame
// fade out, take their new values and fade back in (0.2 s each way).
// Reading a rank from a row with no active icon fails with "Text not found.".

#include <stdexcept>
#include <vector>

#include "engine/gui/Text.h"
#include "framework/events/FakePositionChangedEvent.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeLeaderboardCurrentPlayerRow;

class FakeLeaderboardCurrentPlayerAnimator : public engine::Component {
    VIALMIX_TYPE(FakeLeaderboardCurrentPlayerAnimator, engine::Component)
public:
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr const char* kTextNotFound = "Text not found.";

    engine::Handle<FakeLeaderboardCurrentPlayerRow> currentPlayerRow;
    engine::Handle<engine::Text> scoreText;
    framework::FakePositionChangedEvent* onPositionChanged = nullptr;

    void InstantUpdateData(const FakeUserData& entry);
    void UpdatePlayerData(const FakeUserData& newEntry);

    // Icon i (0 .. count - 2) active exactly when rank1 == i + 1; the last
    // one exactly when none of the others is.
    static void ToggleRankIcons(const std::vector<engine::Handle<engine::SceneObject>>& icons, int rank1);
    // The first text under the first active icon; throws "Text not found.".
    static engine::Text* GetActiveRankingText(const std::vector<engine::Handle<engine::SceneObject>>& icons);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateFromFade(engine::Text* text, int value);
    void UpdateFlagHolder(int position, float duration);

    engine::Handle<engine::Text> currentRankText_;
};

}  // namespace leaderboards
