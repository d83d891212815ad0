/*
 * Owns a scene's root objects in creation order, finds objects by path and stores the build steps
 * that SceneManager later takes out and runs.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneManager.h"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name, int buildIndex) : Object(std::move(name)) {
    data_.manager = &manager;
    data_.buildIndex = buildIndex;
}

Scene::~Scene() { data_.roots.clear(); }

SceneObject* Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this, nullptr));
    SceneObject* raw = object.get();
    // The object joins the roots before the manager hears of it, so it already has its owner.
    data_.roots.push_back(std::move(object));
    data_.manager->OnCreated(*raw);
    return raw;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(data_.roots.size());
    for (auto& r : data_.roots) out.push_back(r.get());
    return out;
}

// Roots may share a name: for "a/b", a root "a" without a child "b" is passed over and the next
// "a" is tried.
SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : data_.roots) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* found = r->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AddBuildStep(std::function<void(Scene&)> step) { data_.buildSteps.push_back(std::move(step)); }

}  // namespace engine
