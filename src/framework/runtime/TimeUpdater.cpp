/*
 * Keeps one updater known through a shared handle and drives the subscribed timers from a single
 * scheduler routine. Subscribing the first timer starts the routine and removing the last one
 * stops it. Time stamps take a separate path: the config asset is looked up and cached, and its
 * cloud clock is asked, with a device clock as fallback.
 */
#include "framework/runtime/TimeUpdater.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(TimeUpdater);
VIALMIX_REGISTER_TYPE(TimeUpdaterConfig);

namespace {
engine::Handle<TimeUpdater>& Known() {
    static engine::Handle<TimeUpdater> instance;
    return instance;
}

// Looks through the loaded scenes first, then the persistent one, and skips components or owners
// already waiting to be destroyed, so a dying updater is not picked up again.
TimeUpdater* FindInScenes() {
    auto& scenes = engine::Engine::Current().Scenes();
    std::vector<engine::Scene*> all = scenes.LoadedScenes();
    all.push_back(&scenes.PersistentScene());
    for (engine::Scene* scene : all)
        for (engine::SceneObject* root : scene->Roots())
            for (TimeUpdater* t : root->GetComponentsInChildren<TimeUpdater>(false))
                if (t->IsAlive() && !t->IsDestroyPending() && !t->Owner()->IsDestroyPending()) return t;
    return nullptr;
}
}  // namespace

TimeUpdater* TimeUpdater::Instance() {
    auto& known = Known();
    if (known) return known.Get();
    if (TimeUpdater* found = FindInScenes()) {
        known = engine::Handle<TimeUpdater>(found);
        return found;
    }
    engine::SceneObject* object = engine::NewObject(std::string(OBJECT_NAME));
    object->KeepAcrossLoads();
    TimeUpdater* made = object->AddComponent<TimeUpdater>();
    // Storing the handle here makes the new updater known even if its Awake has not run yet.
    known = engine::Handle<TimeUpdater>(made);
    return made;
}

// Timers leave the list through this, so stopping or destroying one does not create an updater.
TimeUpdater* TimeUpdater::Existing() { return Known().Get(); }

void TimeUpdater::ResetForTests() { Known() = nullptr; }

void TimeUpdater::Awake() {
    auto& known = Known();
    if (!known) known = engine::Handle<TimeUpdater>(this);
    // An instance that Instance() found before it woke is already the known one and passes this
    // test.
    if (known.Get() != this) {
        Log::Warning("Destroying this instance of TimeUpdater because I found another one.");
        if (Owner()) Owner()->Destroy();
    }
}

void TimeUpdater::OnDestroy() {
    // Only the known instance clears the handle; a duplicate being destroyed leaves the survivor
    // known.
    if (Known().Raw() == this) Known() = nullptr;
    if (updateRoutine_.IsValid()) engine::RoutineScheduler::Main().Stop(updateRoutine_);
}

TimeUpdaterConfig* TimeUpdater::Config() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!config_)
        config_ = engine::Handle<TimeUpdaterConfig>(
            engine::Engine::Current().Assets().Find<TimeUpdaterConfig>(TimeUpdaterConfig::ASSET_NAME));
    return config_.Get();
}

std::int64_t TimeUpdater::GetTimestamp(engine::DateTimeKind kind) {
    TimeUpdaterConfig* config = Config();
    CloudTimeSystem* cloud = config ? config->CloudTime() : nullptr;
    static CloudTimeSystem deviceClock;  // offset 0: the device clock
    // Reached both when the config asset is absent and when it names no cloud time system.
    if (!cloud) cloud = &deviceClock;
    return kind == engine::DateTimeKind::Local ? cloud->GetLocalTimestamp() : cloud->GetUtcTimestamp();
}

bool TimeUpdater::IsSubscribed(const ITimerUpdater* timer) const {
    return std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
}

bool TimeUpdater::IsTicking() const { return engine::RoutineScheduler::Main().IsRunning(updateRoutine_); }

void TimeUpdater::Subscribe(ITimerUpdater* timer) {
    if (!timer) return;
    // A second entry would tick the timer twice a second, and Unsubscribe removes just one entry.
    if (IsSubscribed(timer)) {
        Log::Warning("Timer already subscribed!");
        return;
    }
    timers_.push_back(timer);
    if (!IsTicking())
        updateRoutine_ = engine::RoutineScheduler::Main().Start(TickRoutine(), {}, engine::Handle<engine::Object>(this),
                                                                engine::RoutineScheduler::Segment::SlowUpdate);
}

void TimeUpdater::Unsubscribe(ITimerUpdater* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it == timers_.end()) return;
    timers_.erase(it);
    if (timers_.empty() && IsTicking()) {
        engine::RoutineScheduler::Main().Stop(updateRoutine_);
        // The cleared handle lets the next Subscribe start a fresh routine, with a full second
        // before its first tick.
        updateRoutine_ = {};
    }
}

engine::Routine TimeUpdater::TickRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(1.0);
        // Update() may change the list, which would invalidate iterators. With A, B, C, if A
        // leaves, B moves to index 0 and C is ticked next; a timer added meanwhile is reached in
        // the same pass.
        for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i]->Update();
    }
}

}  // namespace framework
