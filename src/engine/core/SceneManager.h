#pragma once
// Scenes by name and build index, their asynchronous loading, the component
// step driver and the end-of-frame destroy queue. One per Engine.
//
// Asynchronous load, one frame per stage, one load at a time in request order:
//   frame 1: the builder runs (progress 0.9 * steps done / all steps);
//   then one added build step per frame;
//   then progress holds at 0.9 while activation is not allowed;
//   then, on the first frame activation is allowed: a Single load unloads
//   every other scene, the scene activates (its active objects' components
//   wake and enable), progress becomes 1, IsDone() turns true, `sceneLoaded`
//   is raised, then the operation's `completed`.
// Loads advance at the start of each frame's EarlyUpdate phase.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;
// A template (prefab): builds an object tree under `parent` (or as a root of
// the active scene when null) and returns its root.
using Template = std::function<SceneObject*(SceneObject* parent)>;

class SceneLoadOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // True by default; while false the load stops at 0.9 and never finishes.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // The scene being loaded; loaded once IsDone().
    Scene* GetScene() const { return scene_.Get(); }
    LoadSceneMode Mode() const { return mode_; }

    CallbackList<SceneLoadOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
    bool allowActivation_ = true;
    bool built_ = false;
    int stepsDone_ = 0;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    std::string name_;
    int buildIndex_ = -1;
    Handle<Scene> scene_;
};

class SceneManager {
public:
    SceneManager();
    // Destroys every scene now (components get OnDisable and OnDestroy).
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Refused (logged) when the name or the index is taken.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);

    // Null (logged) for an unknown scene.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    // Builds and activates at once (raising `sceneLoaded`); null when unknown.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode);
    // An empty scene made in code, loaded at once (tests, tools).
    Scene& CreateScene(std::string name);
    // Its objects are destroyed at the end of the frame, except roots kept
    // across loads, which move to the persistent scene. It stops counting as
    // loaded at once.
    void UnloadScene(Scene& scene);

    // Loaded scenes in load order (not the persistent one).
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Where NewObject puts roots: the first loaded scene unless set; a Single
    // load makes its scene active. Null when nothing is loaded.
    Scene* ActiveScene() const;
    void SetActiveScene(Scene& scene);
    // Holds roots kept across loads; always loaded.
    Scene& PersistentScene() { return *persistent_; }

    // Active objects only, across loaded scenes and the persistent one.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    // Calls the template with every object it creates held dormant; they wake
    // (when active) after it returns, so components see the fields it set.
    SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);
    // A root in the active scene (made when none), or a child of `parent`.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);

    CallbackList<Scene&, LoadSceneMode> sceneLoaded;

    // Frame loop hooks (the Engine wires them into the phases).
    void AdvanceLoads();                 // EarlyUpdate
    void Update(const Time& time);       // components' Update (and Start)
    void LateUpdate(const Time& time);   // components' LateUpdate
    void FlushDestroyed();               // EndOfFrame

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    struct Registered {
        int buildIndex;
        std::string name;
        SceneBuilder builder;
    };
    const Registered* Lookup(std::string_view name) const;
    const Registered* Lookup(int buildIndex) const;
    std::shared_ptr<SceneLoadOperation> QueueLoad(const Registered* entry, LoadSceneMode mode);
    Scene& NewScene(std::string name, int buildIndex);
    void Activate(Scene& scene, LoadSceneMode mode);
    void UnloadOthers(Scene& keep);

    // Component steps.
    bool IsLive(const SceneObject& object) const;
    void Reconcile(SceneObject& object);
    void Reconcile(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void OnCreated(SceneObject& object);
    void Compact();

    std::vector<Registered> registered_;
    std::vector<std::unique_ptr<Scene>> scenes_;   // loaded, loading and unloading
    std::unique_ptr<Scene> persistent_;
    Handle<Scene> active_;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    std::vector<std::variant<Handle<SceneObject>, Handle<Component>>> pendingDestroy_;
    std::vector<Component*> updateList_;
    bool updateListHoles_ = false;
    int passDepth_ = 0;
    int instantiateDepth_ = 0;
    std::vector<Handle<SceneObject>> held_;
    bool tearingDown_ = false;
};

}  // namespace engine
