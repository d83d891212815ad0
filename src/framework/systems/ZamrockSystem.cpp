#include "framework/systems/ZamrockSystem.h"

#include "engine/io/CompositeFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"

namespace framework {

namespace {
const engine::Time& Now() { return engine::Engine::Current().GetTime(); }

// Routines of services live on the dispatcher component, so they end with it.
engine::Handle<engine::Object> DispatcherOwner() { return engine::Handle<engine::Object>(Dispatcher::Instance()); }
}  // namespace

void ZamrockSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("dependencies", dependencies);
    v.Field("_useFailsafe", useFailsafe);
    v.Field("_forceInitTime", forceInitTime);
}

Listener<> ZamrockSystem::MarkInitializedListener() { return Listener<>::Bind(this, &ZamrockSystem::MarkInitialized); }

void ZamrockSystem::Initialize() {
    state_.initStartTime = Now().realtimeSinceStartup;
    state_.initStartFrame = Now().frameCount;
    Log::Message("Initializing <color=#0000FF> " + Name() + " </color>....");
    if (useFailsafe) {
        engine::RoutineScheduler::Main().Stop(state_.forceInitRoutine);
        state_.forceInitRoutine = engine::RoutineScheduler::Main().Start(FailsafeRoutine(), {}, DispatcherOwner());
    }
    // A second start before the first reported must not leave two hooks.
    onSystemInitialized -= MarkInitializedListener();
    onSystemInitialized += MarkInitializedListener();
}

void ZamrockSystem::Reset() { state_.initialized = false; }

void ZamrockSystem::MarkInitialized() {
    state_.initialized = true;
    if (state_.forceInitRoutine.IsValid()) {
        engine::RoutineScheduler::Main().Stop(state_.forceInitRoutine);
        state_.forceInitRoutine = {};
    }
    onSystemInitialized -= MarkInitializedListener();
    state_.initializationTime = static_cast<float>(Now().realtimeSinceStartup - state_.initStartTime);
    state_.initializationFrames = static_cast<int>(Now().frameCount - state_.initStartFrame);
    Log::Message(engine::Format("<color=#0000FF> {0} </color> initialized in Time:{1}  Frames:{2}.  STARTED AT: {3}",
                                {Name(), state_.initializationTime, state_.initializationFrames,
                                 state_.initStartTime}));
}

void ZamrockSystem::LogMainThread(std::string message) {
    Dispatcher::RunOnMain([message = std::move(message)] { Log::Message(message); });
}

engine::Routine ZamrockSystem::FailsafeRoutine() {
    co_await engine::WaitSeconds(forceInitTime);
    if (Initialized()) co_return;
    state_.wasForceInit = true;
    state_.forceInitRoutine = {};  // this routine is ending; nothing to stop
    MarkInitialized();
    Log::Warning("Forcefully initializing system: " + Name());
    platform::AnalyticsClient::Instance().LogEvent(
        std::string(FORCE_INIT_EVENT),
        {{"system", Name()}, {"time", static_cast<double>(state_.initializationTime)}});
}

}  // namespace framework
