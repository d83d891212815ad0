/*
 * Runs two routines on the main scheduler: a loop that decides on each pass whether to probe, and
 * the probe itself. A probe goes from CheckInternetConnection through its attempts to
 * OnProbeResult, which calls SetFlag only when the result differs from the flag. Both handles live
 * in `state_`; they tell the loop whether a probe is still running and let Reset stop both
 * routines.
 */
#include "services/connectivity/InternetReachability.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/CompositeFormat.h"
#include "engine/net/HttpRequest.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"

namespace services {

VIALMIX_REGISTER_TYPE(InternetReachability);

namespace {
double RealTime() { return engine::Engine::Current().GetTime().realtimeSinceStartup; }

engine::Handle<engine::Object> DispatcherOwner() {
    return engine::Handle<engine::Object>(framework::Dispatcher::Instance());
}
}  // namespace

void InternetReachability::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_checkInterval", checkInterval);
    v.Field("_recheckWait", recheckWait);
    v.Field("_retryAttempts", retryAttempts);
    v.Field("_link", link);
}

void InternetReachability::Initialize() {
    ZamrockSystem::Initialize();
    auto& scheduler = engine::RoutineScheduler::Main();
    // A repeated Initialize replaces the loop instead of adding a second one. A probe already
    // running is left alone, and its handle stays in `state_`, so the new loop still sees it.
    scheduler.Stop(state_.loop);
    state_.loop = scheduler.Start(Loop(), {}, DispatcherOwner());
}

void InternetReachability::Reset() {
    ZamrockSystem::Reset();
    auto& scheduler = engine::RoutineScheduler::Main();
    scheduler.Stop(state_.loop);
    scheduler.Stop(state_.probe);
    // The handles may be cleared only after both routines are stopped, as they are the means of
    // stopping them. Clearing also allows the empty-link message to be logged again. The flag is
    // written directly here, so listeners get no event.
    state_ = {};
    hasInternet = false;
    rtt = 0.f;
}

bool InternetReachability::IsProbing() const { return engine::RoutineScheduler::Main().IsRunning(state_.probe); }

void InternetReachability::SetFlag(bool value) {
    // The flag is stored before the event fires, so a listener that reads `hasInternet` sees the
    // same value it was passed.
    hasInternet = value;
    framework::ActionExtensions::Fire(onInternetConnectionChanged, value);
    framework::Log::Message(engine::Format(CHANGED_MESSAGE, {value, rtt}));
}

engine::Routine InternetReachability::Loop() {
    for (;;) {
        const bool network =
            engine::Engine::Current().GetBackend().Reachability() != engine::NetworkReachability::NotReachable;
        if (network && !link.empty()) {
            if (!IsProbing())
                state_.probe = engine::RoutineScheduler::Main().Start(
                    CheckInternetConnection([this](bool result) { OnProbeResult(result); }), {}, DispatcherOwner());
        } else {
            if (link.empty() && !state_.emptyLinkLogged) {
                state_.emptyLinkLogged = true;
                framework::Log::Message("Connectivity probe off: the setting _link of " + Name() +
                                        " is empty, so HasInternet stays False.");
            }
            // Going offline is announced once, on the pass that finds the flag still true; later
            // passes find it false and stay silent.
            if (hasInternet) SetFlag(false);
            hasInternet = false;
        }
        // This does not wait for the probe started above, so a system that is ready may still show
        // `hasInternet` false.
        if (!Initialized()) framework::ActionExtensions::Fire(onSystemInitialized);
        co_await engine::WaitSeconds(checkInterval);
    }
}

engine::Routine InternetReachability::CheckInternetConnection(std::function<void(bool)> callback) {
    bool result = false;
    // The wait falls only between attempts: with 3 attempts there are at most 2 waits, and none
    // after a success. With `retryAttempts` at 0 or less the body is skipped and the callback gets
    // false.
    for (int attempt = 1; attempt <= retryAttempts; ++attempt) {
        const double start = RealTime();
        rtt = 0.f;
        bool answered = false;
        // The lambda may refer to a local because this routine stays suspended, with its frame
        // alive, until the attempt has ended.
        engine::Routine check = AttemptCheck([&answered](bool ok) { answered = ok; });
        co_await std::move(check);
        result = answered;
        // Covers the latest attempt alone, without earlier attempts or waits, and is set after a
        // failed one too. It is stored before the callback runs because SetFlag logs it.
        rtt = static_cast<float>(RealTime() - start);
        if (result) break;
        if (attempt < retryAttempts && recheckWait > 0.f) co_await engine::WaitSeconds(recheckWait);
    }
    framework::ActionExtensions::Fire(callback, result);
}

engine::Routine InternetReachability::AttemptCheck(std::function<void(bool)> success) {
    auto request = engine::HttpRequest::Create(link);
    request->Send();
    co_await *request;
    framework::ActionExtensions::Fire(success, request->Result() == engine::HttpResult::Success);
}

void InternetReachability::OnProbeResult(bool result) {
    if (result == hasInternet) return;
    SetFlag(result);
}

}  // namespace services
