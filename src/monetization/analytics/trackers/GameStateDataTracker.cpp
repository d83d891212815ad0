/*
 * Keeps a running count of pours and play seconds in the current level state, driven by level and
 * transfer events. lastMoveTime_ is the shared mark: level starts and resets move it to now, and
 * TrackData adds the distance from it to the pour, then moves it on. The totals live in the record
 * rather than here, so this asset holds only the mark and its subscriptions. Enable must run
 * before any event is counted.
 */
#include "monetization/analytics/trackers/GameStateDataTracker.h"

#include "monetization/analytics/trackers/LevelAnalyticsRecord.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(GameStateDataTracker);

namespace {
using Simple = framework::Listener<>;
using Started = framework::Listener<const gameplay::LevelStartedData&>;
}  // namespace

void GameStateDataTracker::Enable() {
    if (enabled_) return;
    enabled_ = true;
    lastMoveTime_ = LevelAnalyticsRecord::Now();
    // Disable works from these copies, so it detaches from the objects subscribed here even when
    // the public fields have been pointed elsewhere.
    subscribedManager_ = levelManager;
    subscribedTransfer_ = onTransferCompleted;
    if (levelManager) {
        levelManager->OnStartLevelFromBeginning += Simple::Bind(this, &GameStateDataTracker::ResetData);
        levelManager->OnGameRestart += Simple::Bind(this, &GameStateDataTracker::ResetData);
        levelManager->OnLevelStarted += Started::Bind(this, &GameStateDataTracker::SetLastMoveTime);
    }
    if (onTransferCompleted) onTransferCompleted->Subscribe(Simple::Bind(this, &GameStateDataTracker::TrackData));
}

void GameStateDataTracker::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    if (auto* m = subscribedManager_) {
        m->OnStartLevelFromBeginning -= Simple::Bind(this, &GameStateDataTracker::ResetData);
        m->OnGameRestart -= Simple::Bind(this, &GameStateDataTracker::ResetData);
        m->OnLevelStarted -= Started::Bind(this, &GameStateDataTracker::SetLastMoveTime);
    }
    if (auto* e = subscribedTransfer_) e->Unsubscribe(Simple::Bind(this, &GameStateDataTracker::TrackData));
    subscribedManager_ = nullptr;
    subscribedTransfer_ = nullptr;
}

void GameStateDataTracker::ResetData() {
    // The mark moves even when there is no record to clear, so the next pour is not measured from
    // an older level.
    lastMoveTime_ = LevelAnalyticsRecord::Now();
    auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) return;
    record->GameTrackingData = {};
    LevelAnalyticsRecord::MarkDirty(levelManager);
}

void GameStateDataTracker::SetLastMoveTime(const gameplay::LevelStartedData&) {
    // Only the mark moves here. The counters stay, so a resumed level continues its totals without
    // the time spent away.
    lastMoveTime_ = LevelAnalyticsRecord::Now();
}

void GameStateDataTracker::TrackData() {
    const int now = LevelAnalyticsRecord::Now();
    auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) return;
    // With a start at second 100 and pours at 104 and 109, this adds 4 and then 5, giving 9
    // seconds for 2 moves. Reusing the same now as the next mark keeps whole-second rounding from
    // building up between pours.
    record->GameTrackingData.TimeElapsed += now - lastMoveTime_;
    lastMoveTime_ = now;
    record->GameTrackingData.MovesDone += 1;
    LevelAnalyticsRecord::MarkDirty(levelManager);
}

void GameStateDataTracker::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onTransferCompleted", onTransferCompleted);
    v.Field("_levelManager", levelManager);
}

}  // namespace monetization
