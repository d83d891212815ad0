#pragma once
// The process's engine: backend, frame loop (with time, input and the
// application notifications), asset database and scene manager, wired
// together. The scene manager's hooks occupy the first slot of EarlyUpdate
// (loads), Update and LateUpdate (components) and EndOfFrame (destroys).
//
// Engine::Current() is the instance game code reaches; it is made headless on
// first use. The app calls Reset(its backend) at start; tests call Reset() to
// begin from a clean engine. Teardown destroys scenes (components get
// OnDisable/OnDestroy while Current() still answers) before assets.

#include <memory>
#include <string>

#include "engine/AssetDatabase.h"
#include "engine/Backend.h"
#include "engine/FrameLoop.h"
#include "engine/HeadlessBackend.h"
#include "engine/SceneManager.h"

namespace engine {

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
