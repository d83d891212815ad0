#include "framework/systems/ZamrockSystemsInitializer.h"

#include <algorithm>

#include "engine/io/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/Log.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockSystemsInitializer);

namespace {
std::string RealTimeText() {
    return engine::Culture::Current().FormatGeneral(engine::Engine::Current().GetTime().realtimeSinceStartup, 7);
}
}  // namespace

ZamrockSystemsInitializer::~ZamrockSystemsInitializer() {
    // The scheduler may outlive this asset; its routine must not.
    if (data_.systemsRoutine.IsValid()) engine::RoutineScheduler::Main().Stop(data_.systemsRoutine);
}

void ZamrockSystemsInitializer::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_sequence", data_.sequenceData);
    v.Field("_whenToInitialize", whenToInitialize);
    v.Field("_onAllSystemsHandled", onAllSystemsHandled);
}

void ZamrockSystemsInitializer::OnLoaded() {
    SetSequence(data_.sequenceData);
    ResetSystems();
    Enable();
}

void ZamrockSystemsInitializer::SetSequence(std::vector<ZamrockSystem*> systems) {
    data_.sequenceData = std::move(systems);
    data_.sequence.systemsToInitialize.clear();
    for (ZamrockSystem* s : data_.sequenceData) data_.sequence.systemsToInitialize.push_back({s, false});
}

void ZamrockSystemsInitializer::Enable() {
    Disable();
    if (!whenToInitialize) return;
    whenToInitialize->Subscribe(Listener<>::Bind(this, &ZamrockSystemsInitializer::Init));
    data_.subscribedTo = whenToInitialize;
}

void ZamrockSystemsInitializer::Disable() {
    if (data_.subscribedTo)
        data_.subscribedTo->Unsubscribe(Listener<>::Bind(this, &ZamrockSystemsInitializer::Init));
    data_.subscribedTo = nullptr;
}

void ZamrockSystemsInitializer::ResetSystems() {
    for (SystemData& entry : data_.sequence.systemsToInitialize) {
        entry.initCalled = false;
        if (entry.system) entry.system->Reset();
    }
}

bool ZamrockSystemsInitializer::AllSystemsInitialized() const {
    return std::all_of(data_.sequence.systemsToInitialize.begin(), data_.sequence.systemsToInitialize.end(),
                       [](const SystemData& e) { return e.system && e.system->Initialized(); });
}

void ZamrockSystemsInitializer::Init() {
    Log::Message("<color=#FFFFFF>Initializer</color>: [" + Name() + "]->START" + RealTimeText());
    ResetSystems();
    data_.initCalled.clear();
    data_.leftToInitialize.clear();
    for (std::size_t i = 0; i < data_.sequence.systemsToInitialize.size(); ++i) {
        const SystemData& entry = data_.sequence.systemsToInitialize[i];
        if (entry.system) data_.leftToInitialize.push_back(entry.system);
        else Log::Error("Initializer [" + Name() + "]: entry " + std::to_string(i) + " names no system; it never reports.");
    }
    // A pass routine of an earlier Init would keep taking entries of this one.
    if (data_.systemsRoutine.IsValid()) engine::RoutineScheduler::Main().Stop(data_.systemsRoutine);
    data_.systemsRoutine = engine::RoutineScheduler::Main().Start(
        PassRoutine(), {}, engine::Handle<engine::Object>(Dispatcher::Instance()));
}

engine::Routine ZamrockSystemsInitializer::PassRoutine() {
    while (!Pass()) co_await engine::NextFrame();
}

bool ZamrockSystemsInitializer::DependenciesInitialized(const ZamrockSystem& system) const {
    for (const ZamrockSystem* dependency : system.dependencies) {
        if (dependency && dependency->Initialized()) continue;
        const std::string name = dependency ? dependency->Name() : std::string("<none>");
        const bool nowReady = dependency && dependency->Initialized();
        Log::Message("<color=#FFFFFF>Initializer</color>: Dependency " + name + " - " +
                     (nowReady ? "<color=#00FF00>Initialized</color>" : "<color=#FF0000>NOT Initialized</color>"));
        return false;
    }
    return true;
}

bool ZamrockSystemsInitializer::Pass() {
    bool tookAny = false;
    for (SystemData& entry : data_.sequence.systemsToInitialize) {
        if (entry.initCalled || !entry.system) continue;
        if (!DependenciesInitialized(*entry.system)) continue;
        ZamrockSystem* system = entry.system;
        if (!system->Initialized()) {
            engine::Handle<engine::Object> alive(system);
            Dispatcher::RunOnMain([system, alive] {
                if (alive) system->Initialize();
            });
        }
        entry.initCalled = true;
        data_.initCalled.push_back(system);
        auto& left = data_.leftToInitialize;
        if (auto it = std::find(left.begin(), left.end(), system); it != left.end()) left.erase(it);
        tookAny = true;
    }
    if (tookAny) {
        std::string names;
        for (const ZamrockSystem* s : data_.leftToInitialize) names += (names.empty() ? "" : ", ") + s->Name();
        Log::Message("Initializer: <color=#00FF00>ZamrockSystemsInitializer: " + std::to_string(data_.initCalled.size()) +
                     " systems.</color>\n<color=#FF0000>Left to handle: (" +
                     std::to_string(data_.leftToInitialize.size()) + ")=[" + names + "]</color>");
    }
    if (!AllSystemsInitialized()) return false;
    Log::Message("Initializer: <color=#FFFF00>ALL systems handled " + Name() + "!</color>. initialized in: " +
                 RealTimeText());
    engine::Handle<engine::Object> alive(this);
    SimpleEvent* done = onAllSystemsHandled;
    Dispatcher::RunOnMain([alive, done] {
        if (alive && done) done->Invoke();
    });
    return true;
}

}  // namespace framework
