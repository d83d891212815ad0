/*
 * Builds an engine from its backend, loop, assets and scenes, and connects them by adding scene
 * and routine handlers to the loop's phases. Modules wait in a sorted static list that the
 * constructor walks, so one registered later joins only engines built after it. A single global
 * pointer holds the engine used when no parent is given.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
Engine* current = nullptr;

// Function-local so registrations from other translation units' static
// initialisers never meet an unconstructed list.
std::vector<EngineModule>& Modules() {
    static std::vector<EngineModule> modules;
    return modules;
}
}  // namespace

void RegisterEngineModule(const EngineModule& module) {
    auto& modules = Modules();
    // upper_bound inserts after equal orders, so ties keep registration order: with 10 and 20
    // present, another 10 lands between them.
    modules.insert(std::upper_bound(modules.begin(), modules.end(), module,
                                    [](const EngineModule& a, const EngineModule& b) { return a.order < b.order; }),
                   module);
}

Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      loop_(std::make_unique<FrameLoop>(*backend_)),
      assets_(std::make_unique<AssetDatabase>()),
      scenes_(std::make_unique<SceneManager>()) {
    SceneManager* scenes = scenes_.get();
    loop_->AddPhaseHandler(Phase::EarlyUpdate, [scenes](const Time&) { scenes->AdvanceLoads(); });
    loop_->AddPhaseHandler(Phase::Update, [scenes](const Time& t) { scenes->Update(t); });
    loop_->AddPhaseHandler(Phase::LateUpdate, [scenes](const Time& t) { scenes->LateUpdate(t); });
    loop_->AddPhaseHandler(Phase::EndOfFrame, [scenes](const Time&) { scenes->FlushDestroyed(); });
    // Phases run in enum order, so adding this last does not make routines run last; they still
    // precede LateUpdate.
    loop_->AddPhaseHandler(Phase::Routines, [](const Time& t) { RoutineScheduler::Main().Advance(t); });
    for (const EngineModule& m : Modules()) m.attach(*this);
}

Engine::~Engine() {
    // Routines may hold owners from our scenes; end them before the scenes go.
    RoutineScheduler::Main().Clear();
    const auto& modules = Modules();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it)
        if (it->detach) it->detach(*this);
    // The loop's handlers keep a raw pointer to the scene manager, so no frame may run from here
    // on.
    scenes_.reset();
    assets_.reset();
    loop_.reset();
    backend_.reset();
}

Engine& Engine::Current() {
    if (!current) current = new Engine();
    return *current;
}

Engine& Engine::Reset(std::unique_ptr<Backend> backend) {
    delete current;  // `current` still answers while the old engine tears down
    // Cleared so that a throwing constructor leaves null here, not a pointer to the deleted
    // engine.
    current = nullptr;
    current = new Engine(std::move(backend));
    return *current;
}

SceneObject* NewObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return Engine::Current().Scenes().CreateObject(std::move(name));
}

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    SceneManager& scenes = parent ? parent->GetScene()->Manager() : Engine::Current().Scenes();
    return scenes.Instantiate(tmpl, parent);
}

}  // namespace engine
