#pragma once
// A node of a scene: a name, a tag, a parent, ordered children, components and
// a local Transform. Objects are created only by Scene::CreateObject and
// SceneObject::CreateChild and are owned by their parent (or their scene);
// others hold Handle<SceneObject>.
//
// Activation: an object is active in hierarchy when it and every ancestor are
// active. Its components wake and enable only once their scene is loaded
// (a scene under construction stays dormant until activation) and, for
// objects made by Instantiate, once the template builder has returned.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneManager;

class SceneObject : public Object {
    VIALMIX_TYPE(SceneObject, Object)
public:
    ~SceneObject() override;

    Transform transform;

    const std::string& Tag() const { return data_.tag; }  // "Untagged" by default
    void SetTag(std::string tag) { data_.tag = std::move(tag); }

    Scene* GetScene() const { return data_.scene; }
    SceneObject* Parent() const { return data_.parent; }
    SceneObject* Root();

    // Creates an active child, last among the children.
    SceneObject* CreateChild(std::string name);
    std::size_t ChildCount() const { return data_.children.size(); }
    SceneObject* Child(std::size_t index) const;
    std::vector<SceneObject*> Children() const;
    // Moves this object under `parent` (last), or to the roots of its scene
    // when null. Refused (logged) when `parent` is this object or below it.
    void SetParent(SceneObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    // Direct child by name, or a path "a/b/c" of names; inactive ones count.
    SceneObject* FindChild(std::string_view path) const;

    // IsActiveAndEnabled() stays Object's (alive): work bound to a scene
    // object, such as a tween of its transform, stops only when it is destroyed.
    bool ActiveSelf() const { return data_.activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Destroys this object, its children and their components at the end of
    // the frame; until then it keeps running. Handles read dead afterwards.
    void Destroy();
    bool IsDestroyPending() const { return data_.destroyPending; }

    // Marks this object's root to survive the unload of its scene: the root
    // then moves to the scene manager's persistent scene.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const;

    // Attaches a new component. On an active object of a loaded scene it wakes
    // and enables at once, before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // By runtime type (a registered, concrete Component type); null otherwise.
    Component* AddComponent(const TypeInfo& type);

    // First component of the type on this object (enabled or not).
    Component* GetComponent(const TypeInfo& type) const;
    std::vector<Component*> GetComponents(const TypeInfo& type) const;
    // This object, then each ancestor; inactive objects are skipped unless asked.
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    // This object, then its descendants depth-first in child order.
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Component*> GetComponentsInChildren(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Component*> Components() const;

    template <class T> T* GetComponent() const { return static_cast<T*>(GetComponent(T::StaticType())); }
    template <class T> std::vector<T*> GetComponents() const { return Downcast<T>(GetComponents(T::StaticType())); }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInParent(T::StaticType(), includeInactive));
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Downcast<T>(GetComponentsInChildren(T::StaticType(), includeInactive));
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    SceneObject(std::string name, Scene* scene, SceneObject* parent);
    Component* Attach(std::unique_ptr<Component> component);
    SceneManager* Manager() const;
    template <class T>
    static std::vector<T*> Downcast(const std::vector<Component*>& in) {
        std::vector<T*> out;
        out.reserve(in.size());
        for (Component* c : in) out.push_back(static_cast<T*>(c));
        return out;
    }

    struct Data {
        std::string tag = "Untagged";
        Scene* scene = nullptr;
        SceneObject* parent = nullptr;
        std::vector<std::unique_ptr<SceneObject>> children;
        std::vector<std::unique_ptr<Component>> components;
        bool activeSelf = true;
        bool held = false;        // made inside Instantiate, dormant until it returns
        bool destroyPending = false;
        bool destroying = false;
        bool keepAcrossLoads = false;
    } data_;
};

template <class T> T* Component::GetComponent() const { return state_.owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return state_.owner->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return state_.owner->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
