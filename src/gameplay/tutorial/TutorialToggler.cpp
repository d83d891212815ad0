#include "gameplay/tutorial/TutorialToggler.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(TutorialToggler);

namespace {
constexpr char kTag = 0;

void SetGroup(engine::CanvasGroup* group, bool isOn, bool touchAlpha) {
    if (!group) return;
    if (touchAlpha) group->alpha = isOn ? 1.f : 0.f;
    group->interactable = isOn;
    group->blocksRaycasts = isOn;
}
}  // namespace

void TutorialToggler::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const LevelStartedData&>::ForTarget(
            this, &kTag, [this](const LevelStartedData& d) { SetTutorialStatus(d); });
}

void TutorialToggler::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -=
            framework::Listener<const LevelStartedData&>::ForTarget(this, &kTag, [](const LevelStartedData&) {});
}

void TutorialToggler::SetTutorialStatus(const LevelStartedData& /*data*/) {
    const GameStateData* state = levelManager && levelManager->CurrentState ? levelManager->CurrentState->Peek() : nullptr;
    const bool on = state && state->CurrentLevel < kFirstLevelWithButtons;
    if (tutorialManager) tutorialManager->SetEnabled(on);
    SetBottomButtonsStatus(!on);
    SetTopButtonsStatus(!on);
    SetShopLogic(!on);
    if (tutorialManager && tutorialManager->IsTutorialLevel() && tutorialStep) tutorialStep->SetValue(0);
}

void TutorialToggler::SetBottomButtonsStatus(bool isOn) {
    for (auto& g : bottomButtons) SetGroup(g.Get(), isOn, true);
}

void TutorialToggler::SetTopButtonsStatus(bool isOn) {
    for (auto& g : topButtons) SetGroup(g.Get(), isOn, true);
    for (auto& g : topBackKeyButtons)
        if (engine::CanvasGroup* group = g.Get()) {
            group->alpha = isOn ? 1.f : 0.f;
            group->blocksRaycasts = isOn;
        }
}

void TutorialToggler::SetShopLogic(bool isOn) { SetGroup(shopButton.Get(), isOn, false); }

}  // namespace gameplay
