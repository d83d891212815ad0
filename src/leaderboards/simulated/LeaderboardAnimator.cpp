/*
 * Plays the end-of-level showing of the online leaderboard and scrolls the list to the player's
 * own row on request. An event sets the end-screen flag, Activated reads it, covers the board and
 * starts PlayAnimation, which waits for the board's data and hands over to ContinueAnimation. That
 * one is a chain of callbacks in which each step starts the next, down to Leave, which unpauses
 * the game. Deactivated clears the flag again. Both the showing and GoToMyPosition move the list
 * through AnimateScroll, which counts in rows rather than pixels.
 */
#include "leaderboards/simulated/LeaderboardAnimator.h"

#include <cmath>
#include <exception>
#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/simulated/LeaderboardAnimatorHelper.h"
#include "leaderboards/simulated/LeaderboardController.h"
#include "ui/shell/PauseHandler.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(LeaderboardAnimator);

namespace {
constexpr char kActivateTag = 0;
// Values of the shared leaderboardState variable: Activated writes the loading one and
// PlayAnimation waits for the players one, so they have to agree with what the board itself
// writes.
constexpr int kPlayers = 0;
constexpr int kLoading = 1;
}  // namespace

// Subscribed from Awake to OnDestroy, not per activation, because the flag has to be set by the
// time Activated reads it.
void LeaderboardAnimator::Awake() {
    if (onActivateLeaderboardAnimator)
        onActivateLeaderboardAnimator->Subscribe(
            framework::Listener<>::ForTarget(this, &kActivateTag, [this] { SetEndScreenLeaderboard(); }));
}

void LeaderboardAnimator::OnDestroy() {
    if (onActivateLeaderboardAnimator)
        onActivateLeaderboardAnimator->Unsubscribe(framework::Listener<>::ForTarget(this, &kActivateTag, [] {}));
}

void LeaderboardAnimator::SetEndScreenLeaderboard() {
    // The simulated board's own showing answers its level ends.
    if (Online() && isEndScreenLeaderboard) isEndScreenLeaderboard->SetValue(true);
}

void LeaderboardAnimator::ToggleUI(bool isActive) {
    for (const auto& o : ui)
        if (engine::SceneObject* s = o.Get()) s->SetActive(isActive);
}

void LeaderboardAnimator::Activated() {
    UIBehaviour_Component::Activated();
    if (!Online()) return;
    // A missing variable counts as an ordinary opening: overlay hidden, board open to input, no
    // animation.
    const bool e = isEndScreenLeaderboard && isEndScreenLeaderboard->Value();
    if (engine::CanvasGroup* overlay = loadingCanvas2.Get()) {
        overlay->alpha = e ? 1.f : 0.f;
        overlay->blocksRaycasts = overlay->interactable = e;
    }
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = !e;
    ToggleUI(!e);
    if (!e) return;
    // Lets Leave unpause again for this showing.
    left_ = false;
    if (LeaderboardAnimatorHelper* helper = animatorHelper.Get()) helper->ToggleRowFaders(0.f);
    // Written before the routine starts; a players value left from an earlier opening would
    // otherwise end its wait at once, with old data.
    if (leaderboardState) leaderboardState->SetValue(kLoading);
    engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(play_);
    play_ = scheduler.Start(PlayAnimation(), {}, engine::Handle<engine::Object>(this));
}

void LeaderboardAnimator::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!isEndScreenLeaderboard || !isEndScreenLeaderboard->Value() || !Online()) return;
    // As the simulated board does: the next opening is the menu's again.
    isEndScreenLeaderboard->SetValue(false);
    // Raised after the flag is cleared, so a listener that reads it already finds false.
    if (onPlayWinAnimation) onPlayWinAnimation->Invoke();
    if (onLeaderboardAnimationEnd) onLeaderboardAnimationEnd->Invoke();
}

void LeaderboardAnimator::Leave() {
    // Unpauses at most once per showing, however many paths lead here.
    if (left_) return;
    left_ = true;
    if (pauseHandler) pauseHandler->Unpause();
}

