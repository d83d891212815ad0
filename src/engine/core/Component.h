#pragma once
// Behaviour attached to a SceneObject. The engine calls its steps, in order:
//   Awake      once, when its object is first active in a loaded scene (even
//              while the component itself is disabled);
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, just before its first Update;
//   Update / LateUpdate   each frame while active and enabled;
//   OnDisable  each time it stops being enabled on an active object
//              (deactivation, SetEnabled(false), destroy, scene unload);
//   OnDestroy  once, when it is destroyed, if it ever woke.
// OnEnable and OnDisable always alternate. An exception thrown by a step is
// logged and ends only that call.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class SceneObject;
class SceneManager;

class Component : public Object {
    VIALMIX_TYPE(Component, Object)
public:
    Component() = default;

    // The object it is attached to; valid for the component's whole life.
    SceneObject* Owner() const { return state_.owner; }

    bool Enabled() const { return state_.enabled; }
    void SetEnabled(bool enabled);

    // True between OnEnable and OnDisable (set just before OnEnable runs,
    // cleared just before OnDisable runs). Owner-bound routines and tweens
    // stop at their next advance once this reads false.
    bool IsActiveAndEnabled() const override { return IsAlive() && state_.enabledDelivered; }

    // Removes this component at the end of the frame (after LateUpdate).
    void Destroy();
    bool IsDestroyPending() const { return state_.destroyPending; }

    // Shortcuts to the owner's queries (defined in SceneObject.h).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const Time&) {}
    virtual void LateUpdate(const Time&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    struct State {
        SceneObject* owner = nullptr;
        bool enabled = true;
        bool woken = false;
        bool enabledDelivered = false;
        bool started = false;
        bool destroyPending = false;
        bool destroying = false;
        int updateIndex = -1;
    } state_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"
