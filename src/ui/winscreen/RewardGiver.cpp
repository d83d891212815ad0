/*
 * Shows a pending leaderboard prize and pays it into the wallets while a signal keeps the win
 * screen waiting. TrySetRewardPrizeState arms a shared action and asks for the view; the view's
 * activation builds the lines, credits the prize and later frees the button; the press closes the
 * view and runs the armed action, which sets the signal. Lines must be built before crediting,
 * because crediting ends by clearing the pending prize. Delayed work holds a handle to this object
 * and tests it before use.
 */
#include "ui/winscreen/RewardGiver.h"

#include "engine/core/RoutineScheduler.h"
#include "ui/winscreen/TitleAnimator.h"

namespace ui {

VIALMIX_REGISTER_TYPE(RewardGiver);

// The function-local static gives all instances one slot, made on the first call. The returned
// reference lets callers fill, run or empty it, and a new assignment replaces the earlier action.
std::function<void()>& RewardGiver::OnReceivePress() {
    static std::function<void()> press;
    return press;
}

void RewardGiver::FadeTitle(float value) {
    if (titleAnimator) titleAnimator->TitleFadeSequence(value);
}

void RewardGiver::TrySetRewardPrizeState(engine::Signal signal) {
    if (!prizeToAward || !prizeToAward->HasPrize()) {
        signal.Set();
        return;
    }
    engine::Handle<RewardGiver> self(this);
    // Armed before the pause is requested, so the same action serves an accepted view, a refusal
    // and a missing handler.
    OnReceivePress() = [self, signal]() mutable {
        if (self) self->FadeTitle(1.f);
        signal.Set();
    };
    prizeAwarding_ = signal;
    FadeTitle(0.f);
    // Without a handler nothing opens, so the action runs now and the slot is emptied to keep a
    // later press from setting the signal again.
    if (!pauseHandler) {
        OnReceivePress()();
        OnReceivePress() = nullptr;
        return;
    }
    pauseHandler->Pause(prizeState);
    if (pauseHandler->LastPauseRefused()) {
        // The view never opened: answer the refusal so the next close is the
        // win screen's own, and go on with the prize still pending.
        pauseHandler->Unpause();
        OnReceivePress()();
        OnReceivePress() = nullptr;
    }
}

void RewardGiver::OnReceiveButtonPress() {
    if (!activated_ || pressed_) return;
    pressed_ = true;
    if (engine::Button* b = nextLevelButton.Get()) b->interactable = false;
    if (pauseHandler) pauseHandler->Unpause();
    if (OnReceivePress()) OnReceivePress()();
}

void RewardGiver::ShowRank() {
    const int rank = leaderboardRank ? leaderboardRank->Value() : -1;
    // Rank 2 enables only the text at index 2; the -1 of a missing variable equals no index, so
    // each text goes off and the image is hidden too.
    for (std::size_t i = 0; i < rankTexts.size(); ++i)
        if (engine::Text* t = rankTexts[i].Get()) t->SetEnabled(static_cast<int>(i) == rank);
    if (engine::Image* image = rankImage.Get()) {
        const bool known = rank >= 0 && static_cast<std::size_t>(rank) < rankSprites.size();
        if (known) image->sprite = rankSprites[static_cast<std::size_t>(rank)];
        image->SetEnabled(known);
    }
}

void RewardGiver::MakeLines() {
    SecventialFader* fader = secventialFader.Get();
    // Emptied ahead of the guards, so an activation without a prize does not fade the lines of an
    // earlier one.
    if (fader) fader->objects.clear();
    if (!prizeToAward || !prizeToAward->HasPrize() || !itemTemplate || !parent) return;
    const LeaderboardPrizeAmounts prize = prizeToAward->Amounts();
    const std::pair<int, IPrizeWallet*> lines[] = {
        {prize.coins, coins}, {prize.hints, hints}, {prize.undos, undos}, {prize.inversions, inverts},
        {prize.extraBottles, extraBottles}};
    for (const auto& [amount, wallet] : lines) {
        if (amount <= 0) continue;
        Line line = itemTemplate(parent.Get());
        if (line.icon && wallet) line.icon->sprite = wallet->Icon();
        if (line.amount) line.amount->text = "+" + std::to_string(amount);
        if (fader) fader->objects.push_back({UiElement(line.icon), UiElement(line.amount)});
    }
}

void RewardGiver::Credit() {
    if (!prizeToAward || !prizeToAward->HasPrize()) return;
    const LeaderboardPrizeAmounts prize = prizeToAward->Amounts();
    const std::pair<int, IPrizeWallet*> credits[] = {
        {prize.undos, undos}, {prize.inversions, inverts}, {prize.extraBottles, extraBottles}, {prize.hints, hints},
        {prize.coins, coins}};
    for (const auto& [amount, wallet] : credits)
        if (amount > 0 && wallet) wallet->Add(amount);
    prizeToAward->Clear();
}

void RewardGiver::Activated() {
    pressed_ = false;
    ShowRank();
    MakeLines();
    SecventialFader* fader = secventialFader.Get();
    if (fader) fader->CreateAnimationOutInstant(false).Play();
    engine::Button* button = nextLevelButton.Get();
    if (button) button->interactable = false;
    Credit();
    UIBehaviour_Component::Activated();

    engine::Handle<RewardGiver> self(this);
    // Reactivation within the delay must not leave two fade-ins queued.
    engine::RoutineScheduler::Main().Stop(delayedFade_);
    delayedFade_ = engine::RoutineScheduler::Main().CallDelayed(kAnimationDelay, [self] {
        // The view may have closed or gone during the delay.
        if (!self || !self->activated_) return;
        engine::Handle<engine::Button> button = self->nextLevelButton;
        SecventialFader* fader = self->secventialFader.Get();
        engine::Sequence in = fader ? fader->CreateAnimationIn(false) : engine::Sequence();
        // An inactive sequence would bring no completion, so the button is enabled directly.
        if (!in.IsActive()) {
            if (button) button->interactable = true;
            return;
        }
        in.OnComplete([button] {
            if (button) button->interactable = true;
        });
        in.Play();
    });
}

void RewardGiver::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Cancels a fade-in still waiting out the delay, so it cannot run on lines about to be
    // removed.
    engine::RoutineScheduler::Main().Stop(delayedFade_);
    RemoveLines();
}

void RewardGiver::RemoveLines() {
    if (engine::SceneObject* p = parent.Get())
        for (engine::SceneObject* child : p->Children()) child->Destroy();
    if (SecventialFader* fader = secventialFader.Get()) fader->objects.clear();
}

}  // namespace ui