engine::Routine LeaderboardAnimator::PlayAnimation() {
    // Shared with the delayed call, which may fire after this routine has ended and its locals are
    // gone.
    auto timedOut = std::make_shared<bool>(false);
    engine::RoutineScheduler::Main().CallDelayed(kPlayersTimeout, [timedOut] { *timedOut = true; }, true);
    framework::IntVariable* state = leaderboardState;
    auto players = engine::WaitUntil([state, timedOut] { return *timedOut || (state && state->Value() == kPlayers); });
    co_await players;
    // Tested again because the wait also ends on the timeout. ContinueAnimation dereferences the
    // controller and both entries without a check and relies on this one.
    const bool ready = state && state->Value() == kPlayers && leaderboardController &&
                       leaderboardController->OldUserEntry() && leaderboardController->NewUserEntry();
    if (!ready) {
        Leave();
        co_return;
    }
    ContinueAnimation();
}

float LeaderboardAnimator::SpeedFactor(int d) {
    float factor = 1.f;
    if (d < SPEED_DIFFERENCE_UPDATE) return factor;
    // Multiplies once, then once more for each division by ten that is needed to get below 100.
    // Provided the distance reaches the threshold, 50 applies the multiplier once, 250 twice (250,
    // 25) and 1000 three times (1000, 100, 10).
    while (true) {
        factor *= SPEED_DIFFERENCE_MULTIPLIER;
        if (d < 100) break;
        d /= 10;
    }
    return factor;
}

float LeaderboardAnimator::CenteredPosition(int rank) const {
    const engine::RectTransform* list = playerList.Get();
    // The number of rows that fit in the visible list. With a list 1000 high and rows of 100 it is
    // 10, so rank 50 gives 50 - 5 + 1 = 46 as the row to scroll to. Without a list or a row height
    // it is 0 and the result is rank + 1.
    const float h = list && rowHeight > 0.f ? list->Size().y / rowHeight : 0.f;
    return std::ceil(static_cast<float>(rank) - h * 0.5f + 1.f);
}

void LeaderboardAnimator::AnimateScroll(int currentPosition, int nextPosition, std::function<void()> done,
                                        bool isSpeedBased, float speed) {
    // The meaning of speed depends on isSpeedBased: a duration without it, a rate in rows with it.
    // The factor is applied in both cases.
    speed *= SpeedFactor(nextPosition - currentPosition);
    engine::Handle<engine::RectTransform> rect = content;
    const float height = rowHeight;
    // Getter and setter have to work on the same number and outlive this call, so it is shared. It
    // is a row position: at a row height of 100, position 46 puts the content at y = 4600, while x
    // stays as it is.
    auto value = std::make_shared<float>(static_cast<float>(currentPosition));
    engine::TweenHandle tween = engine::TweenManager::Main().To(
        [value] { return *value; },
        [value, rect, height](float v) {
            *value = v;
            if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, height * v});
        },
        static_cast<float>(nextPosition), speed);
    if (isSpeedBased) tween.SetSpeedBased();
    tween.SetTarget(engine::TweenTarget(Owner()));
    tween.OnComplete([done] {
        if (done) done();
    });
}

