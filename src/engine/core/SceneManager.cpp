/*
 * Builds scenes from registered builders, delivers component callbacks and destroys objects in a
 * flush. A scene is built while not live, so its components stay asleep until Activate marks it
 * live and Reconcile brings each one's delivered state in line with the wanted one. Update and
 * LateUpdate walk one list that Reconcile fills; a component that leaves it becomes a null hole
 * until Compact. QueueDestroy only notes a handle, and FlushDestroyed later destroys the objects
 * and then the unloading scenes. Callbacks may re-enter the manager, so loops here often work on
 * copied handles or by index.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/EngineLog.h"

namespace engine {

namespace {
// Progress of a load that is fully built but not yet activated; it becomes 1 only on activation.
constexpr float kHeldProgress = 0.9f;

// A std::exception thrown by one component's callback is logged and goes no further, so the walk
// carries on with the others.
template <class F>
void Guarded(const Component& c, const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError("exception in " + std::string(c.Type().name) + "." + step + " on '" + c.Name() + "': " + e.what());
    }
}

// Visits a parent before its children.
template <class F>
void ForSubtree(SceneObject& root, F&& f) {
    f(root);
    for (SceneObject* child : root.Children()) ForSubtree(*child, f);
}
}  // namespace

// The persistent scene is live from the start but kept out of `scenes_`, so LoadedScenes and the
// lookups by name or index do not return it.
SceneManager::SceneManager() : persistent_(new Scene(*this, "DontDestroyOnLoad", -1)) {
    persistent_->data_.live = true;
}

SceneManager::~SceneManager() {
    tearingDown_ = true;
    // Callbacks may add objects while we tear down; a few passes catch those.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        std::vector<Scene*> all;
        for (auto& s : scenes_) all.push_back(s.get());
        all.push_back(persistent_.get());
        for (Scene* s : all) {
            // Handles rather than pointers, because the callbacks of one root may destroy another.
            std::vector<Handle<SceneObject>> roots;
            for (auto& r : s->data_.roots) roots.emplace_back(r.get());
            for (auto& r : roots) {
                if (r) {
                    any = true;
                    DestroyNow(*r);
                }
            }
        }
        if (!any) break;
    }
    pendingDestroy_.clear();
    scenes_.clear();
    persistent_.reset();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Both keys must be unique, since LoadScene by name goes on through the build index.
    if (Lookup(name) || Lookup(buildIndex)) {
        LogError("scene '" + name + "' (build index " + std::to_string(buildIndex) + ") is already registered");
        return;
    }
    registered_.push_back({buildIndex, std::move(name), std::move(builder)});
}

// The result points into `registered_`, where a builder may add entries, so callers copy what they
// need before any builder runs.
const SceneManager::Registered* SceneManager::Lookup(std::string_view name) const {
    for (auto& r : registered_)
        if (r.name == name) return &r;
    return nullptr;
}

const SceneManager::Registered* SceneManager::Lookup(int buildIndex) const {
    for (auto& r : registered_)
        if (r.buildIndex == buildIndex) return &r;
    return nullptr;
}

// Only queues the load; building starts in a later AdvanceLoads.
std::shared_ptr<SceneLoadOperation> SceneManager::QueueLoad(const Registered* entry, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->mode_ = mode;
    op->name_ = entry->name;
    op->buildIndex_ = entry->buildIndex;
    loads_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Registered* entry = Lookup(name);
    if (!entry) {
        LogError("cannot load unknown scene '" + std::string(name) + "'");
        return nullptr;
    }
    return QueueLoad(entry, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Registered* entry = Lookup(buildIndex);
    if (!entry) {
        LogError("cannot load unknown scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return QueueLoad(entry, mode);
}

// Scenes are separate allocations, so the returned reference stays good while `scenes_` grows. The
// new scene is not live yet.
Scene& SceneManager::NewScene(std::string name, int buildIndex) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), buildIndex)));
    return *scenes_.back();
}

// A builder that throws does not cancel the load: the scene keeps what was made before the
// exception and can still be activated.
static void RunBuild(const SceneBuilder& builder, Scene& scene) {
    try {
        if (builder) builder(scene);
    } catch (const std::exception& e) {
        LogError("building scene '" + scene.Name() + "' failed: " + e.what());
    }
}

static void RunStep(Scene& scene, const std::function<void(Scene&)>& step) {
    try {
        step(scene);
    } catch (const std::exception& e) {
        LogError("building scene '" + scene.Name() + "' failed: " + e.what());
    }
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Registered* entry = Lookup(name);
    if (!entry) {
        LogError("cannot load unknown scene '" + std::string(name) + "'");
        return nullptr;
    }
    return LoadScene(entry->buildIndex, mode);
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Registered* entry = Lookup(buildIndex);
    if (!entry) {
        LogError("cannot load unknown scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    SceneBuilder builder = entry->builder;  // the registry may grow while building
    Scene& scene = NewScene(entry->name, entry->buildIndex);
    // The builder and its steps can run code that removes the scene, so the handle is tested
    // before each use of it.
    Handle<Scene> handle(&scene);
    RunBuild(builder, scene);
    // A step may add further steps; they join the end of the queue and run in this same loop.
    while (handle && !scene.data_.buildSteps.empty()) {
        auto step = std::move(scene.data_.buildSteps.front());
        scene.data_.buildSteps.pop_front();
        RunStep(scene, step);
    }
    if (!handle) return nullptr;
    Activate(scene, mode);
    sceneLoaded.Raise(scene, mode);
    // Null when a sceneLoaded listener has caused the scene to be removed.
    return handle.Get();
}

Scene& SceneManager::CreateScene(std::string name) {
    Scene& scene = NewScene(std::move(name), -1);
    scene.data_.live = true;
    if (!ActiveScene()) active_ = &scene;
    return scene;
}

// Each call does one piece of work for the front load only: the builder, one build step, or the
// activation. A load kept from activating therefore also holds back those queued behind it.
void SceneManager::AdvanceLoads() {
    if (loads_.empty()) return;
    // This copy keeps the operation alive after it is erased from `loads_` below.
    std::shared_ptr<SceneLoadOperation> op = loads_.front();
    if (!op->built_) {
        op->built_ = true;
        const Registered* entry = Lookup(op->buildIndex_);
        SceneBuilder builder = entry->builder;
        Scene& scene = NewScene(entry->name, entry->buildIndex);
        op->scene_ = &scene;
        RunBuild(builder, scene);
        op->stepsDone_ = 1;
    } else if (Scene* scene = op->scene_.Get(); scene && !scene->data_.buildSteps.empty()) {
        auto step = std::move(scene->data_.buildSteps.front());
        scene->data_.buildSteps.pop_front();
        RunStep(*scene, step);
        ++op->stepsDone_;
    } else if (!scene) {
        loads_.erase(loads_.begin());
        LogError("scene '" + op->name_ + "' vanished while loading");
        return;
    } else if (op->allowActivation_) {
        // Taken off the queue before activation, so a callback that queues another load or calls
        // this again does not meet the same operation.
        loads_.erase(loads_.begin());
        Activate(*scene, op->mode_);
        // Set before the events, so listeners read a finished operation.
        op->progress_ = 1.f;
        op->done_ = true;
        sceneLoaded.Raise(*scene, op->mode_);
        op->completed.Raise(*op);
        return;
    }
    Scene* scene = op->scene_.Get();
    // The builder counts as one step. If it adds three, progress goes 0.225 (1 of 4), 0.45, 0.675
    // and then 0.9 when none remain.
    std::size_t remaining = scene ? scene->data_.buildSteps.size() : 0;
    op->progress_ = remaining == 0 ? kHeldProgress
                                   : kHeldProgress * static_cast<float>(op->stepsDone_) /
                                         static_cast<float>(op->stepsDone_ + remaining);
}

// The scene must be live before its roots are reconciled, because IsLive fails for anything in a
// scene that is not. The roots are copied as handles because the callbacks woken here may change
// the list.
void SceneManager::Activate(Scene& scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) UnloadOthers(scene);
    scene.data_.live = true;
    if (mode == LoadSceneMode::Single || !ActiveScene()) active_ = &scene;
    std::vector<Handle<SceneObject>> roots;
    for (auto& r : scene.data_.roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) Reconcile(*r);
}

// Only loaded scenes are unloaded, so one that is still being built survives a Single load. The
// list is collected first and unloaded afterwards.
void SceneManager::UnloadOthers(Scene& keep) {
    std::vector<Scene*> others;
    for (auto& s : scenes_)
        if (s.get() != &keep && s->IsLoaded()) others.push_back(s.get());
    for (Scene* s : others) UnloadScene(*s);
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == persistent_.get()) {
        LogError("the persistent scene cannot be unloaded");
        return;
    }
    if (scene.data_.unloading) return;
    // From here IsLoaded is false and a second unload does nothing, but the Scene itself stays in
    // memory until FlushDestroyed.
    scene.data_.unloading = true;
    std::vector<Handle<SceneObject>> roots;
    for (auto& r : scene.data_.roots) roots.emplace_back(r.get());
    for (auto& handle : roots) {
        SceneObject* root = handle.Get();
        if (!root) continue;
        if (!root->data_.keepAcrossLoads) {
            root->Destroy();
            continue;
        }
        auto& from = scene.data_.roots;
        auto it = std::find_if(from.begin(), from.end(), [root](auto& p) { return p.get() == root; });
        // The root is moved out before its slot is erased; erasing it first would delete the
        // object.
        std::unique_ptr<SceneObject> moved = std::move(*it);
        from.erase(it);
        // Every object of the subtree needs the new scene before Reconcile, since IsLive looks at
        // each object's own scene pointer.
        ForSubtree(*root, [this](SceneObject& o) { o.data_.scene = persistent_.get(); });
        persistent_->data_.roots.push_back(std::move(moved));
        Reconcile(*root);
    }
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->IsLoaded()) out.push_back(s.get());
    return out;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->IsLoaded() && s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->IsLoaded() && s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}

// Falls back to the earliest loaded scene in `scenes_` when the chosen one is gone or unloading.
Scene* SceneManager::ActiveScene() const {
    if (Scene* s = active_.Get(); s && s->IsLoaded()) return s;
    for (auto& s : scenes_)
        if (s->IsLoaded()) return s.get();
    return nullptr;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (scene.IsLoaded() && &scene != persistent_.get()) active_ = &scene;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Walks each tree depth first, with an explicit stack. Children are pushed in reverse so that the
// first is popped first: a root A with children B and C is visited as A, B, C. An inactive object
// hides its whole subtree, and the persistent scene comes last.
std::vector<SceneObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    std::vector<Scene*> scenes = LoadedScenes();
    scenes.push_back(persistent_.get());
    for (Scene* s : scenes) {
        std::vector<SceneObject*> stack;
        for (auto it = s->data_.roots.rbegin(); it != s->data_.roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->ActiveSelf()) continue;
            if (o->Tag() == tag) out.push_back(o);
            for (auto it = o->data_.children.rbegin(); it != o->data_.children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return out;
}

SceneObject* SceneManager::CreateObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    Scene* scene = ActiveScene();
    if (!scene) scene = &CreateScene("Untitled");
    return scene->CreateObject(std::move(name));
}

// While a template runs, OnCreated marks each new object as held, and IsLive then keeps its
// components asleep. Nested calls only change the depth; the outermost one releases everything, so
// Awake sees the finished tree.
SceneObject* SceneManager::Instantiate(const Template& tmpl, SceneObject* parent) {
    ++instantiateDepth_;
    SceneObject* root = nullptr;
    std::exception_ptr failure;
    try {
        root = tmpl ? tmpl(parent) : nullptr;
    } catch (...) {
        // Kept and rethrown at the end, so objects made before the exception are still released
        // rather than left held.
        failure = std::current_exception();
    }
    if (--instantiateDepth_ == 0) {
        // Taken out of the member first, because callbacks run below may call Instantiate again
        // and fill `held_` anew.
        std::vector<Handle<SceneObject>> held = std::move(held_);
        held_.clear();
        std::unordered_set<SceneObject*> wasHeld;
        for (auto& h : held) {
            if (SceneObject* o = h.Get()) {
                // All flags are cleared before any object is reconciled, since IsLive also checks
                // the ancestors.
                o->data_.held = false;
                wasHeld.insert(o);
            }
        }
        for (auto& h : held) {
            SceneObject* o = h.Get();
            // An object whose parent was also held is reached through that parent: for A with
            // child B, only A is reconciled here and the recursion covers B.
            if (o && !wasHeld.count(o->Parent())) Reconcile(*o);
        }
    }
    if (failure) std::rethrow_exception(failure);
    return root;
}

void SceneManager::OnCreated(SceneObject& object) {
    if (instantiateDepth_ > 0) {
        object.data_.held = true;
        held_.emplace_back(&object);
    }
}

// The loop starts at the object itself, so one inactive, held or dying object anywhere up the
// chain is enough to make it not live.
bool SceneManager::IsLive(const SceneObject& object) const {
    if (!object.data_.scene || !object.data_.scene->data_.live) return false;
    for (const SceneObject* o = &object; o; o = o->data_.parent)
        if (!o->data_.activeSelf || o->data_.held || o->data_.destroying) return false;
    return true;
}

void SceneManager::Reconcile(SceneObject& object) {
    // Index loops: steps may add components or children while we walk; memory
    // is only released at the end-of-frame flush, so pointers stay valid.
    for (std::size_t i = 0; i < object.data_.components.size(); ++i) Reconcile(*object.data_.components[i]);
    for (std::size_t i = 0; i < object.data_.children.size(); ++i) Reconcile(*object.data_.children[i]);
}

// Compares what the component should be with what it has been told, so calling it again without a
// change does nothing. Each flag is set before its callback, so a nested call from inside the
// callback, or a later one after an exception, does not deliver it twice. Awake does not need the
// component to be enabled.
void SceneManager::Reconcile(Component& c) {
    auto& st = c.state_;
    SceneObject& owner = *st.owner;
    if (!st.woken && !st.destroying && IsLive(owner)) {
        st.woken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Worked out after Awake, which may have disabled or destroyed the component.
    bool want = st.woken && st.enabled && !st.destroying && IsLive(owner);
    if (want && !st.enabledDelivered) {
        st.enabledDelivered = true;
        st.updateIndex = static_cast<int>(updateList_.size());
        updateList_.push_back(&c);
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!want && st.enabledDelivered) {
        st.enabledDelivered = false;
        // Nulled instead of erased because a pass may be walking the list by index.
        if (st.updateIndex >= 0) updateList_[st.updateIndex] = nullptr;
        st.updateIndex = -1;
        updateListHoles_ = true;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Closing the holes shifts the later components, so every `updateIndex` is written again; a stale
// one would null another component's slot.
void SceneManager::Compact() {
    if (!updateListHoles_ || passDepth_ > 0) return;
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->state_.updateIndex = static_cast<int>(i);
    updateListHoles_ = false;
}

void SceneManager::Update(const Time& time) {
    ++passDepth_;
    // Components enabled during this pass are appended past `count`, so their Start and first
    // Update wait for the next one.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        // `started` is not reset here when a component is disabled, so enabling it again brings no
        // second Start.
        if (!c->state_.started) {
            c->state_.started = true;
            Guarded(*c, "Start", [&] { c->Start(); });
            // Start may have disabled the component, which nulls its slot or moves it to a new
            // one; then this Update is skipped.
            if (updateList_[i] != c) continue;
        }
        Guarded(*c, "Update", [&] { c->Update(time); });
    }
    --passDepth_;
    Compact();
}

void SceneManager::LateUpdate(const Time& time) {
    ++passDepth_;
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        // A component enabled since the last Update has not had Start yet, so it gets no
        // LateUpdate either.
        if (c && c->state_.started) Guarded(*c, "LateUpdate", [&] { c->LateUpdate(time); });
    }
    --passDepth_;
    Compact();
}

// An object queued twice is destroyed once, because its second handle reads null by then.
void SceneManager::QueueDestroy(SceneObject& object) { pendingDestroy_.emplace_back(Handle<SceneObject>(&object)); }
void SceneManager::QueueDestroy(Component& component) { pendingDestroy_.emplace_back(Handle<Component>(&component)); }

void SceneManager::DestroyNow(SceneObject& object) {
    Handle<SceneObject> self(&object);
    // Marking the whole subtree first makes IsLive false for all of it, so the Reconcile below can
    // deliver OnDisable but no Awake.
    ForSubtree(object, [](SceneObject& o) { o.data_.destroying = true; });
    Reconcile(object);  // OnDisable, top-down
    // Collected as handles before any OnDestroy runs, since that callback may remove other
    // components. Those that never woke get no OnDestroy.
    std::vector<Handle<Component>> woken;
    ForSubtree(object, [&](SceneObject& o) {
        for (auto& c : o.data_.components)
            if (c->state_.woken) woken.emplace_back(c.get());
    });
    for (auto& h : woken)
        if (Component* c = h.Get()) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    // A callback may already have destroyed this object through a nested call, and `object` would
    // then dangle.
    if (!self) return;
    // Handles to the subtree must read as dead before the memory goes.
    ForSubtree(object, [](SceneObject& o) {
        o.MarkDead();
        for (auto& c : o.data_.components) c->MarkDead();
    });
    auto& list = object.data_.parent ? object.data_.parent->data_.children : object.data_.scene->data_.roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    // The list owns the object, so this erase frees it with its children and components.
    if (it != list.end()) list.erase(it);
}

// The same order as for an object: mark, OnDisable, OnDestroy, then free. A component that never
// woke goes without callbacks.
void SceneManager::DestroyNow(Component& component) {
    Handle<Component> self(&component);
    component.state_.destroying = true;
    Reconcile(component);
    if (component.state_.woken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (!self) return;
    component.MarkDead();
    auto& list = component.state_.owner->data_.components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void SceneManager::FlushDestroyed() {
    // The size is read again each time, so items queued by the destroy steps are handled in this
    // same flush.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        auto item = pendingDestroy_[i];  // copy: destroy steps may queue more
        if (auto* h = std::get_if<Handle<SceneObject>>(&item)) {
            if (SceneObject* o = h->Get()) DestroyNow(*o);
        } else if (Component* c = std::get<Handle<Component>>(item).Get()) {
            DestroyNow(*c);
        }
    }
    pendingDestroy_.clear();
    for (std::size_t i = 0; i < scenes_.size();) {
        Scene& s = *scenes_[i];
        if (!s.data_.unloading) {
            ++i;
            continue;
        }
        // OnDisable or OnDestroy may create new roots in the dying scene, so it is swept up to
        // four times; roots left after that are freed with the Scene.
        for (int pass = 0; pass < 4 && !s.data_.roots.empty(); ++pass) {
            std::vector<Handle<SceneObject>> roots;
            for (auto& r : s.data_.roots) roots.emplace_back(r.get());
            for (auto& r : roots)
                if (r) DestroyNow(*r);
        }
        s.MarkDead();
        // `i` stays put, since the next scene has moved into this slot.
        scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Anything queued by those last steps goes at the end of the next frame.
    Compact();
}

}  // namespace engine
