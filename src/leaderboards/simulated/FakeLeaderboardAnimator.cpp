/*
 * Runs the level-end move as a chain of routines, tweens and delayed calls, and also the scroll to
 * the player's own row. Activated starts PlayAnimation, whose scroll leads to ContinueAnimation;
 * from there the path is Lift and Settle for a move, or EndAnimation without one. The steps carry
 * the showing number they began with and ask Live before going on, so Deactivated ends the chain
 * by bumping that number. Both kinds of scroll share data_.scrollTween, so a new one replaces the
 * old. The level-end flag has to be set before the board opens, since Activated reads it once.
 */
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"

#include <cmath>
#include <exception>
#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/Log.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/ButtonsAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardAnimator);

namespace {
// Only the addresses of these tags matter, not their values: together with the target they tell
// one subscription of this object from another.
constexpr char kActivateTag = 0, kRefreshTag = 0, kLevelTag = 0;
using ListState = FakeUiLeaderboard::LeaderboardState;

// A scene without the state variable counts as showing its players, so the level end neither waits
// nor fails there.
int StateOf(const framework::IntVariable* v) { return v ? v->Value() : static_cast<int>(ListState::Players); }
}  // namespace

void FakeLeaderboardAnimator::Awake() {
    // No per-frame work: the view tells it when it opens and closes.
    SetEnabled(false);
    if (onActivateLeaderboardAnimator)
        onActivateLeaderboardAnimator->Subscribe(
            framework::Listener<>::ForTarget(this, &kActivateTag, [this] { SetEndScreenLeaderboard(); }));
    if (refreshLeaderboardUI)
        refreshLeaderboardUI->Subscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [this] { UpdateRewardPanel(); }));
    // A flag left from the last level end would make every menu opening a
    // level-end showing.
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [this](const gameplay::LevelStartedData&) {
                if (isEndScreenLeaderboard) isEndScreenLeaderboard->SetValue(false);
            });
}

// The listeners built here have empty bodies: target and tag identify the subscription to remove,
// so both must match the ones used in Awake.
void FakeLeaderboardAnimator::OnDestroy() {
    if (onActivateLeaderboardAnimator)
        onActivateLeaderboardAnimator->Unsubscribe(framework::Listener<>::ForTarget(this, &kActivateTag, [] {}));
    if (refreshLeaderboardUI) refreshLeaderboardUI->Unsubscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [] {}));
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [](const gameplay::LevelStartedData&) {});
}

engine::RoutineHandle FakeLeaderboardAnimator::Run(engine::Routine routine) {
    // Owned by the board's object: the part itself stays switched off.
    return engine::RoutineScheduler::Main().Start(std::move(routine), {}, engine::Handle<engine::Object>(Owner()));
}

// Steps that were waiting when the board closed hold an older number and fail this test, even if
// the board has been opened again since.
bool FakeLeaderboardAnimator::Live(int showing) const { return data_.showing == showing; }

void FakeLeaderboardAnimator::SetEndScreenLeaderboard() {
    if (isEndScreenLeaderboard) isEndScreenLeaderboard->SetValue(true);
}

// 0 without a template; callers that divide by it test for that first.
float FakeLeaderboardAnimator::RowHeight() const { return itemTemplate ? itemTemplate->Size().y : 0.f; }

float FakeLeaderboardAnimator::RowsOnScreen() const {
    const float row = RowHeight();
    return row > 0.f && playerList ? playerList->Size().y / row : 0.f;
}

// For a whole rank the rounding changes nothing: rank 20 with 9 rows gives 20 - 4.5 + 1 = 16.5,
// and with 8 rows 17. It only brings a fractional position onto the same grid. Nothing is clamped,
// so ranks near the top come out negative: rank 2 with 9 rows gives -1.5.
float FakeLeaderboardAnimator::CenteredPosition(float positionData, float rowsOnScreen) {
    const int n = static_cast<int>(std::lround(rowsOnScreen));
    const float q = positionData - static_cast<float>(n) * 0.5f + 1.f;
    return n % 2 != 0 ? std::ceil(q) - 0.5f : std::ceil(q);
}

float FakeLeaderboardAnimator::GetCenteredPosition(float positionData) const {
    return CenteredPosition(positionData, RowsOnScreen());
}

void FakeLeaderboardAnimator::SetContentHeight(float rows) {
    if (engine::RectTransform* c = content.Get()) c->SetAnchoredPosition({c->AnchoredPosition().x, RowHeight() * rows});
}

