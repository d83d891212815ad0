#pragma once
// The base of every long-lived service asset (storage, remote configuration,
// localisation, ads, the UI service and the others).
//
// Contract:
// - A service never starts itself: an initializer calls Initialize() once the
//   services it depends on report Initialized().
// - Initialize() overrides call the base first, do their work and, when done
//   (at once or frames later), raise onSystemInitialized through
//   ActionExtensions::Fire. The base has hooked MarkInitialized to it, so the
//   service then reports Initialized().
// - With the failsafe on, a service that has not reported within
//   _forceInitTime seconds (game time) is marked initialised anyway, with the
//   warning "Forcefully initializing system: <name>" and the analytics event
//   "system_force_init" {"system": name, "time": seconds since Initialize}.
// - Reset() returns the service to "not initialised"; overrides also drop
//   their own run-time state.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/events/Action.h"

namespace framework {

class ZamrockSystem : public engine::Asset {
    VIALMIX_TYPE(ZamrockSystem, engine::Asset)
public:
    static constexpr std::string_view FORCE_INIT_EVENT = "system_force_init";

    // Data: "dependencies" (names of services), "_useFailsafe", "_forceInitTime".
    void Fields(engine::FieldVisitor& v) override;

    virtual bool Initialized() const { return state_.initialized; }
    virtual void Initialize();
    virtual void Reset();

    // Services that must report initialised before this one is started.
    std::vector<ZamrockSystem*> dependencies;
    // Raised by the service itself when it has finished starting.
    Action<> onSystemInitialized;

    bool useFailsafe = false;
    float forceInitTime = 0.f;

    // What the last start measured (recorded and logged only).
    float initializationTime() const { return state_.initializationTime; }
    int initializationFrames() const { return state_.initializationFrames; }
    bool wasForceInit() const { return state_.wasForceInit; }

protected:
    ZamrockSystem() = default;
    explicit ZamrockSystem(std::string name) : Asset(std::move(name)) {}

    void MarkInitialized();
    // Logs `message` on the main thread at the dispatcher's next drain; safe
    // from any thread.
    void LogMainThread(std::string message);

private:
    engine::Routine FailsafeRoutine();
    Listener<> MarkInitializedListener();

    struct State {
        float initializationTime = 0.f;
        int initializationFrames = 0;
        bool wasForceInit = false;
        double initStartTime = 0.0;
        long long initStartFrame = 0;
        bool initialized = false;
        engine::RoutineHandle forceInitRoutine;
    } state_;
};

}  // namespace framework
