/*
 * Keeps a process-wide, mutex-guarded map from type name to TypeInfo, and gives every object its
 * id and life token. Registrars fill the map during static initialisation, Create looks a name up
 * and runs its factory, and IsA walks the base links. The destructor clears the token that handles
 * check.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        // Types compare by address, so a class must have a single TypeInfo; the static inside its
        // StaticType provides that.
        if (t == &other) return true;
    }
    return false;
}

struct TypeRegistry::Data {
    std::mutex lock;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

TypeRegistry::Data& TypeRegistry::data() {
    // Built on first use, so registrars in different source files can run in any order.
    static Data d;
    return d;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Register(const TypeInfo& type) {
    std::lock_guard guard(data().lock);
    auto [it, added] = data().byName.emplace(std::string(type.name), &type);
    // Data names types by their short name, so two classes of one name would
    // make loading pick whichever registered last: keep the first, say so.
    if (!added && it->second != &type) {
        std::fprintf(stderr, "[error] two types are registered under the name \"%s\"; the first is kept\n",
                     it->first.c_str());
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto& d = const_cast<TypeRegistry*>(this)->data();
    std::lock_guard guard(d.lock);
    auto it = d.byName.find(name);
    return it == d.byName.end() ? nullptr : it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* type = Find(name);
    if (!type || !type->create) return nullptr;
    // Find has released the lock by now, so a constructor that uses the registry cannot deadlock.
    return type->create();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    auto& d = const_cast<TypeRegistry*>(this)->data();
    std::lock_guard guard(d.lock);
    std::vector<const TypeInfo*> out;
    for (auto& [_, t] : d.byName) out.push_back(t);
    return out;
}

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextId.fetch_add(1)), token_(std::make_shared<LifeToken>()) {}

// Subclass destructors have already run here; handles read alive during them unless MarkDead was
// called first.
Object::~Object() { token_->alive = false; }

const TypeInfo& Object::StaticType() {
    static const TypeInfo info{"Object", nullptr, {}};
    return info;
}

}  // namespace engine
