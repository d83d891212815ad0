#pragma once
// Starts an ordered sequence of services, each as soon as the services it
// depends on report initialised.
//
// Contract:
// - Init() resets every service of the sequence, then runs one pass per frame
//   (a routine on the main routine scheduler, owned by the dispatcher
//   component) until every service reports initialised. The first pass runs
//   inside Init. Calling Init again stops the running pass routine first.
// - A pass walks the sequence in list order and takes each entry not yet
//   handled whose dependencies all report Initialized(). A taken service that
//   does not yet report initialised has its Initialize() queued with
//   Dispatcher::RunOnMain (it runs at the next drain, never inside the pass);
//   one already initialised is not started again. So a dependant starts at
//   least one frame after the last of its dependencies reported.
// - Once every service reports initialised, _onAllSystemsHandled is raised
//   from the dispatcher's next drain, once per Init.
// - Raising _whenToInitialize calls Init while the asset is enabled (from its
//   load, or Enable() for assets made in code).
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystem.h"

namespace framework {

class ZamrockSystemsInitializer : public engine::Asset {
    VIALMIX_TYPE(ZamrockSystemsInitializer, engine::Asset)
public:
    struct SystemData {
        ZamrockSystem* system = nullptr;
        bool initCalled = false;
    };
    struct InitSequence {
        std::vector<SystemData> systemsToInitialize;
    };

    ZamrockSystemsInitializer() = default;
    explicit ZamrockSystemsInitializer(std::string name) : Asset(std::move(name)) {}
    ~ZamrockSystemsInitializer() override;

    // Data: "_sequence" (names of services, in order), "_whenToInitialize",
    // "_onAllSystemsHandled" (event names).
    void Fields(engine::FieldVisitor& v) override;
    // Resets the sequence and enables the asset.
    void OnLoaded() override;

    // Replaces the sequence (code-made assets and tests).
    void SetSequence(std::vector<ZamrockSystem*> systems);
    const InitSequence& sequence() const { return data_.sequence; }

    void Init();
    // Every entry's initCalled to false, then its service's Reset(); starts nothing.
    void ResetSystems();
    // True when every entry has a service that reports initialised (true for
    // an empty sequence).
    bool AllSystemsInitialized() const;

    void Enable();
    void Disable();

    SimpleEvent* whenToInitialize = nullptr;
    SimpleEvent* onAllSystemsHandled = nullptr;

    // Services handled since the last Init, in the order handled, and those
    // still waiting.
    const std::vector<ZamrockSystem*>& initCalled() const { return data_.initCalled; }
    const std::vector<ZamrockSystem*>& leftToInitialize() const { return data_.leftToInitialize; }

private:
    engine::Routine PassRoutine();
    // One pass; true when every service now reports initialised.
    bool Pass();
    bool DependenciesInitialized(const ZamrockSystem& system) const;

    struct Data {
        std::vector<ZamrockSystem*> sequenceData;  // as listed in data
        InitSequence sequence;
        std::vector<ZamrockSystem*> initCalled;
        std::vector<ZamrockSystem*> leftToInitialize;
        engine::RoutineHandle systemsRoutine;
        SimpleEvent* subscribedTo = nullptr;
    } data_;
};

}  // namespace framework
