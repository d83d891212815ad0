/*
 * Turns the running count reported by a particle progress into wallet credit. SetProgress works
 * out how many coins are new, takes them off the pending count and starts a routine that adds them
 * to the resource. A level's end or a new flight sets the counting back to zero. The progress is
 * followed either from enable to disable or from activation to deactivation, depending on
 * subscribeToProgressOnEnable.
 */
#include "economy/rewards/RewardsGiver.h"

#include <map>

#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(RewardsGiver);

namespace {
// Only the addresses of these tags matter: they tell this object's listeners apart, so the equal
// values do no harm, but each must stay a variable of its own.
constexpr char kLevelEndedTag = 0;
constexpr char kFlightStartTag = 0;
constexpr char kProgressTag = 0;
constexpr char kBurstTag = 0;
// Wiring errors reach the console, not only the crash log.
constexpr int kWiringErrorLevel = 1;

// Which giver follows which particle progress, to catch a shared one.
std::map<const ui::UI_ParticlesProgress*, engine::Handle<RewardsGiver>>& Followers() {
    // The values are handles, so a giver that has been destroyed reads as empty and does not count
    // as sharing the progress.
    static std::map<const ui::UI_ParticlesProgress*, engine::Handle<RewardsGiver>> followers;
    return followers;
}
}  // namespace

void RewardsGiver::Awake() { resource_ = defaultResource; }

void RewardsGiver::OnEnable() {
    if (subscribeToProgressOnEnable) FollowProgress(true);
    if (levelManager)
        levelManager->OnLevelEnded += framework::Listener<>::ForTarget(this, &kLevelEndedTag, [this] {
            ResetLastResourceReceived();
        });
    if (startResourceAnimation)
        startResourceAnimation->Subscribe(framework::Vector2IntEvent::ListenerType::ForTarget(
            this, &kFlightStartTag,
            [this](const engine::Vec2&, const int&, framework::SimpleEvent* const&) { ResetLastResourceReceived(); }));
}

void RewardsGiver::OnDisable() {
    if (subscribeToProgressOnEnable) FollowProgress(false);
    // The listener is matched by target and tag, not by its function, so an empty one is enough to
    // remove it.
    if (levelManager) levelManager->OnLevelEnded -= framework::Listener<>::ForTarget(this, &kLevelEndedTag, [] {});
    if (startResourceAnimation)
        startResourceAnimation->Unsubscribe(framework::Vector2IntEvent::ListenerType::ForTarget(
            this, &kFlightStartTag, [](const engine::Vec2&, const int&, framework::SimpleEvent* const&) {}));
}

// Drops the progress whichever way it was followed; when it was already dropped, this does nothing
// more.
void RewardsGiver::OnDestroy() {
    engine::RoutineScheduler::Main().Stop(routineHandle_);
    FollowProgress(false);
}

void RewardsGiver::Activated() {
    UIBehaviour_Component::Activated();
    if (!subscribeToProgressOnEnable) FollowProgress(true);
}

void RewardsGiver::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!subscribeToProgressOnEnable) FollowProgress(false);
}

void RewardsGiver::FollowProgress(bool on) {
    if (!on) {
        if (ui::UI_ParticlesProgress* progress = followed_.Get()) {
            progress->OnProgressChanged -= framework::Listener<int>::ForTarget(this, &kProgressTag, [](int) {});
            progress->OnBurstStarted -= framework::Listener<int>::ForTarget(this, &kBurstTag, [](int) {});
            auto it = Followers().find(progress);
            // Another giver may have taken over the entry since, and its entry must stay.
            if (it != Followers().end() && it->second.Get() == this) Followers().erase(it);
        }
        followed_ = {};
        return;
    }
    ui::UI_ParticlesProgress* progress = particlesProgress.Get();
    // Following the same progress twice would add the listeners twice, and this return prevents
    // it.
    if (!progress || followed_.Get() == progress) return;
    auto& followers = Followers();
    auto it = followers.find(progress);
    if (it != followers.end() && it->second && it->second.Get() != this)
        framework::Log::Error(Name() + ": " + kSharedProgressError + " (" + progress->Owner()->Name() + ")", {}, kWiringErrorLevel);
    // Both sides must have no pending count or share the same one; one set alone, or two different
    // ones, is reported. Either wiring error is only logged, and the progress is followed all the
    // same.
    if ((progress->coinsToAward != nullptr) != (coinsToAward != nullptr) ||
        (coinsToAward && progress->coinsToAward != coinsToAward))
        framework::Log::Error(Name() + ": " + kPendingPairError + " (" + progress->Owner()->Name() + ")", {}, kWiringErrorLevel);
    followers[progress] = engine::Handle<RewardsGiver>(this);
    progress->OnProgressChanged += framework::Listener<int>::ForTarget(this, &kProgressTag, [this](int n) { SetProgress(n); });
    // A flight asked of the animator directly raises no start event: its
    // count starts over all the same.
    progress->OnBurstStarted += framework::Listener<int>::ForTarget(this, &kBurstTag, [this](int) { ResetLastResourceReceived(); });
    followed_ = progress;
}

void RewardsGiver::ResetLastResourceReceived() {
    // Without this, after a flight that ended at 5 the next flight's counts 1 to 5 would be
    // ignored as not above the last one.
    lastReceived_ = 0;
    amount_ = 0;
}

void RewardsGiver::SetProgress(int coinsAmount) {
    // The count is a running total, so a repeated or lower one brings nothing new. Counts of 3 and
    // then 5 give deltas of 3 and 2, and the pending count falls by 5 in all.
    if (coinsAmount <= lastReceived_) return;
    const int delta = coinsAmount - lastReceived_;
    amount_ += delta;
    if (coinsToAward) coinsToAward->SetValue(coinsToAward->Value() - delta);
    lastReceived_ = coinsAmount;
    auto& scheduler = engine::RoutineScheduler::Main();
    // Stopping the old routine loses no coins: what it has not credited is still in amount_, and
    // the new routine starts from that.
    scheduler.Stop(routineHandle_);
    routineHandle_ = scheduler.Start(CreditRoutine(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine RewardsGiver::CreditRoutine() {
    // Takes the whole waiting amount as one step, so 5 coins are credited in a single pass and the
    // loop ends on the next frame.
    int increment = amount_;
    while (amount_ > 0) {
        amount_ -= increment;
        if (amount_ < 0) {
            // Cuts the step to what was left: a step of 5 against 3 leaves amount_ at -2, so the
            // step becomes 3 and no more than the waiting amount is credited.
            increment += amount_;
            amount_ = 0;
        }
        if (resource_) resource_->SetValue(resource_->Value() + increment);
        co_await engine::NextFrame();
    }
}

}  // namespace economy
