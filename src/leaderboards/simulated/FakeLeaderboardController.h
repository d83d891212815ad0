#pragma once
// Moves the player on the simulated leaderboard after each newly won level:
// the opponents first gain 0 to 19 points each while the player is put back
// where it was, then the player jumps up by a number of places drawn from the
// band of the remote jump table that holds its position, and
// "leaderboard_progress" goes straight to the analytics client. OldEntry and
// NewEntry are copies of the player's entry before and after the move, for the
// win screen and the level-end animation.
//
// Jump bands: the last band is always prepared and drawn first as the
// default; then the bands from the one before the last up to the first are
// scanned and the first that holds the position replaces it, so of several
// matching bands the latest in the table (the last excepted) wins. Wrong
// ranges are corrected in the table itself (logged once per wrong value, to
// the crash log only): without negatives allowed, r0 < 0 becomes 0, r1 <= 0
// becomes 1; always r1 < r0 becomes r0. With negatives allowed, each negative
// bound is lowered by 1 on a copy, so [-3, -1] drops the player 3 or 4 places.
//
// Gains are added in 64 bits and clamped to 0 ... INT_MAX, and never move the
// player (see SetCurrentUserRank). The jump itself takes the score of the
// entry at the target, so among tied entries the player lands on the first
// and may end above the reported "end_position". A table with no usable band
// moves nobody. Main thread only.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/simulated/FakeLeaderboardPositionsData_Configurable.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace gameplay {
class LevelManager;
}

namespace leaderboards {

class FakeLeaderboardCaching;
class FakeLeaderboardTimer;

class FakeLeaderboardController : public engine::Asset {
    VIALMIX_TYPE(FakeLeaderboardController, engine::Asset)
public:
    static constexpr int MAX_GIVE_POINTS = 20;
    static constexpr int MAX_TAKE_POINTS = 0;
    static constexpr const char* INVALID_POSITION_ERROR_MESSAGE =
        "Invalid leaderboard position received in json file. Auto converting it to a valid one.";
    static constexpr const char* kProgressEvent = "leaderboard_progress";

    FakeLeaderboardController() = default;
    ~FakeLeaderboardController() override;

    // Data: "_onUpdatePlayersScores", "_onActivateLeaderboardAnimator",
    // "_onLeaderboardReset", "_leaderboardCaching", "_levelManager",
    // "_positionsData", "_leaderboardTimer", "_tutorialLevels",
    // "_isFakeLeaderboard", "_showLevelEndLeaderboard", "_eventId",
    // "_currentLevel", "_playingLevel", "_allowReceivingNegativeValuesFromJsonRank".
    void Fields(engine::FieldVisitor& v) override;
    // Follows the level end, the score-update event and the store's reset.
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    // The level-end update; nothing unless the simulated board and its
    // level-end showing are on and the level won is the newest one and not a
    // tutorial level.
    void PrepareLeaderboard();
    void UpdateUsersScores();
    // The jump by the table, with the analytics event.
    void UpdateCurrentPlayer();
    // A jump of `positionChange` places up (down when negative), without analytics.
    void UpdateCurrentPlayer(int positionChange);
    // The prepared range of the first band holding `position`; none when no band does.
    std::optional<std::array<int, 2>> GetRangeAtPosition(int position);
    // The first band holding `position` as it stands in the table, or null.
    PositionsData* GetBandAtPosition(int position);
    // Puts the player at exactly `position`, capped to 0 ... the last real
    // place: it takes the score of the opponent that ends just below it. When
    // that opponent ties the one just above, the tied opponents above gain a
    // point, so the player neither lands higher (it wins ties) nor lower.
    void SetCurrentUserRank(int position);
    void SetCurrentUserScore(int score);
    void SetOldEntry();
    void ResetCopy();

    const FakeUserData& OldEntry() const { return data_.oldEntry; }
    const FakeUserData& NewEntry() const { return data_.newEntry; }
    void SetOldEntry(const FakeUserData& entry) { data_.oldEntry = entry; }
    int OldPosition() const { return data_.oldEntry.rank; }
    int NewPosition() const { return data_.newEntry.rank; }

    framework::SimpleEvent* onUpdatePlayersScores = nullptr;
    framework::SimpleEvent* onActivateLeaderboardAnimator = nullptr;
    framework::SimpleEvent* onLeaderboardReset = nullptr;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    FakeLeaderboardPositionsData_Configurable* positionsData = nullptr;
    FakeLeaderboardTimer* leaderboardTimer = nullptr;
    std::vector<int> tutorialLevels;
    framework::BoolVariable_Configurable* isFakeLeaderboard = nullptr;
    framework::BoolVariable_Configurable* showLevelEndLeaderboard = nullptr;
    framework::IntVariable* eventId = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    bool allowReceivingNegativeValuesFromJsonRank = false;

private:
    // Corrects the band's range in place and gives the range to draw from.
    std::array<int, 2> PreparePositions(PositionsData& band);
    static int Draw(const std::array<int, 2>& range);
    // clamp(p - jump, 0, last real position), in 64 bits.
    int Target(int position, long long jump) const;
    // The player takes the score of the entry at `target` and is re-ranked.
    void MoveTo(int target);
    void SendProgress(int start, int end) const;
    bool Ready() const;

    struct Data {
        FakeUserData oldEntry;
        FakeUserData newEntry;
        bool enabled = false;
        gameplay::LevelManager* levelManager = nullptr;
        framework::SimpleEvent* onUpdatePlayersScores = nullptr;
        framework::SimpleEvent* onLeaderboardReset = nullptr;
    } data_;
};

}  // namespace leaderboards
