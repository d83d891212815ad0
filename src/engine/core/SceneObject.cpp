/*
 * Keeps the scene tree consistent: an object sits in exactly one owning list, its parent's
 * children or its scene's roots, and its parent and scene pointers must agree with that list.
 * Methods that change the tree, the active flag or the components update this data first and only
 * then call the scene's manager, which handles waking and destruction. Lookups walk the same lists
 * and return plain pointers that own nothing.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/core/SceneManager.h"

namespace engine {

VIALMIX_REGISTER_TYPE(SceneObject);

SceneObject::SceneObject(std::string name, Scene* scene, SceneObject* parent) : Object(std::move(name)) {
    data_.scene = scene;
    data_.parent = parent;
}

SceneObject::~SceneObject() {
    // Children first, so a component's memory never outlives its owner's.
    data_.children.clear();
    // Marks the whole set before the first one is freed, so no component is destroyed while a
    // sibling is still unmarked.
    for (auto& c : data_.components) c->MarkDead();
    data_.components.clear();
}

SceneManager* SceneObject::Manager() const { return data_.scene ? &data_.scene->Manager() : nullptr; }

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->data_.parent) o = o->data_.parent;
    return o;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    // Uses new directly because the constructor is private and std::make_unique could not reach
    // it.
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), data_.scene, this));
    SceneObject* raw = child.get();
    data_.children.push_back(std::move(child));
    // Comes after the insertion, so the manager sees the child already in its place in the tree.
    Manager()->OnCreated(*raw);
    return raw;
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < data_.children.size() ? data_.children[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(data_.children.size());
    for (auto& c : data_.children) out.push_back(c.get());
    return out;
}

void SceneObject::SetParent(SceneObject* parent) {
    // Setting the current parent again changes nothing, not even the sibling order.
    if (parent == data_.parent) return;
    // Climbs from the new parent to its root. With A above B, moving A under B visits B, then A,
    // finds itself and refuses; otherwise the tree would become a cycle cut off from its scene.
    for (SceneObject* p = parent; p; p = p->data_.parent) {
        if (p == this) {
            LogError("cannot move '" + Name() + "' under itself or its own descendant");
            return;
        }
    }
    // Must be picked before the parent pointer changes, since that pointer tells which list owns
    // this object.
    auto& from = data_.parent ? data_.parent->data_.children : data_.scene->data_.roots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out first, so the erase removes an empty slot instead of deleting this
    // object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    Scene* scene = parent ? parent->data_.scene : data_.scene;
    data_.parent = parent;
    if (scene != data_.scene) {
        // Every descendant carries its own scene pointer, so the whole subtree is rewritten, using
        // an explicit stack rather than recursion.
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->data_.scene = scene;
            for (auto& c : o->data_.children) stack.push_back(c.get());
        }
    }
    auto& to = parent ? parent->data_.children : scene->data_.roots;
    to.push_back(std::move(self));
    // The new ancestors may differ in active state, so activation is worked out again once the
    // links are final.
    Manager()->Reconcile(*this);
}

int SceneObject::SiblingIndex() const {
    auto& list = data_.parent ? data_.parent->data_.children : data_.scene->data_.roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = data_.parent ? data_.parent->data_.children : data_.scene->data_.roots;
    int from = SiblingIndex();
    // Any index is accepted: with three siblings, -5 becomes 0 and 9 becomes 2.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target counts positions after the removal. Moving A to 2 in A, B, C leaves B, C and then
    // inserts at the end, giving B, C, A.
    list.insert(list.begin() + to, std::move(self));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        // The first child with the name wins and there is no backtracking: if two children are
        // called "a", "a/b" searches only the first.
        for (auto& c : at->data_.children) {
            if (c->Name() == part) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    // An empty path never leaves the start, and yields null rather than this object.
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->data_.parent)
        if (!o->data_.activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (data_.activeSelf == active) return;
    data_.activeSelf = active;
    Manager()->Reconcile(*this);
}

void SceneObject::Destroy() {
    // Repeated calls stop here, so the object is queued only once.
    if (data_.destroyPending) return;
    data_.destroyPending = true;
    Manager()->QueueDestroy(*this);
}

// The flag lives on whichever object is the root at the time of the call; after a move under
// another root, that root's flag decides.
void SceneObject::KeepAcrossLoads() { Root()->data_.keepAcrossLoads = true; }
bool SceneObject::IsKeptAcrossLoads() const {
    return const_cast<SceneObject*>(this)->Root()->data_.keepAcrossLoads;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and list entry must be in place before the manager is called, because a component that
    // wakes there may look up its siblings through its owner.
    raw->state_.owner = this;
    raw->SetName(Name());
    data_.components.push_back(std::move(component));
    Manager()->Reconcile(*raw);
    return raw;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(Component::StaticType()) || !type.create) {
        LogError("'" + std::string(type.name) + "' is not a concrete component type");
        return nullptr;
    }
    auto created = type.create();
    // The type check above is what makes this downcast valid; release hands the sole ownership
    // over to the new pointer.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : data_.components)
        if (c->IsA(type) && !c->state_.destroying) return c.get();
    return nullptr;
}

std::vector<Component*> SceneObject::GetComponents(const TypeInfo& type) const {
    std::vector<Component*> out;
    for (auto& c : data_.components)
        if (c->IsA(type) && !c->state_.destroying) out.push_back(c.get());
    return out;
}

std::vector<Component*> SceneObject::Components() const { return GetComponents(Component::StaticType()); }

Component* SceneObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->data_.parent) {
        // Skips rather than stops, because an ancestor above an inactive object can itself be
        // active.
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (Component* c = o->GetComponent(type)) return c;
    }
    return nullptr;
}

Component* SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    // Ends the search of this whole branch, since nothing below an inactive object is active in
    // hierarchy.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (Component* c = GetComponent(type)) return c;
    for (auto& child : data_.children)
        if (Component* c = child->GetComponentInChildren(type, includeInactive)) return c;
    return nullptr;
}

std::vector<Component*> SceneObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        for (Component* c : o->GetComponents(type)) out.push_back(c);
        // Pushed in reverse so the first child is popped first: for children A and B, A and
        // everything below it come out before B.
        for (auto it = o->data_.children.rbegin(); it != o->data_.children.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

}  // namespace engine
