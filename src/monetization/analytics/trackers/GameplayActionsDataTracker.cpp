/*
 * Maps each gameplay event to one counter in the current level state's record. Enable takes a
 * snapshot of the event sources and Subscribe attaches to them; Disable runs the same Subscribe
 * the other way and then drops the snapshot. The Track methods all go through Add, while the two
 * reset methods overwrite the counters, fully for a new level and partly for a restart. Changes
 * are marked dirty so that they go out with the level state's next save.
 */
#include "monetization/analytics/trackers/GameplayActionsDataTracker.h"

#include "monetization/analytics/trackers/LevelAnalyticsRecord.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(GameplayActionsDataTracker);

namespace {
using Simple = framework::Listener<>;
using Self = GameplayActionsDataTracker;

// Attaches or detaches one optional event. A null event is skipped, so an entry that leaves some
// events out still counts the others.
void Toggle(framework::SimpleEvent* e, bool on, const Simple& l) {
    if (!e) return;
    if (on)
        e->Subscribe(l);
    else
        e->Unsubscribe(l);
}
}  // namespace

void GameplayActionsDataTracker::Enable() {
    if (subscribed_.enabled) return;
    // The order of the values must match the member order of Subscribed. Four of them share the
    // type SimpleEvent*, so swapping two would compile and count the wrong action.
    subscribed_ = {true, levelManager, onStartNewLevel, onHintPress, onLastCommandUndo, onBottleInverted,
                   onExtraBottlesUsedModified};
    Subscribe(true);
}

void GameplayActionsDataTracker::Disable() {
    if (!subscribed_.enabled) return;
    // This has to come before the snapshot is cleared, since Subscribe finds the sources to detach
    // from in it.
    Subscribe(false);
    subscribed_ = {};
}

// Attaching and detaching share this one list, so a new event added here is also removed on
// Disable. It reads only the snapshot, never the public fields.
void GameplayActionsDataTracker::Subscribe(bool on) {
    const auto& s = subscribed_;
    if (auto* m = s.levelManager) {
        if (on) {
            // Two listeners answer one restart: this one adds to RestartsUsed and the next clears
            // the other counters. With 3 undos, 2 hints and 1 restart before, the record ends with
            // 2 restarts and no undos or hints.
            m->OnGameRestart += Simple::Bind(this, &Self::TrackLevelRestart);
            m->OnGameRestart += Simple::Bind(this, &Self::ResetSomeDataTracking);
        } else {
            m->OnGameRestart -= Simple::Bind(this, &Self::TrackLevelRestart);
            m->OnGameRestart -= Simple::Bind(this, &Self::ResetSomeDataTracking);
        }
    }
    Toggle(s.onStartNewLevel, on, Simple::Bind(this, &Self::ResetDataTracking));
    Toggle(s.onHintPress, on, Simple::Bind(this, &Self::TrackHints));
    Toggle(s.onLastCommandUndo, on, Simple::Bind(this, &Self::TrackMoveUndo));
    Toggle(s.onBottleInverted, on, Simple::Bind(this, &Self::TrackInversions));
    if (auto* e = s.onExtraBottlesUsedModified) {
        const auto l = framework::Listener<const std::uint8_t&>::Bind(this, &Self::TrackTubeAdd);
        if (on)
            e->Subscribe(l);
        else
            e->Unsubscribe(l);
    }
}

// The member pointer picks the counter to raise. When no level state is in use the action is
// dropped, not kept for later.
void GameplayActionsDataTracker::Add(int gameplay::GameplayActionsTrackingData::*counter) {
    auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) return;
    record->GameplayActionsTrackingData.*counter += 1;
    LevelAnalyticsRecord::MarkDirty(levelManager);
}

void GameplayActionsDataTracker::TrackMoveUndo() { Add(&gameplay::GameplayActionsTrackingData::UndosUsed); }
void GameplayActionsDataTracker::TrackLevelRestart() { Add(&gameplay::GameplayActionsTrackingData::RestartsUsed); }
void GameplayActionsDataTracker::TrackHints() { Add(&gameplay::GameplayActionsTrackingData::HintsUsed); }
void GameplayActionsDataTracker::TrackInversions() { Add(&gameplay::GameplayActionsTrackingData::InversionsUsed); }
void GameplayActionsDataTracker::TrackTubeAdd(const std::uint8_t&) {
    Add(&gameplay::GameplayActionsTrackingData::TubesAddsUsed);
}

void GameplayActionsDataTracker::ResetDataTracking() {
    auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) return;
    record->GameplayActionsTrackingData = {};
    LevelAnalyticsRecord::MarkDirty(levelManager);
}

void GameplayActionsDataTracker::ResetSomeDataTracking() {
    auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) return;
    auto& counters = record->GameplayActionsTrackingData;
    // The new value is built in full before it is assigned, so RestartsUsed is read before the old
    // counters are overwritten. Members not named here return to their defaults.
    counters = {.RestartsUsed = counters.RestartsUsed};
    LevelAnalyticsRecord::MarkDirty(levelManager);
}

void GameplayActionsDataTracker::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onStartNewLevel", onStartNewLevel);
    v.Field("_onHintPress", onHintPress);
    v.Field("_onLastCommandUndo", onLastCommandUndo);
    v.Field("_onBottleInverted", onBottleInverted);
    v.Field("_onExtraBottlesUsedModified", onExtraBottlesUsedModified);
    v.Field("_levelManager", levelManager);
}

}  // namespace monetization
