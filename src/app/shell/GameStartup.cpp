#include "app/shell/GameStartup.h"

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"

namespace app {

VIALMIX_REGISTER_TYPE(GameStartup);

namespace {
void Set(framework::BoolVariable* variable, bool value) {
    if (variable) variable->SetValue(value);
}
}  // namespace

void GameStartup::Start() {
    engine::FrameLoop& loop = engine::Engine::Current().Loop();
    loop.SetVSync(true);
    loop.SetTargetFrameRate(kTargetFrameRate);
    Set(autoRearrangeBottles, true);
    Set(canShowBanner, true);
    Set(isCustomPosition, false);
    Set(isDisplayingCustomPosition, false);
    SetLevels();
    OpenDefaultMenu();
}

void GameStartup::SetLevels() {
    if (currentLevel && currentLevel->Value() <= 0) ResetLevels(currentState);
    if (playingLevel && playingLevel->Value() <= 0) ResetLevels(playingState);
}

void GameStartup::ResetLevels(gameplay::GameStateVariable* state) {
    if (!state) return;
    framework::IntVariable* counter = state == currentState ? currentLevel : state == playingState ? playingLevel : nullptr;
    if (counter) {
        // A counter that lost its number (unreadable or not a level) takes it
        // back from its slot when that still holds a level in progress; the
        // playing level falls back to the frontier. Only a first start has
        // neither and begins at 1.
        const gameplay::GameStateData* slot = state->Peek();
        const bool slotHoldsLevel =
            slot && slot->CurrentLevel > 0 && slot->BottleColors && !slot->BottleColors->empty();
        const int frontier = currentLevel && currentLevel->Value() > 0 ? currentLevel->Value() : 1;
        const int level = slotHoldsLevel ? slot->CurrentLevel : counter == playingLevel ? frontier : 1;
        if (counter->Serialized() || slotHoldsLevel) {
            const std::string stored = counter->Serialized() ? "\"" + *counter->Serialized() + "\"" : "missing";
            framework::Log::Warning("Stored " + counter->Key() + " (" + stored + ") is not a level number; level " +
                                        std::to_string(level) + " is played",
                                    {}, 1);
        }
        counter->SetValue(level);
        if (slotHoldsLevel) return;  // the slot keeps its level and board
    }
    state->Record().HoldNoLevel();
    state->SetIsDirty(true);  // no notification: nobody follows the slot before a level starts
}

void GameStartup::OpenDefaultMenu() {
    if (ui::SecventialFader* fader = secventialFader.Get()) {
        engine::Sequence out = fader->CreateAnimationOut(false);
        out.Play();
    }
    if (currencyManager) {
        if (storageSystem && !storageSystem->loaded()) currencyManager->SetDefaultValues();
        currencyManager->SetRemainingValues();
    }
    if (openInGameplay && openInGameplay->Value()) {
        if (engine::Button* play = playButton.Get()) play->onClick.Invoke();
        if (uiSystem) uiSystem->InsertState(mainMenuState);
    } else if (mainMenuState) {
        mainMenuState->Activate();
    }
    if (onGameStarted) onGameStarted->Invoke();
}

}  // namespace app
