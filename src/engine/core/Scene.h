#pragma once
// A loaded (or loading) set of root scene objects, made by a scene builder.
// Owned by the SceneManager; a Scene* stays valid until the scene is unloaded
// (hold Handle<Scene> to outlive that).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SceneManager;

class Scene : public Object {
    VIALMIX_TYPE(Scene, Object)
public:
    ~Scene() override;

    SceneManager& Manager() const { return *data_.manager; }
    // -1 for scenes not made from a registered builder.
    int BuildIndex() const { return data_.buildIndex; }
    // True once activated, until an unload begins.
    bool IsLoaded() const { return data_.live && !data_.unloading; }

    // Creates an active root object, last among the roots.
    SceneObject* CreateObject(std::string name);
    std::size_t RootCount() const { return data_.roots.size(); }
    std::vector<SceneObject*> Roots() const;
    // A root by name, or a path "root/child/..." of names.
    SceneObject* Find(std::string_view path) const;

    // For a builder that spreads its work over frames: each step added here
    // runs on a later frame of an asynchronous load, in order, before the
    // scene can activate. A synchronous load runs them all at once.
    void AddBuildStep(std::function<void(Scene&)> step);

private:
    friend class SceneManager;
    friend class SceneObject;
    Scene(SceneManager& manager, std::string name, int buildIndex);

    struct Data {
        SceneManager* manager = nullptr;
        int buildIndex = -1;
        bool live = false;       // activated: components may wake
        bool unloading = false;
        std::vector<std::unique_ptr<SceneObject>> roots;
        std::deque<std::function<void(Scene&)>> buildSteps;
    } data_;
};

}  // namespace engine
