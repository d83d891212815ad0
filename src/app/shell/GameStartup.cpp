#include "app/shell/GameStartup.h"

#include "engine/core/Engine.h"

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
    if (state == currentState && currentLevel) currentLevel->SetValue(1);
    else if (state == playingState && playingLevel) playingLevel->SetValue(1);
    state->Record().CurrentLevel = 0;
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
