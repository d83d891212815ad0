#pragma once
// The row-level half of the simulated board's level-end showing, on the
// list's recycled rows: fades and highlights, a floating copy of the
// player's row lifted over it, and the settling: the copy travels to its new
// place when the player climbs into (or drops from) the top rows, the rows
// from the landing place down slide one row lower while the bottom row is
// recycled into the landing place with the player and the highlight, then
// the rows are re-indexed in top-to-bottom order and refilled from the store
// (which holds the order after the jump). No row is made or destroyed.
//
// Rows are compared by the rank they display (1-based, the text of their
// first active rank icon). A settling where no row displays the landing rank,
// or a row whose rank cannot be read ("Text not found."), completes at once
// (copy hidden, callback, snapshot, leaders updated) and is logged, so the
// level-end buttons still become usable.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene2d/ParticleSystem.h"
#include "framework/events/FakePositionChangedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "leaderboards/simulated/BounceTween.h"
#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeLeaderboardCaching;
class FakeLeaderboardCurrentPlayerAnimator;
class FakeLeaderboardRow;
class FakeLeaderboardScroll;
class ParticlesEffect;

class FakeLeaderboardAnimatorHelper : public engine::Component {
    VIALMIX_TYPE(FakeLeaderboardAnimatorHelper, engine::Component)
public:
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr float EXPANDED_SCALE = 1.1f;
    static constexpr float NORMAL_SCALE = 1.f;
    static constexpr float EXPANSION_DURATION = 0.25f;
    static constexpr float EXTENDED_ANIMATION_DURATION = 0.75f;
    static constexpr float kSlideDuration = 0.2f;
    static constexpr const char* kTextNotFound = "Text not found.";

    using Callback = std::function<void()>;

    // Scene data.
    engine::Handle<engine::Image> copyBackground;
    engine::Handle<engine::RectTransform> playerList;
    engine::Handle<engine::RectTransform> currentPlayerRow;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<FakeLeaderboardRow> copy;
    framework::FakePositionChangedEvent* onPositionChanged = nullptr;
    engine::Handle<FakeLeaderboardCurrentPlayerAnimator> fakeLeaderboardCurrentPlayerAnimator;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    engine::Handle<ParticlesEffect> particlesEffect;
    engine::Handle<FakeLeaderboardScroll> leaderboardScroll;
    engine::Handle<engine::ParticleSystem> punchEffect;
    framework::SimpleEvent* onScaleItems = nullptr;
    framework::SimpleEvent* onUnscaleItems = nullptr;
    framework::SimpleEvent* onLeadersUpdate = nullptr;

    void InitializeCopyTemplate(const FakeUserData& entry);
    void DoExtractionAnimation(Callback callback);
    void DoRetractionAnimation(const FakeUserData& oldEntry, const FakeUserData& newEntry, Callback callback);
    void ToggleHighlight(bool isActive);
    void ToggleRowFaders(float alpha);
    void SetDefaultRankIcons();
    bool ContainsUserPosition(const FakeUserData& entry);
    engine::Vec2 FindUserEntryPosition(const FakeUserData& entry);

    // The rows in their current order (found on first use).
    const std::vector<FakeLeaderboardRow*>& Rows();
    FakeLeaderboardRow* NewRow() const { return data_.newRow.Get(); }
    // The 1-based rank a row displays; throws "Text not found." when no icon
    // is active or its text is not a number.
    static int DisplayedRank(const FakeLeaderboardRow& row);
    static engine::Text* GetActiveRankingText(const FakeLeaderboardRow& row);
    static int CompareString(const std::string& a, const std::string& b);

protected:
    void Awake() override;

private:
    void ScaleTemplate(float scale, Callback callback, ScaleEase ease);
    engine::Routine StartHolderAnimation(FakeUserData newEntry, bool isReversed, Callback callback);
    void RetractHolder(const FakeUserData& oldEntry, const FakeUserData& newEntry, Callback callback);
    void ReorderElements(const FakeUserData& newEntry);
    std::vector<FakeLeaderboardRow*> GetLowerYRows(FakeLeaderboardRow* current, FakeLeaderboardRow*& lowest);
    void ReorderIndexes();
    void UpdateUsersPositions(const std::vector<FakeLeaderboardRow*>& rows);
    void EnableNextRank(FakeLeaderboardRow& row);
    engine::Routine SetNewValue(Callback callback);
    FakeLeaderboardRow* FindRow(const FakeUserData& entry);
    void HighlightRow(FakeLeaderboardRow& row, bool on);
    // Ends a settling that cannot run, as a finished one ends.
    void CompleteAtOnce(const std::string& why, Callback callback);
    void FinishSettling(const Callback& callback);
    void Run(engine::Routine routine);

    struct Data {
        std::vector<engine::Handle<FakeLeaderboardRow>> rows;
        std::vector<FakeLeaderboardRow*> rowPointers;
        bool rowsFound = false;
        engine::Handle<FakeLeaderboardRow> newRow;
        engine::Handle<engine::RectTransform> newRowRect;
        engine::Handle<engine::RectTransform> copyRectTransform;
        // The entry the position event carries (listeners hold its address).
        FakeUserData raised;
    } data_;
};

}  // namespace leaderboards
