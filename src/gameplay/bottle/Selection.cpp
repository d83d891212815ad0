// The selection algorithms, the selector and the lift effects.

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Engine.h"
#include "engine/animation/TweenManager.h"
#include "framework/runtime/ActionExtensions.h"
#include "gameplay/bottle/BottleBubblesHandler.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleSelector.h"
#include "gameplay/bottle/DraggingBottleSelector.h"
#include "gameplay/bottle/InversionBottleSelection.h"
#include "gameplay/bottle/Lifter.h"
#include "gameplay/bottle/NormalBottleSelector.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(BottleControllerVariable);
VIALMIX_REGISTER_TYPE(BottleSelector);
VIALMIX_REGISTER_TYPE(NormalBottleSelector);
VIALMIX_REGISTER_TYPE(InversionBottleSelection);
VIALMIX_REGISTER_TYPE(DraggingBottleSelector);
VIALMIX_REGISTER_TYPE(Lifter);
VIALMIX_REGISTER_TYPE(Highlighter);

// --- BottleControllerVariable ------------------------------------------------

BottleController* BottleControllerVariable::Value() const { return static_cast<BottleController*>(alive_.Get()); }

void BottleControllerVariable::SetValue(BottleController* value) {
    // The handle is set before the base value because Value() reads the handle. Code that runs
    // during Base::SetValue already gets the new bottle.
    alive_ = engine::Handle<engine::Object>(value);
    Base::SetValue(value);
}

// --- SelectionAlgorithm ------------------------------------------------------

BottleController* SelectionAlgorithm::SelectedBottleController() const {
    return base.selectedBottleController ? base.selectedBottleController->Value() : nullptr;
}

void SelectionAlgorithm::SetSelected(BottleController* bottle) {
    if (base.selectedBottleController) base.selectedBottleController->SetValue(bottle);
}

// The position in the pool, counted from 0, so the third bottle gives 2. A null bottle, a missing
// manager or a bottle outside the pool gives -1.
int SelectionAlgorithm::IndexInArray(const BottleController* bottle) const {
    if (!base.bottleManager || !bottle) return -1;
    const auto& pool = base.bottleManager->BottleControllers();
    auto it = std::find(pool.begin(), pool.end(), bottle);
    return it == pool.end() ? -1 : static_cast<int>(it - pool.begin());
}

void SelectionAlgorithm::SelectBottle(BottleController* bottle) {
    if (!bottle) return;
    if (auto* bubbles = bottle->GetComponent<BottleBubblesHandler>()) bubbles->StopBubbles();
    // Selected before the highlight and the event, so listeners that ask for the selected bottle
    // get this one.
    SetSelected(bottle);
    if (base.highlighter) base.highlighter->Highlight(*bottle);
    if (base.onBottleSelected) base.onBottleSelected->Invoke(bottle);
}

// Does nothing when no bottle is lifted, so the deselected event is raised only for a real change.
// The bottle is kept in a local because the shared variable is cleared before that event.
void SelectionAlgorithm::DeselectBottle() {
    BottleController* lifted = SelectedBottleController();
    if (!lifted) return;
    if (base.highlighter) base.highlighter->UnHighlight(*lifted);
    SetSelected(nullptr);
    if (base.onBottleDeselected) base.onBottleDeselected->Invoke();
}

// The guarded form of DeselectBottle: while the transferring flag is set, the selection is left
// alone.
void SelectionAlgorithm::Deselect() {
    if (!Flag(base.isTransferring) && SelectedBottleController()) DeselectBottle();
}

// --- BottleSelector ----------------------------------------------------------

namespace {
int kClickTag;
}

// Gives the selector an algorithm before the first tap, since OnBottleSelectClick drops taps while
// there is none.
void BottleSelector::Awake() { SetDefaultSelectionAlgorithm(); }

void BottleSelector::OnEnable() {
    if (onBottleClick)
        onBottleClick->Subscribe(framework::Listener<BottleController* const&>::ForTarget(
            this, &kClickTag, [this](BottleController* const& b) { OnBottleSelectClick(b); }));
}

void BottleSelector::OnDisable() {
    if (onBottleClick)
        onBottleClick->Unsubscribe(
            framework::Listener<BottleController* const&>::ForTarget(this, &kClickTag, [](BottleController* const&) {}));
}

// Null keeps the current algorithm. The old one is told to leave before the new one enters, so its
// clean-up cannot undo what the new one sets. Passing the current algorithm runs both hooks on it
// again.
void BottleSelector::ChangeSelectionAlgorithm(SelectionAlgorithm* algorithm) {
    if (!algorithm) return;
    if (current_) current_->OnAlgorithmDeselected();
    current_ = algorithm;
    current_->OnAlgorithmSelected();
}

void BottleSelector::OnBottleSelectClick(BottleController* bottle) {
    if (current_) current_->Select(bottle);
}

