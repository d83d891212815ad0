// Touch input, bottle clicks and the inversion power-up button.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "framework/runtime/ActionExtensions.h"
#include "gameplay/bottle/BottleClick.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/InputManager.h"
#include "gameplay/bottle/InversionPowerUp.h"
#include "gameplay/level/LevelManager.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(InputManager);
VIALMIX_REGISTER_TYPE(BottleClick);
VIALMIX_REGISTER_TYPE(InversionPowerUp);

void InputManager::Update(const engine::Time&) {
    const auto& events = engine::Engine::Current().GetInput().PointerEvents();
    // Looks for the first press of pointer 0 among this frame's events. Moves, releases and other
    // fingers never reach HandleTouch.
    auto down = std::find_if(events.begin(), events.end(), [](const engine::PointerEvent& e) {
        return e.phase == engine::PointerPhase::Down && e.pointerId == 0;
    });
    if (down != events.end()) HandleTouch(down->x, down->y);
}

void InputManager::HandleTouch(float screenX, float screenY) {
    // The checks run in order and each one drops the touch. The screens come first, so a touch
    // they take is never cast against the board.
    if (touchGate && touchGate->IsTouchTaken(screenX, screenY)) return;
    const bool consentRequired = gdprEnabled && gdprEnabled->Value();
    const bool firstLevel = currentLevel && currentLevel->Value() == 1;
    const bool consentGiven = gdprVerified && gdprVerified->Value();
    // Unset variables count as false here, so without gdprEnabled or currentLevel the touch is let
    // through.
    if (consentRequired && firstLevel && !consentGiven) return;
    if (!raycaster) return;
    // Every collider along the ray is tested, not just the front one, so an avoided collider
    // swallows the touch even when a bottle lies before it.
    for (engine::Collider2D* hit : raycaster->RaycastAll(screenX, screenY, CANVAS_DISTANCE))
        if (std::find(avoidCollisions.begin(), avoidCollisions.end(), hit) != avoidCollisions.end()) return;
    if (engine::Collider2D* first = raycaster->Raycast(screenX, screenY))
        framework::ActionExtensions::Fire(OnColliderHit, first);
}

namespace {
// Only the addresses of these matter. Together with the target they identify a listener, which is
// why OnDisable can unsubscribe with an empty lambda.
int kHitTag, kInvertedTag;
}

void BottleClick::OnEnable() {
    if (inputManager)
        inputManager->OnColliderHit += framework::Listener<engine::Collider2D*>::ForTarget(
            this, &kHitTag, [this](engine::Collider2D* c) { OnClick(c); });
}

void BottleClick::OnDisable() {
    if (inputManager)
        inputManager->OnColliderHit -=
            framework::Listener<engine::Collider2D*>::ForTarget(this, &kHitTag, [](engine::Collider2D*) {});
}

void BottleClick::OnClick(engine::Collider2D* collider) {
    // Every BottleClick hears every hit, so each one reacts only to its own bottle's collider.
    if (!collider || collider != bottleCollider) return;
    if (!isGameOn || !isGameOn->Value()) return;
    if (onBottleClick) onBottleClick->Invoke(bottleController);
}

void InversionPowerUp::OnEnable() {
    if (onBottleInverted)
        onBottleInverted->Subscribe(framework::Listener<>::ForTarget(this, &kInvertedTag, [this] { OnBottleInversionUsed(); }));
}

void InversionPowerUp::OnDisable() {
    if (onBottleInverted) onBottleInverted->Unsubscribe(framework::Listener<>::ForTarget(this, &kInvertedTag, [] {}));
}

void InversionPowerUp::OnButtonClick() {
    const bool owned = inversionsOwned && inversionsOwned->Value() > 0;
    // With 2 owned and the mode off this starts the mode. With none owned but the mode on, the
    // second branch still leaves it, and the shop is asked only when both are false.
    if (owned && !isActive_) ActivateSelection();
    else if (owned || isActive_) DeactivateSelection();
    else if (onBuyCurrency) onBuyCurrency->Invoke(inversionsOwned);
}

void InversionPowerUp::ActivateSelection() {
    if (isActive_) return;
    isActive_ = true;
    if (onInversionStarted) onInversionStarted->Invoke();
    if (dimScreen) dimScreen();
    if (bottleSelector) bottleSelector->ChangeSelectionAlgorithm(inversionSelectionAlgorithm);
}

void InversionPowerUp::DeactivateSelection() {
    // Listeners hear of the stop at once, but isActive_ stays true until the undim calls back.
    // Until then ActivateSelection returns early.
    if (onInversionStopped) onInversionStopped->Invoke();
    // The fade may end after this component is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    engine::Handle<InversionPowerUp> self(this);
    auto finished = [self] {
        if (InversionPowerUp* p = self.Get()) p->isActive_ = false;
    };
    if (undimScreen) undimScreen(finished);
    else finished();
    // Runs without waiting for the fade, so taps go back to normal selection while the screen is
    // still brightening.
    if (bottleSelector) bottleSelector->SetDefaultSelectionAlgorithm();
}

void InversionPowerUp::OnBottleInversionUsed() {
    // The stock falls here, after an inversion has really happened, and not on the button press.
    // Entering and leaving the mode without inverting costs nothing.
    if (inversionsOwned) inversionsOwned->SetValue(inversionsOwned->Value() - 1);
    if (levelManager && levelManager->CurrentState) levelManager->CurrentState->SetDirty();
    DeactivateSelection();
}

}  // namespace gameplay
