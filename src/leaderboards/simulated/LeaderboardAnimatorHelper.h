#pragma once
// The online board's level-end row work: the floating copy row (placed over
// the player's old row, lifted, carried to the landing row, settled), and
// making room by moving row contents one row at a time from the bottom up,
// each with a fade out and in, FADE_DELAY apart; the row objects keep their
// places. A drop shifts nothing: only the landing row is refilled from the
// copy. Ranks are read from what the rows display (the active rank icon's
// text, place = rank + 1).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "framework/events/PositionChangedEvent.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace engine {
class Text;
}

namespace leaderboards {

class LeaderboardRow;

class LeaderboardAnimatorHelper : public engine::Component {
    VIALMIX_TYPE(LeaderboardAnimatorHelper, engine::Component)
public:
    static constexpr float FADE_DELAY = 0.05f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float EXPANDED_SCALE = 1.1f;
    static constexpr float NORMAL_SCALE = 1.f;
    static constexpr float EXPANSION_DURATION = 0.5f;
    static constexpr float EXTENDED_ANIMATION_DURATION = 1.5f;

    engine::Handle<engine::RectTransform> content;
    engine::Handle<LeaderboardRow> copy;
    framework::PositionChangedEvent* onPositionChanged = nullptr;

    void InitializeCopyTemplate(const LeaderboardUserEntry& entry);
    void DoExtractionAnimation(std::function<void()> callback);
    void DoRetractionAnimation(const LeaderboardUserEntry& oldEntry, const LeaderboardUserEntry& newEntry,
                               std::function<void()> callback);
    void ToggleRowFaders(float alpha);
    void SetDefaultRankIcons();

    // The rows as the last reorder found them, bottom first.
    const std::vector<engine::Handle<LeaderboardRow>>& Rows() const { return rows_; }
    // The text of the row's active rank icon; throws "Text not found." without one.
    static engine::Text* GetActiveRankingText(const LeaderboardRow& row);
    static int DisplayedRank(const LeaderboardRow& row);
    LeaderboardRow* FindRow(const LeaderboardUserEntry& entry);

private:
    void ScaleTemplate(float scale, std::function<void()> callback);
    void StartHolderAnimation(const LeaderboardUserEntry& newEntry, std::function<void()> callback);
    void RetractHolder(LeaderboardUserEntry oldEntry, LeaderboardUserEntry newEntry, std::function<void()> callback);
    engine::Routine ReOrderLeaderboardUsers(LeaderboardUserEntry oldEntry, LeaderboardUserEntry newEntry);
    engine::Routine SetNewValues(std::function<void()> callback);
    void FindRows();
    LeaderboardRow* FindPreviousRow(const LeaderboardRow& row);
    static void ToggleRowFader(LeaderboardRow& row, float alpha);
    static void ToggleRankIcons(LeaderboardRow& row, int rank);
    static void FadeRankIcons(LeaderboardRow& row, float alpha, float duration);
    static void UpdateFlagHolder(LeaderboardRow& row, int position, float duration);

    std::vector<engine::Handle<LeaderboardRow>> rows_;
    engine::Handle<LeaderboardRow> newRow_;
    bool reordering_ = false;
    int pendingShifts_ = 0;
};

}  // namespace leaderboards