// --- NormalBottleSelector ----------------------------------------------------

void NormalBottleSelector::OnEnable() {
    if (onBottleModelChanged)
        onBottleModelChanged->Subscribe(framework::Listener<const int&>::Bind(this, &NormalBottleSelector::OnBottleModelChanged));
    // Remembers the display actually subscribed to, so OnDisable removes the listener from that
    // one even if bottleDisplay has been changed meanwhile.
    subscribedDisplay_ = bottleDisplay;
    if (BottleDisplay* display = subscribedDisplay_.Get())
        display->OnCustomPositionSet += framework::Listener<>::Bind(this, &NormalBottleSelector::OnCustomPositionSet);
}

void NormalBottleSelector::OnDisable() {
    if (onBottleModelChanged)
        onBottleModelChanged->Unsubscribe(
            framework::Listener<const int&>::Bind(this, &NormalBottleSelector::OnBottleModelChanged));
    if (BottleDisplay* display = subscribedDisplay_.Get())
        display->OnCustomPositionSet -= framework::Listener<>::Bind(this, &NormalBottleSelector::OnCustomPositionSet);
    subscribedDisplay_ = nullptr;
}

void NormalBottleSelector::Select(BottleController* bottle) {
    if (!Flag(base.canSelectBottle) || !bottle) return;
    BottleController* lifted = SelectedBottleController();
    if (!lifted) {
        // A bottle that fails this test is ignored and nothing is lifted; the tap has no other
        // effect.
        if (bottle->NumberOfColorsInBottle() > 0 && !bottle->IsTransferring() && !bottle->IsFilled())
            SelectBottle(bottle);
        return;
    }
    if (bottle == lifted) {
        DeselectBottle();
        return;
    }
    // A transferring bottle with no incoming pours must be a source. One that is receiving has a
    // count of 1 or more, so another pour into it can still be started.
    const bool targetPoursOut = bottle->IsTransferring() && bottle->BottlesTransferringLiquid() == 0;
    if (lifted->IsTransferring() || targetPoursOut) return;
    if (bottle->CanFillBottle(lifted->TopColor())) {
        // The flags and the count are set before the pour starts, so whatever StartColorTransfer
        // triggers already sees a transfer in progress.
        SetFlag(base.canPause, false);
        SetFlag(base.isTransferring, true);
        // A count, because pours can overlap: a second one started while the first still runs
        // takes it from 1 to 2.
        if (base.transferringBottles) base.transferringBottles->SetValue(base.transferringBottles->Value() + 1);
        // Stops a lift that is still moving, which would otherwise keep writing the bottle's
        // position during the pour.
        if (base.highlighter) base.highlighter->StopHighlight();
        // Raised before StartColorTransfer, so listeners see both bottles with their contents from
        // before the move.
        if (onMakingMove) onMakingMove->Invoke(IndexInArray(lifted), IndexInArray(bottle));
        lifted->StartColorTransfer(bottle);
        // Clears the selection directly. DeselectBottle would also start moving the bottle home in
        // the middle of its pour and raise the deselected event.
        SetSelected(nullptr);
        return;
    }
    // The target refuses the colour. The lifted bottle goes down and the tapped one is not lifted
    // in its place; that takes another tap.
    DeselectBottle();
}

// --- InversionBottleSelection ------------------------------------------------

namespace {
template <class F>
void ForActiveBottles(const BottleManager* manager, F&& f) {
    if (!manager) return;
    const auto& pool = manager->BottleControllers();
    // The active count is capped by the pool size, so 14 active with a pool of 12 visits 12
    // bottles.
    const int n = std::min<int>(manager->ActiveBottles(), static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i)
        if (pool[i]) f(*pool[i]);
}
}  // namespace

void InversionBottleSelection::FadeGroups(float alpha) {
    for (auto& group : buttonGroups) engine::FadeTo(group, alpha, fadeDuration);
}

void InversionBottleSelection::OnAlgorithmSelected() {
    ForActiveBottles(base.bottleManager, [this](BottleController& b) {
        // Bottles that can be inverted keep full brightness, which marks them as the ones to tap.
        if (BottleController::CanInvert(&b)) return;
        b.FadeBottleContent(contentFadeValue, fadeDuration);
        b.FadeBottleMargin(marginFadeValue, fadeDuration);
    });
    FadeGroups(uiFadeValue);
    SetFlag(isInversionSelected, true);
}

void InversionBottleSelection::OnAlgorithmDeselected() {
    // Restores every active bottle without asking CanInvert again, because an inversion may have
    // changed the answer since the dimming. Bottles that were never dimmed simply fade to the
    // value they have.
    ForActiveBottles(base.bottleManager, [this](BottleController& b) {
        b.FadeBottleContent(1.f, fadeDuration);
        b.FadeBottleMargin(1.f, fadeDuration);
    });
    FadeGroups(1.f);
    SetFlag(isInversionSelected, false);
}

