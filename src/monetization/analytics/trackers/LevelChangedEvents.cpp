/*
 * Reports the start and the end of a level, joining what the start event carries with the counters
 * that the trackers left in the level state. The start handler keeps the seed and the
 * hidden-colours flag, and the end handler reuses them, so level_end describes the level that
 * started last. Both handlers settle the game mode before they build their report. The play button
 * sets the mode to Progress, and the next start or end may turn it into Repeat.
 */
#include "monetization/analytics/trackers/LevelChangedEvents.h"

#include "monetization/analytics/reporters/ReportValues.h"
#include "monetization/analytics/trackers/LevelAnalyticsRecord.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(LevelChangedEvents);

namespace {
using Simple = framework::Listener<>;
using Started = framework::Listener<const gameplay::LevelStartedData&>;
}  // namespace

void LevelChangedEvents::Enable() {
    // Without a level manager nothing is subscribed, not even the play button, and a later Enable
    // can still succeed. A second call while subscribed does nothing.
    if (subscribed_ || !levelManager) return;
    subscribed_ = levelManager;
    levelManager->OnLevelStarted += Started::Bind(this, &LevelChangedEvents::LogLevelStartEvent);
    levelManager->OnLevelEnded += Simple::Bind(this, &LevelChangedEvents::LogLevelEndedEvent);
    // The press event is optional and is remembered apart from the manager, so Disable can detach
    // from each on its own.
    subscribedPress_ = onStartLevelPress;
    if (onStartLevelPress) onStartLevelPress->Subscribe(Simple::Bind(this, &LevelChangedEvents::OnStartLevelPress));
}

void LevelChangedEvents::OnStartLevelPress() {
    if (gameModeController) gameModeController->SetProgressModeOn();
}

void LevelChangedEvents::Disable() {
    if (!subscribed_) return;
    subscribed_->OnLevelStarted -= Started::Bind(this, &LevelChangedEvents::LogLevelStartEvent);
    subscribed_->OnLevelEnded -= Simple::Bind(this, &LevelChangedEvents::LogLevelEndedEvent);
    subscribed_ = nullptr;
    if (subscribedPress_) subscribedPress_->Unsubscribe(Simple::Bind(this, &LevelChangedEvents::OnStartLevelPress));
    subscribedPress_ = nullptr;
}

// With level 9 as the highest unlocked, starting level 4 in Progress switches to Repeat, while
// starting level 9 leaves the mode alone. Modes other than Progress are not touched, and the test
// is for a different level, not just a lower one.
void LevelChangedEvents::RepeatWhenReplaying(int level) {
    if (!gameModeController || !highestUnlockedLevel) return;
    if (gameModeController->CurrentGameMode == gameplay::GameMode::Progress && highestUnlockedLevel->Value() != level)
        gameModeController->CurrentGameMode = gameplay::GameMode::Repeat;
}

// Reads the mode at the time of the call, so RepeatWhenReplaying must already have run. Without a
// controller the report carries an empty mode.
std::string LevelChangedEvents::GameMode() const {
    return gameModeController ? gameModeController->GetAnalyticsGameMode() : std::string();
}

std::string LevelChangedEvents::LanguageName() const {
    return ReportValues::Language(currentLanguage ? currentLanguage->Value() : engine::SystemLanguage::Unknown);
}

void LevelChangedEvents::LogLevelStartEvent(const gameplay::LevelStartedData& started) {
    // Stored before sending because SpecialMode() reads this flag, both for this report and for
    // the level_end that follows.
    IsHiddenColorsLevel = started.IsHiddenColorsLevel;
    currentSeed_ = started.LevelModel.Seed;
    RepeatWhenReplaying(started.CurrentLevel);
    ReportValues::Send("level_start", {{"level", ReportValues::Int(started.CurrentLevel)},
                                       {"seed", ReportValues::Int(currentSeed_)},
                                       {"game_mode", GameMode()},
                                       {"special_mode", SpecialMode()},
                                       {"game_lang", LanguageName()}});
}

void LevelChangedEvents::LogLevelEndedEvent() {
    // The end event brings no data, so the level number comes from the playingLevel variable, or
    // is 0 when that is not set.
    const int level = playingLevel ? playingLevel->Value() : 0;
    RepeatWhenReplaying(level);
    // Stands in when no level state is in use, so the event still goes out with default counters.
    // It is declared outside the if because game and actions refer into it until the report is
    // built.
    gameplay::LevelAnalyticsData none;
    // Of creates a missing record inside the level state, so this read can change the state,
    // though it does not mark it dirty.
    const auto* record = LevelAnalyticsRecord::Of(levelManager);
    if (!record) record = &none;
    const auto& game = record->GameTrackingData;
    const auto& actions = record->GameplayActionsTrackingData;
    ReportValues::Send("level_end", {{"level", ReportValues::Int(level)},
                                     {"seed", ReportValues::Int(currentSeed_)},
                                     {"game_mode", GameMode()},
                                     {"special_mode", SpecialMode()},
                                     {"moves", ReportValues::Int(game.MovesDone)},
                                     {"time", ReportValues::Int(game.TimeElapsed)},
                                     {"undos_used", ReportValues::Int(actions.UndosUsed)},
                                     {"restarts_used", ReportValues::Int(actions.RestartsUsed)},
                                     {"tube_adds_used", ReportValues::Int(actions.TubesAddsUsed)},
                                     {"hints_used", ReportValues::Int(actions.HintsUsed)},
                                     {"inversions_used", ReportValues::Int(actions.InversionsUsed)},
                                     {"game_lang", LanguageName()}});
}

void LevelChangedEvents::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_highestUnlockedLevel", highestUnlockedLevel);
    v.Field("_playingLevel", playingLevel);
    v.Field("_levelManager", levelManager);
    v.Field("_gameModeController", gameModeController);
    v.Field("_currentLanguage", currentLanguage);
    v.Field("_onStartLevelPress", onStartLevelPress);
}

}  // namespace monetization
