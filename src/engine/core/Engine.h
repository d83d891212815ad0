#pragma once
// engine/core: objects and handles, the type and component registries, data
// assets and their database, scenes, scene objects and components with their
// step order, transforms (world and rect), the frame loop and its phases,
// time, input, the backend interface with the headless driver, routines and
// signals, and the engine log. Everything else in src/engine builds on core;
// core includes none of it.
//
// The process's engine: backend, frame loop (with time, input and the
// application notifications), asset database and scene manager, wired
// together. The scene manager's hooks occupy the first slot of EarlyUpdate
// (loads), Update and LateUpdate (components) and EndOfFrame (destroys).
//
// The folders above core (tweens, audio, the scene renderer) join every new
// engine through EngineModule registrations made by their own .cpp files, so
// core includes none of their headers.
//
// Engine::Current() is the instance game code reaches; it is made headless on
// first use. The app calls Reset(its backend) at start; tests call Reset() to
// begin from a clean engine. Teardown destroys scenes (components get
// OnDisable/OnDestroy while Current() still answers) before assets.

#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Backend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine;

// A subsystem above core that hooks itself into each engine. Modules attach
// in ascending `order` after the core phase handlers, and detach in
// descending order before the scenes are destroyed.
struct EngineModule {
    int order;
    void (*attach)(Engine&);
    void (*detach)(Engine&);  // may be null
};

// Called from a static initialiser (see EngineModuleRegistrar).
void RegisterEngineModule(const EngineModule& module);

struct EngineModuleRegistrar {
    explicit EngineModuleRegistrar(const EngineModule& module) { RegisterEngineModule(module); }
};

class Engine {
public:
    // A null backend means a HeadlessBackend at 1/60 s.
    explicit Engine(std::unique_ptr<Backend> backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    // Destroys the current engine (if any) and makes a fresh one.
    static Engine& Reset(std::unique_ptr<Backend> backend = nullptr);

    Backend& GetBackend() { return *backend_; }
    // Null unless the backend is headless.
    HeadlessBackend* Headless() { return dynamic_cast<HeadlessBackend*>(backend_.get()); }
    FrameLoop& Loop() { return *loop_; }
    SceneManager& Scenes() { return *scenes_; }
    AssetDatabase& Assets() { return *assets_; }
    Input& GetInput() { return loop_->GetInput(); }
    Application& App() { return loop_->App(); }
    const Time& GetTime() const { return loop_->GetTime(); }

private:
    // Declaration order is teardown order reversed: scenes go first.
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<SceneManager> scenes_;
};

// A root of the active scene (made when none is loaded), or a child of
// `parent`: what template builders call to make their objects.
SceneObject* NewObject(std::string name, SceneObject* parent = nullptr);
// Calls the template under `parent` (see SceneManager::Instantiate), using the
// parent's scene manager, or the current engine's for a root.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);

}  // namespace engine