// A tap that fails any check leaves the mode on, so the player can try another bottle.
void InversionBottleSelection::Select(BottleController* bottle) {
    if (!Flag(base.canSelectBottle) || !bottle || bottle->IsTransferring() || !BottleController::CanInvert(bottle))
        return;
    // The inversion comes first, so listeners of both events below find the new layer order. The
    // colours-inverted event is last because InversionPowerUp answers it by charging one inversion
    // and leaving the mode.
    bottle->InvertColors();
    if (onBottleModified && base.bottleManager)
        onBottleModified->Invoke(base.bottleManager->BottleControllers(), base.bottleManager->ActiveBottles());
    if (onColorsInverted) onColorsInverted->Invoke();
}

// --- DraggingBottleSelector --------------------------------------------------

void DraggingBottleSelector::DisableDragging() {
    isDragging_ = false;
    SetSelected(nullptr);
}

void DraggingBottleSelector::OnAlgorithmSelected() {
    // Ties the per-frame Update to the mode. DisableDragging then drops any bottle selected
    // earlier, so the tool starts with nothing attached.
    SetEnabled(true);
    DisableDragging();
}

void DraggingBottleSelector::OnAlgorithmDeselected() {
    SetEnabled(false);
    DisableDragging();
}

void DraggingBottleSelector::Update(const engine::Time&) {
    BottleController* selected = SelectedBottleController();
    if (!selected) return;
    const engine::Input& input = engine::Engine::Current().GetInput();
    // Dropping only clears the selection; the bottle stays where the finger left it.
    if (input.PointersDown() != 1) {
        SetSelected(nullptr);
        isDragging_ = false;
        return;
    }
    float x = 0.f, y = 0.f;
    bool found = false;
    // Takes the first pointer with an event this frame that has a position. A finger held still
    // may have no event, so pointer 0 is asked next.
    for (const auto& e : input.PointerEvents())
        if ((found = input.PointerPosition(e.pointerId, x, y))) break;
    if (!found) found = input.PointerPosition(0, x, y);
    // With no known position the bottle stays put but remains selected, and the next frame tries
    // again.
    if (!found) return;
    engine::Vec2 world = screenToWorld ? screenToWorld({x, y}) : engine::Vec2{x, y};
    isDragging_ = true;
    auto& t = selected->Owner()->transform;
    t.x = world.x;
    t.y = world.y;
    t.z = 0.f;
}

// --- Lifter and Highlighter --------------------------------------------------

engine::Vec3 Lifter::Home(BottleController& bottle) {
    // The layout is asked each time, so a bottle returns to its current place even if it was laid
    // out anew while lifted.
    if (bottleDisplay) return bottleDisplay->GetBottlePosition(bottle);
    for (auto& [b, home] : homes_)
        if (b == &bottle) return home;
    const auto& t = bottle.Owner()->transform;
    // Recorded once and then reused. With offset 1, a bottle at y = 2 is lifted to 3; lowering
    // finds the stored 2. Reading the transform again would give 3 and leave the bottle raised.
    homes_.emplace_back(&bottle, engine::Vec3{t.x, t.y, t.z});
    return homes_.back().second;
}

void Lifter::MoveTo(BottleController& bottle, engine::Vec3 position, float duration) {
    engine::SceneObject* object = bottle.Owner();
    // The tween starts from where the bottle is, not from its home, so an interrupted move goes on
    // without a jump. The duration does not depend on the distance.
    highlightTween_ = engine::TweenManager::Main()
                          .To([object] { return engine::Vec3{object->transform.x, object->transform.y, object->transform.z}; },
                              [object](engine::Vec3 p) {
                                  object->transform.x = p.x;
                                  object->transform.y = p.y;
                                  object->transform.z = p.z;
                              },
                              position, duration);
    highlightTween_.SetTarget(engine::TweenTarget(static_cast<engine::Object*>(object)));
}

void Lifter::Highlight(BottleController& bottle) {
    // The running move is killed before a new one starts. MoveTo overwrites the only handle, so
    // the old tween could no longer be stopped and both would write positions.
    StopHighlight();
    MoveTo(bottle, Home(bottle) + engine::Vec3{0.f, offset, 0.f}, highlightDuration);
}

void Lifter::UnHighlight(BottleController& bottle) {
    StopHighlight();
    MoveTo(bottle, Home(bottle), unHighlightDuration);
}

void Lifter::StopHighlight() { highlightTween_.Kill(); }

// The tint changes at once with no tween, which is why this highlighter's StopHighlight has
// nothing to stop.
void Highlighter::Highlight(BottleController& bottle) { bottle.GetBottle()->Graphics().tint = highlightColor; }

void Highlighter::UnHighlight(BottleController& bottle) { bottle.GetBottle()->Graphics().tint = normalColor; }

}  // namespace gameplay