void FakeLeaderboardAnimator::AnimateScroll(float currentPosition, float nextPosition, std::function<void()> onComplete,
                                            engine::Ease ease, bool isSpeedBased, float speed, bool playSound) {
    // No tween is made here: onComplete runs inside this call, before AnimateScroll returns, so
    // callers must have their state ready beforehand.
    if (std::fabs(currentPosition - nextPosition) < 0.5f) {
        if (onComplete) onComplete();
        return;
    }
    // Two scrolls never pull at the list together.
    data_.scrollTween.Kill(false);
    // The tween's callbacks outlive this call, so the running value and the last sounded row live
    // on the heap, shared between them.
    auto value = std::make_shared<float>(currentPosition);
    auto lastSounded = std::make_shared<float>(currentPosition);
    engine::Handle<FakeLeaderboardAnimator> self(this);
    // Speed-based, the tween takes rows per second. 40 rows at speed 0.5 make 20 rows per second,
    // so 2 s; at 2.5 they make 100 per second, so 0.4 s. The duration is the same for any
    // distance.
    const float amount = isSpeedBased ? std::fabs(nextPosition - currentPosition) * speed : speed;
    engine::TweenHandle tween = engine::TweenManager::Main().To(
        [value] { return *value; },
        [self, value, lastSounded, playSound](float v) {
            *value = v;
            // The board may be destroyed while the tween still runs, hence the handle instead of
            // this.
            FakeLeaderboardAnimator* a = self.Get();
            if (!a) return;
            a->SetContentHeight(v);
            // A tick sounds when the whole part changes: after the tick for row 10, values up to
            // 10.9 are silent and 11.2 ticks. A frame that passes several rows ticks once.
            const float row = std::trunc(v);
            if (playSound && row != *lastSounded) {
                if (a->scrollStep) a->scrollStep->Play();
                *lastSounded = row;
            }
        },
        nextPosition, amount);
    tween.SetEase(ease);
    if (isSpeedBased) tween.SetSpeedBased();
    if (onComplete) tween.OnComplete(std::move(onComplete));
    // Kept so that the next scroll or the closing of the board can stop this one, and for
    // IsScrolling.
    data_.scrollTween = tween;
}

// How far the mask's height is from the nearest whole number of rows, with its sign. With rows of
// 120, a height of 1000 is 8.33 rows, rounded to 8, which gives 40; a height of 1030 rounds to 9
// rows and gives -50. The first result is kept, so later size changes are not seen.
float FakeLeaderboardAnimator::CalculateDifference() {
    if (!data_.screenDifferenceCalculated) {
        data_.screenDifferenceCalculated = true;
        const float row = RowHeight();
        const float height = mask ? mask->Size().y : 0.f;
        data_.screenDifference = row > 0.f ? height - row * std::round(height / row) : 0.f;
    }
    return data_.screenDifference;
}

// Runs once per object, because it changes the container's size in place and a second pass would
// take the difference off again. A height of 1000 with a difference of 40 becomes 960 * 1.01 =
// 969.6.
void FakeLeaderboardAnimator::ResizeScreen() {
    if (data_.screenResized) return;
    data_.screenResized = true;
    const float d = CalculateDifference();
    if (engine::RectTransform* middle = containerMiddle.Get())
        middle->sizeDelta = {middle->sizeDelta.x, (middle->sizeDelta.y - d) * 1.01f};
}

// Rank 0 is first place. When the cache has no entry for the player the panel is hidden.
void FakeLeaderboardAnimator::UpdateRewardPanel() {
    engine::SceneObject* panel = rewardsPanel.Get();
    if (!panel) return;
    const FakeUserData* me = leaderboardCaching ? leaderboardCaching->CurrentUser() : nullptr;
    panel->SetActive(me && me->rank == 0);
}

void FakeLeaderboardAnimator::ToggleUI(bool isActive) {
    for (const auto& h : ui)
        if (engine::SceneObject* o = h.Get()) o->SetActive(isActive);
}

