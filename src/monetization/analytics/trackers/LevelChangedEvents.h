#pragma once
// Sends "level_start" at every level start (fresh, resumed or restarted) and
// "level_end" at the win, with the level's counters from its level state.
// A level below the highest unlocked one while the mode is Progress is a
// replay: the mode becomes Repeat before the event is sent. It also keeps
// whether the level started last hides its colours and its seed.
//
// Data: "_highestUnlockedLevel", "_playingLevel", "_levelManager",
// "_gameModeController", "_currentLanguage", optional "_onStartLevelPress"
// (the play button: the mode goes back to Progress, since nothing else in
// this game leaves Repeat once a replay set it). Loading from data enables.

#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameModeController.h"
#include "gameplay/level/LevelManager.h"
#include "services/localization/LanguageVariable.h"

namespace monetization {

class LevelChangedEvents : public engine::Asset {
    VIALMIX_TYPE(LevelChangedEvents, engine::Asset)
public:
    static constexpr const char* kHiddenColors = "hidden_colors";

    LevelChangedEvents() = default;

    framework::IntVariable* highestUnlockedLevel = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    gameplay::GameModeController* gameModeController = nullptr;
    services::LanguageVariable* currentLanguage = nullptr;
    framework::SimpleEvent* onStartLevelPress = nullptr;

    bool IsHiddenColorsLevel = false;
    // "hidden_colors" for a hidden-colours level, else empty.
    std::string SpecialMode() const { return IsHiddenColorsLevel ? kHiddenColors : ""; }
    int CurrentSeed() const { return currentSeed_; }

    void Enable();
    void Disable();

    void LogLevelStartEvent(const gameplay::LevelStartedData& started);
    void LogLevelEndedEvent();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    void RepeatWhenReplaying(int level);
    std::string GameMode() const;
    std::string LanguageName() const;

    int currentSeed_ = 0;
    void OnStartLevelPress();

    gameplay::LevelManager* subscribed_ = nullptr;
    framework::SimpleEvent* subscribedPress_ = nullptr;
};

}  // namespace monetization