void LeaderboardAnimator::ContinueAnimation() {
    LeaderboardController* c = leaderboardController;
    // Copied, because the chain below runs over many frames and the controller may replace its
    // entries meanwhile.
    const LeaderboardUserEntry oldEntry = *c->OldUserEntry();
    const LeaderboardUserEntry newEntry = *c->NewUserEntry();
    const int oldAt = static_cast<int>(CenteredPosition(oldEntry.rank));
    const int newAt = static_cast<int>(CenteredPosition(newEntry.rank));
    // Every later step goes through this handle, so a step that runs after the component is gone
    // does nothing to it.
    engine::Handle<LeaderboardAnimator> self(this);
    // The steps in order: a quick scroll to the old position behind the overlay, the overlay's
    // fade, the extraction of the player's row, a pause, the scroll to the new position, the
    // retraction, a second pause and Leave. The rows were faded out in Activated and come back
    // only after the first scroll, so that jump is not seen.
    AnimateScroll(1, oldAt, [self, oldEntry, newEntry, oldAt, newAt] {
        LeaderboardAnimator* a = self.Get();
        if (!a) return;
        LeaderboardAnimatorHelper* helper = a->animatorHelper.Get();
        if (helper) {
            // The copy gets the old entry's data before the rows are made visible.
            helper->InitializeCopyTemplate(oldEntry);
            helper->ToggleRowFaders(1.f);
        }
        engine::Handle<engine::CanvasGroup> overlay = a->loadingCanvas2;
        auto afterFade = [self, oldEntry, newEntry, oldAt, newAt, overlay] {
            LeaderboardAnimator* a = self.Get();
            if (!a) return;
            // The overlay holds back input until its fade has finished, not just until it starts.
            if (engine::CanvasGroup* o = overlay.Get()) o->blocksRaycasts = o->interactable = false;
            auto lifted = [self, oldEntry, newEntry, oldAt, newAt] {
                engine::RoutineScheduler::Main().CallDelayed(ANIMATION_DELAY_BEFORE, [self, oldEntry, newEntry, oldAt, newAt] {
                    LeaderboardAnimator* a = self.Get();
                    if (!a) return;
                    a->AnimateScroll(oldAt, newAt, [self, oldEntry, newEntry] {
                        LeaderboardAnimator* a = self.Get();
                        LeaderboardAnimatorHelper* h = a ? a->animatorHelper.Get() : nullptr;
                        auto settled = [self] {
                            engine::RoutineScheduler::Main().CallDelayed(ANIMATION_DELAY_AFTER, [self] {
                                if (LeaderboardAnimator* a = self.Get()) a->Leave();
                            });
                        };
                        // A missing helper skips the row's animation but not the rest of the
                        // chain, so Leave is still reached.
                        if (h) h->DoRetractionAnimation(oldEntry, newEntry, settled);
                        else settled();
                    }, true, static_cast<float>(LEADERBOARD_ANIMATION_SPEED));
                });
            };
            if (LeaderboardAnimatorHelper* h = a->animatorHelper.Get()) h->DoExtractionAnimation(lifted);
            else lifted();
        };
        engine::CanvasGroup* o = overlay.Get();
        // Without an overlay there is nothing to fade and the next step runs at once.
        if (!o) return afterFade();
        engine::TweenManager::Main()
            .To([overlay] { return overlay.Get() ? overlay->alpha : 0.f; },
                [overlay](float v) {
                    if (engine::CanvasGroup* g = overlay.Get()) g->alpha = v;
                },
                0.f, LOADING_FADE_DURATION)
            .OnComplete(afterFade);
    }, false, FAST_SCROLL_TIME);
}

void LeaderboardAnimator::GoToMyPosition() {
    engine::RoutineScheduler::Main().Start(GoToMyPositionRoutine({}), {}, engine::Handle<engine::Object>(this));
}

void LeaderboardAnimator::FindMyPosition() {
    // -1 stands for no position; GoToMyPositionRoutine stops on it.
    leaderboardPosition_ = -1;
    positionCalculated_ = false;
    // An unset variable or 0 selects World, any other value Region.
    const RegionType region =
        selectedRegion && selectedRegion->Value() != 0 ? RegionType::Region : RegionType::World;
    const auto entry = leaderboardCaching ? leaderboardCaching->TryGetData(region, KeyType::AllTime, std::string())
                                          : std::nullopt;
    if (entry) {
        leaderboardPosition_ = entry->rank;
        positionCalculated_ = true;
        return;
    }
    // No cached entry: the lookup's failure answer.
    positionCalculated_ = true;
    framework::Log::Error(LeaderboardController::FAILED_TO_GET_DATA);
}

engine::Routine LeaderboardAnimator::GoToMyPositionRoutine(std::function<void()> done) {
    FindMyPosition();
    // FindMyPosition sets the flag on both of its paths before it returns, so this condition
    // already holds when the wait begins.
    auto found = engine::WaitUntil([this] { return positionCalculated_; });
    co_await found;
    // With no entry the routine ends here, without a scroll and without calling done.
    if (leaderboardPosition_ < 0) co_return;
    const engine::RectTransform* c = content.Get();
    // The scroll starts from the row now at the top, in whole rows: y = 4650 with rows of 100
    // gives 46. Without content or a row height it starts from 0.
    const int from = c && rowHeight > 0.f ? static_cast<int>(std::floor(c->AnchoredPosition().y / rowHeight)) : 0;
    // The target is the rank itself, not CenteredPosition as in the end-of-level showing.
    AnimateScroll(from, leaderboardPosition_, std::move(done), true, static_cast<float>(LEADERBOARD_ANIMATION_SPEED));
}

}  // namespace leaderboards
