#pragma once
// A pool of template instances shared as a data asset. T is engine::SceneObject
// or a component type; the template (a builder function) makes one instance's
// object tree.
//
// Contract (main thread):
// - Initialize(amount, parent): the idle instances of an earlier queue are
//   destroyed (instances that are out stay with their users), a new empty
//   queue starts, `parent` is kept and `amount` instances are made under it,
//   each reset (inactive) and queued.
// - GetObject(): idle instances that died (their scene unloaded) are dropped
//   first; when none is left, extendAmount new ones are made; then the first
//   idle instance is activated and given. When nothing can be made (no
//   template, extendAmount below 1) the error is logged and null given: the
//   pool never takes from an empty queue.
// - InsertObject(obj): moves it under the parent while the parent lives,
//   resets it (inactive) and queues it unless already queued. Dead instances
//   are ignored.
// The pool does not track instances that are out.

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace framework {

inline constexpr std::string_view kPoolCastMissingMessage = "Subclasses have to define the cast to a scene object";
inline constexpr std::string_view kPoolEmptyMessage = "The pool has nothing to give: no template or extend amount below 1";

// The idle instances in hand-out order: a vector read from a moving head.
// Pools are cycled every frame (sounds, particles), and a deque would free and
// allocate a block every few dozen hand-outs; this keeps its storage.
template <class H>
class IdleQueue {
public:
    auto begin() { return items_.begin() + static_cast<long>(head_); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin() + static_cast<long>(head_); }
    auto end() const { return items_.end(); }
    bool empty() const { return head_ == items_.size(); }
    H& front() { return items_[head_]; }
    void pop_front() {
        items_[head_++] = H{};
        if (head_ == items_.size()) clear();
        else if (head_ >= 32 && head_ * 2 >= items_.size()) {
            items_.erase(items_.begin(), items_.begin() + static_cast<long>(head_));
            head_ = 0;
        }
    }
    template <class... A>
    void emplace_back(A&&... args) { items_.emplace_back(std::forward<A>(args)...); }
    void clear() {
        items_.clear();
        head_ = 0;
    }
    template <class P>
    void EraseIf(P pred) { items_.erase(std::remove_if(begin(), end(), pred), end()); }

private:
    std::vector<H> items_;
    std::size_t head_ = 0;
};

template <class T>
class ObjectPool : public engine::Asset {
    VIALMIX_TYPE(ObjectPool, engine::Asset)
public:
    // Scene data: what is instantiated, and how many are added when empty.
    engine::Template templ;
    int extendAmount = 1;

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("extendAmount", extendAmount);
    }

    int ExtendAmount() const { return extendAmount; }
    bool Initialized() const { return data_.initialized; }
    // Idle instances still alive; 0 before Initialize.
    int Count() const {
        return static_cast<int>(std::count_if(data_.pool.begin(), data_.pool.end(), [](auto& h) { return h.IsAlive(); }));
    }

    void Initialize(int amount, engine::SceneObject* parent) {
        for (auto& idle : data_.pool)
            if (engine::SceneObject* obj = idle ? CastSceneObject(idle.Get()) : nullptr) obj->Destroy();
        data_.pool.clear();
        data_.initialized = true;
        data_.parent = parent;
        Extend(amount);
    }

    virtual T* GetObject() {
        DropDead();
        if (data_.pool.empty()) Extend(extendAmount);
        if (data_.pool.empty()) {
            engine::LogError(kPoolEmptyMessage);
            return nullptr;
        }
        T* obj = data_.pool.front().Get();
        data_.pool.pop_front();
        ActivateObject(obj);
        return obj;
    }

    void InsertObject(T* obj) {
        if (!obj || !obj->IsAlive()) return;
        // Moved under the parent before the reset, so a reset that places the
        // instance (a parked particle system) is not undone by the move.
        engine::SceneObject* parent = data_.parent.Get();
        engine::SceneObject* sceneObject = CastSceneObject(obj);
        if (parent && sceneObject && sceneObject->Parent() != parent) sceneObject->SetParent(parent);
        ResetObject(obj);
        if (std::find(data_.pool.begin(), data_.pool.end(), engine::Handle<T>(obj)) == data_.pool.end())
            data_.pool.emplace_back(obj);
    }

    virtual void ActivateObject(T* obj) {
        if (engine::SceneObject* o = CastSceneObject(obj)) o->SetActive(true);
    }
    // The instance's scene object; the base cannot tell and logs.
    virtual engine::SceneObject* CastSceneObject(T*) {
        engine::LogError(kPoolCastMissingMessage);
        return nullptr;
    }
    virtual void ResetObject(T* obj) {
        if (engine::SceneObject* o = CastSceneObject(obj)) o->SetActive(false);
    }

protected:
    ObjectPool() = default;

    // The instance within a freshly built object tree.
    virtual T* InstanceOf(engine::SceneObject* root) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) return root;
        else return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }

private:
    void Extend(int amount) {
        for (int i = 0; i < amount; ++i) {
            if (!InstantiateObject()) return;
        }
    }
    bool InstantiateObject() {
        if (!templ) return false;
        engine::SceneObject* root = engine::Instantiate(templ, data_.parent.Get());
        T* obj = InstanceOf(root);
        if (!obj) return false;
        ResetObject(obj);
        data_.pool.emplace_back(obj);
        return true;
    }
    void DropDead() {
        data_.pool.EraseIf([](const engine::Handle<T>& h) { return !h.IsAlive(); });
    }

    struct Data {
        IdleQueue<engine::Handle<T>> pool;
        engine::Handle<engine::SceneObject> parent;
        bool initialized = false;
    } data_;
};

}  // namespace framework