// Leaves the overlay's alpha alone: callers set or fade it themselves, and turn the overlay off
// only once it is transparent.
void FakeLeaderboardAnimator::SetLoadingOverlay(bool on) {
    // Switched off, our overlay canvas joins the board's layer: its group
    // then lets the touches through.
    if (engine::CanvasGroup* overlay = loadingImage.Get()) overlay->blocksRaycasts = overlay->interactable = on;
    if (engine::Canvas* c = loadingCanvas2.Get()) c->SetEnabled(on);
    if (engine::GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(on);
}

// During a level end the scroll is driven by tweens, so the rows and the list take no touches. The
// pinned row is hidden through its alpha, while its object stays active.
void FakeLeaderboardAnimator::SetLevelEndInput(bool levelEnd) {
    if (engine::CanvasGroup* rows = canvasPlayers.Get()) rows->blocksRaycasts = rows->interactable = !levelEnd;
    if (engine::CanvasGroup* pinned = currentPlayerCanvas.Get()) {
        pinned->alpha = levelEnd ? 0.f : 1.f;
        pinned->blocksRaycasts = pinned->interactable = !levelEnd;
    }
    if (engine::CanvasGroup* list = playerListGraphicRaycaster.Get()) list->blocksRaycasts = list->interactable = !levelEnd;
}

void FakeLeaderboardAnimator::Activated() {
    UIBehaviour_Component::Activated();
    if (!Simulated()) return;
    // A return from under a popup must not start the move again: the showing number was not
    // bumped, so the steps already waiting carry on by themselves.
    if (data_.covered) {
        data_.covered = false;
        Uncover();
        return;
    }
    // Read once per opening and kept in data_, so the closing knows what kind of showing it ends
    // even if the variable changes in between.
    const bool e = isEndScreenLeaderboard && isEndScreenLeaderboard->Value();
    data_.levelEndShowing = e;
    if (engine::CanvasGroup* overlay = loadingImage.Get()) overlay->alpha = e ? 1.f : 0.f;
    SetLoadingOverlay(e);
    SetLevelEndInput(e);
    UpdateRewardPanel();
    ToggleUI(!e);
    // A showing without a move hid it; every opening starts with it.
    if (engine::SceneObject* holder = currentPlayerHolder.Get()) holder->SetActive(true);
    if (ButtonsAnimator* buttons = buttonsAnimator.Get()) {
        buttons->Owner()->SetActive(e);
        if (e) buttons->Hide();
    }
    // A showing that failed left the rows faded.
    if (engine::CanvasGroup* rows = canvasPlayers.Get()) rows->alpha = e ? 0.f : 1.f;
    if (!e) return;
    if (FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get()) helper->ToggleRowFaders(0.f);
    // Set before PlayAnimation starts: a Players value left from an earlier opening would end its
    // wait at once, before the list has been filled for this showing.
    if (leaderboardState) leaderboardState->SetValue(static_cast<int>(ListState::Loading));
    Run(PlayAnimation());
}

// Brings back the look of a level-end showing without the overlay. Unlike a fresh opening it does
// not call Hide on the buttons and starts no routine.
void FakeLeaderboardAnimator::Uncover() {
    if (engine::CanvasGroup* overlay = loadingImage.Get()) overlay->alpha = 0.f;
    SetLoadingOverlay(false);
    SetLevelEndInput(true);
    ToggleUI(false);
    UpdateRewardPanel();
    if (engine::CanvasGroup* rows = canvasPlayers.Get()) rows->alpha = 1.f;
    if (ButtonsAnimator* buttons = buttonsAnimator.Get()) buttons->Owner()->SetActive(true);
}

void FakeLeaderboardAnimator::Deactivated() {
    // The scroll jumps to its end, and what it leads to (the settling) runs.
    data_.scrollTween.Kill(true);
    UIBehaviour_Component::Deactivated();
    // A level-end showing that began on the simulated board is still closed properly if
    // isFakeLeaderboard was switched off meanwhile.
    if (!Simulated() && !data_.levelEndShowing) return;
    ui::UIBehaviour* view = Behaviour();
    ui::UIStateBase* mine = view ? view->CurrentActiveState() : nullptr;
    // Covered means that another popup is now the current one and this board's state lies on top
    // of the previous ones, so closing that popup leads back here.
    const bool covered = data_.levelEndShowing && uiSystem && mine && uiSystem->CurrentPopupState() != mine &&
                         uiSystem->PreviousPopupStates().Peek() == mine;
    if (covered) {
        data_.covered = true;
        return;
    }
    // Must come after the scroll was killed: the settling that scroll leads to asks Live and would
    // be refused with the new number.
    ++data_.showing;
    data_.covered = false;
    const bool wasLevelEnd = data_.levelEndShowing;
    data_.levelEndShowing = false;
    if (ButtonsAnimator* buttons = buttonsAnimator.Get()) buttons->Owner()->SetActive(false);
    if (!wasLevelEnd) return;
    // The flag is cleared before the event goes out, so its listeners already find the level end
    // over.
    if (isEndScreenLeaderboard) isEndScreenLeaderboard->SetValue(false);
    if (onLeaderboardAnimationEnd) onLeaderboardAnimationEnd->Invoke();
}

// Waits behind the overlay for the list, then scrolls to the old rank. A list that is not ready
// ends in FailShowing instead.
engine::Routine FakeLeaderboardAnimator::PlayAnimation() {
    const int showing = data_.showing;
    engine::Handle<FakeLeaderboardAnimator> self(this);
    if (FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get()) {
        helper->ToggleRowFaders(1.f);
        helper->SetDefaultRankIcons();
    }
    // The delayed call is not cancelled when the wait ends early, so it writes to a shared flag
    // and touches nothing of the board.
    auto timedOut = std::make_shared<bool>(false);
    engine::RoutineScheduler::Main().CallDelayed(kPlayersTimeout, [timedOut] { *timedOut = true; });
    framework::IntVariable* state = leaderboardState;
    auto settled = engine::WaitUntil([self, showing, state, timedOut] {
        // An ended showing also ends the wait; the test after it then leaves the routine.
        if (!self || !self->Live(showing)) return true;
        const int s = StateOf(state);
        return s == static_cast<int>(ListState::Players) || s == static_cast<int>(ListState::Error) || *timedOut;
    });
    co_await settled;
    if (!self || !Live(showing)) co_return;
    // Back from the board goes straight to play, not to the win screen.
    if (uiSystem) uiSystem->RemoveLastPopupState();
    // Read afresh after the wait, so a list that reaches Players just as the time runs out still
    // plays. The popup state has been removed by now, on the failing path too.
    const int s = StateOf(state);
    if (s != static_cast<int>(ListState::Players)) {
        FailShowing(s == static_cast<int>(ListState::Error) ? "the list reports an error"
                                                        : "the list showed no players within 5 s");
        co_return;
    }
    const float old = leaderboardController ? static_cast<float>(leaderboardController->OldPosition()) : 0.f;
    // Not speed-based: the scroll takes 0.5 s whatever the rank, silently and hidden by the
    // overlay. ContinueAnimation starts from its completion.
    AnimateScroll(
        1.f, GetCenteredPosition(old),
        [self, showing] {
            if (self && self->Live(showing)) self->Run(self->ContinueAnimation());
        },
        engine::Ease::Linear, false, LEADERBOARD_ANIMATION_SPEED, false);
}

// The showing number stays, since the board is still open: closing it later clears the flag and
// raises the end event as usual.
void FakeLeaderboardAnimator::FailShowing(const std::string& why) {
    framework::Log::Error("Simulated leaderboard: " + why + "; only the next-level button is offered");
    if (engine::CanvasGroup* overlay = loadingImage.Get()) overlay->alpha = 0.f;
    SetLoadingOverlay(false);
    OfferOnlyNextLevel();
}

// The holder hidden here is switched on again by the next fresh opening in Activated.
void FakeLeaderboardAnimator::OfferOnlyNextLevel() {
    if (engine::SceneObject* holder = currentPlayerHolder.Get()) holder->SetActive(false);
    if (ButtonsAnimator* buttons = buttonsAnimator.Get()) {
        buttons->EnableOnlyNextLevelButton();
        buttons->PlayOnlyNextLevelButton();
    }
}

// Places the copy row and shows the list while the overlay still hides both, then fades the
// overlay and picks the path with or without a move.
engine::Routine FakeLeaderboardAnimator::ContinueAnimation() {
    const int showing = data_.showing;
    engine::Handle<FakeLeaderboardAnimator> self(this);
    co_await engine::NextFrame();
    if (!self || !Live(showing)) co_return;
    if (FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get(); helper && leaderboardController) {
        try {
            helper->InitializeCopyTemplate(leaderboardController->OldEntry());
        } catch (const std::exception& e) {
            // The settling finds the same fault and completes at once.
            framework::Log::Warning(std::string("Simulated leaderboard: the copy row could not be placed: ") + e.what());
        }
    }
    if (engine::CanvasGroup* rows = canvasPlayers.Get()) rows->alpha = 1.f;
    // Touches pass only once the fade is over. A missing shouldPlayLeaderboard counts as off,
    // which leads to EndAnimation.
    auto faded = [self, showing] {
        FakeLeaderboardAnimator* a = self.Get();
        if (!a || !a->Live(showing)) return;
        a->SetLoadingOverlay(false);
        if (!a->shouldPlayLeaderboard || !a->shouldPlayLeaderboard->Value()) {
            a->Run(a->EndAnimation());
            return;
        }
        a->Lift(showing);
    };
    engine::Handle<engine::CanvasGroup> overlay = loadingImage;
    // Without an overlay there is no tween to wait for, so the next step is called directly;
    // otherwise the showing would stop here.
    if (!overlay) {
        faded();
        co_return;
    }
    engine::TweenHandle fade = engine::TweenManager::Main().To(
        [overlay] { return overlay ? overlay->alpha : 0.f; },
        [overlay](float a) {
            if (engine::CanvasGroup* g = overlay.Get()) g->alpha = a;
        },
        0.f, LOADING_FADE_DURATION);
    fade.OnComplete(faded);
}

// Lifts the copy row, waits 0.25 s and scrolls to the new rank, then settles. Without a helper the
// lift is skipped and the rest runs the same.
void FakeLeaderboardAnimator::Lift(int showing) {
    engine::Handle<FakeLeaderboardAnimator> self(this);
    auto lifted = [self, showing] {
        if (!self || !self->Live(showing)) return;
        engine::RoutineScheduler::Main().CallDelayed(ANIMATION_DELAY_BEFORE, [self, showing] {
            FakeLeaderboardAnimator* a = self.Get();
            if (!a || !a->Live(showing)) return;
            if (FakeLeaderboardAnimatorHelper* helper = a->animatorHelper.Get()) helper->ToggleHighlight(false);
            // Ranks below this half lie in the top part of the list, which needs no scroll. With 9
            // rows half is 4: an old rank of 0 to 3 settles at once. A climb from 30 to 12 scrolls
            // from 26.5 to 8.5, and one from 30 to 2 scrolls to 0, where centering would give
            // -1.5.
            const int half = static_cast<int>(std::floor(a->RowsOnScreen() * 0.5f));
            const int oldRank = a->leaderboardController ? a->leaderboardController->OldEntry().rank : 0;
            const int newRank = a->leaderboardController ? a->leaderboardController->NewEntry().rank : 0;
            auto settle = [self, showing] {
                if (self) self->Settle(showing);
            };
            if (oldRank < half) {
                settle();
                return;
            }
            const float to = newRank < half ? 0.f : a->GetCenteredPosition(static_cast<float>(newRank));
            a->AnimateScroll(a->GetCenteredPosition(static_cast<float>(oldRank)), to, settle, engine::Ease::OutExpo, true,
                             LEADERBOARD_ANIMATION_SPEED, true);
        });
    };
    if (FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get())
        helper->DoExtractionAnimation(lifted);
    else
        lifted();
}

// Lets the copy row settle and brings in the level-end buttons. The buttons are played at once but
// enabled only when the settling completes.
void FakeLeaderboardAnimator::Settle(int showing) {
    if (!Live(showing)) return;
    if (retractSound) retractSound->Play();
    engine::Handle<FakeLeaderboardAnimator> self(this);
    auto settled = [self, showing] {
        FakeLeaderboardAnimator* a = self.Get();
        if (!a) return;
        // The move is over whether or not the board is still open: a further
        // climb starts from here.
        if (a->leaderboardController) a->leaderboardController->SetOldEntry(a->leaderboardController->NewEntry());
        // Like the old entry above, the cache is brought up to date before the Live test; only
        // enabling the buttons depends on the board being open.
        if (a->leaderboardCaching) a->leaderboardCaching->CopyData();
        if (a->Live(showing))
            if (ButtonsAnimator* buttons = a->buttonsAnimator.Get()) buttons->Enable();
    };
    FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get();
    if (helper && leaderboardController) {
        // Local copies keep the old rank as it was, since settled overwrites the controller's old
        // entry with the new one.
        const FakeUserData oldEntry = leaderboardController->OldEntry();
        const FakeUserData newEntry = leaderboardController->NewEntry();
        helper->DoRetractionAnimation(oldEntry, newEntry, settled);
    }
    if (ButtonsAnimator* buttons = buttonsAnimator.Get()) buttons->Play();
    // With nothing to animate, settled has to be called here, or the buttons would stay disabled
    // and the old entry would never move on. It comes after Play, so enabling is the last step.
    if (!helper || !leaderboardController) settled();
}

// The stay lasts as many seconds as the variable says, read before the wait; without the variable
// it is 0.
engine::Routine FakeLeaderboardAnimator::EndAnimation() {
    const int showing = data_.showing;
    engine::Handle<FakeLeaderboardAnimator> self(this);
    const int seconds = showForNoReasonLeaderboardDuration ? showForNoReasonLeaderboardDuration->Value() : 0;
    co_await engine::WaitSeconds(seconds);
    if (!self || !Live(showing)) co_return;
    OfferOnlyNextLevel();
}

// Marks the search as done even when it fails, because GoToMyPositionRoutine waits for that mark.
// As ranks start at 0, -1 can stand for no position.
void FakeLeaderboardAnimator::FindMyPosition() {
    const FakeUserData* me = leaderboardCaching ? leaderboardCaching->CurrentUser() : nullptr;
    data_.positionCalculated = true;
    data_.leaderboardPosition = me ? me->rank : -1;
    if (!me) framework::Log::Error(FAILED_TO_GET_DATA);
}

// Does nothing when the player's row is already inside the window; otherwise it picks a speed and
// a target and leaves the scroll to the routine.
void FakeLeaderboardAnimator::GoToMyPosition() {
    const FakeUserData* me = leaderboardCaching ? leaderboardCaching->CurrentUser() : nullptr;
    if (!me) {
        framework::Log::Error(FAILED_TO_GET_DATA);
        return;
    }
    float speed = kGoToNearSpeed;
    FakeLeaderboardAnimatorHelper* helper = animatorHelper.Get();
    // Stays false when the ranks cannot be read, so the scroll still runs, as for a row not among
    // those shown.
    bool shown = false;
    try {
        shown = helper && helper->ContainsUserPosition(*me);
    } catch (const std::exception& e) {
        framework::Log::Warning(std::string("Simulated leaderboard: the rows' ranks cannot be read: ") + e.what());
    }
    if (shown) {
        const float y = helper->FindUserEntryPosition(*me).y;
        const float bottom = bottomPosition ? engine::WorldTransform::Position(*bottomPosition->Owner()).y : 0.f;
        const float top = topPosition ? engine::WorldTransform::Position(*topPosition->Owner()).y : 0.f;
        // Strictly between the two markers the row is in view and the list stays put. Outside them
        // the scroll takes 1 / 2.5 = 0.4 s, against 2 s when the row was not found.
        if (y > bottom && y < top) return;
        speed = kGoToFarSpeed;
    }
    const float half = RowsOnScreen() * 0.5f;
    int target = me->rank;
    // Keeps the scroll value from going negative near the top. With 9 rows half is 4.5, so rank 2
    // becomes lround(4.5) = 5, which centers at 1.5 instead of -1.5.
    if (half > static_cast<float>(target)) target = static_cast<int>(std::lround(half));
    Run(GoToMyPositionRoutine(target, speed));
}

engine::Routine FakeLeaderboardAnimator::GoToMyPositionRoutine(int position, float speed) {
    engine::Handle<FakeLeaderboardAnimator> self(this);
    // Momentum left from a drag would otherwise keep moving the content against the tween.
    if (engine::ScrollRect* s = scrollRect.Get()) s->SetVelocity({0.f, 0.f});
    engine::Handle<engine::CanvasGroup> list = playerListGraphicRaycaster;
    engine::Handle<engine::Button> button = currentPlayerButton;
    // Holds handles rather than this, so it can run from the scroll's completion whatever has
    // become of the animator.
    auto input = [list, button](bool on) {
        if (engine::CanvasGroup* g = list.Get()) g->blocksRaycasts = g->interactable = on;
        if (engine::Button* b = button.Get()) b->interactable = on;
    };
    input(false);
    data_.positionCalculated = false;
    FindMyPosition();
    auto found = engine::WaitUntil([self] { return !self || self->data_.positionCalculated; });
    co_await found;
    if (!self) co_return;
    // Only the sign is used here: the target was already worked out by the caller and came in as
    // position.
    if (data_.leaderboardPosition < 0) {
        // Nothing to scroll to; the list and the button work again.
        input(true);
        co_return;
    }
    const float row = RowHeight();
    // The current offset in whole rows: a height of 250 with rows of 100 starts the scroll at 2.
    const float from = row > 0.f && content ? std::floor(content->AnchoredPosition().y / row) : 0.f;
    // Input comes back through the completion, which also runs when there is under half a row to
    // go or when closing the board makes the scroll jump to its end.
    AnimateScroll(from, GetCenteredPosition(static_cast<float>(position)), [input] { input(true); }, engine::Ease::Linear,
                  true, speed, true);
}

}  // namespace leaderboards
