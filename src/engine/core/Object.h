#pragma once
// The root of everything that has a name and can be destroyed while others
// still hold it. Holders keep a Handle<T>, which reads dead once the object is
// destroyed, so listeners, pools and callbacks never touch a dangling pointer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Runtime type of an Object subclass: its name, its base and, for concrete
// types, a factory so data can create it by type name.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract types

    // True when this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
};

// All registered types, by name. Registration happens at static-init time
// through VIALMIX_REGISTER_TYPE.
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    void Register(const TypeInfo& type);
    const TypeInfo* Find(std::string_view name) const;
    // Creates a fresh instance of a concrete type, or null when unknown/abstract.
    std::unique_ptr<Object> Create(std::string_view name) const;
    std::vector<const TypeInfo*> All() const;

private:
    struct Data;
    Data& data();
};

// Shared between an object and every handle to it.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }
    bool IsA(const TypeInfo& type) const { return Type().IsA(type); }
    template <class T> bool IsA() const { return Type().IsA(T::StaticType()); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t Id() const { return id_; }

    // False from the moment the object is destroyed, even before its memory goes.
    bool IsAlive() const { return token_->alive; }
    // Components override this: routines and tweens owned by an object run only
    // while it is alive, active and enabled.
    virtual bool IsActiveAndEnabled() const { return IsAlive(); }
    // Called by whoever owns the object when it is destroyed; handles read dead.
    void MarkDead() { token_->alive = false; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

private:
    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<LifeToken> token_;
};

// A weak, liveness-checked reference to an Object (or subclass).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.Raw()), token_(other.RawToken()) {}

    bool IsAlive() const {
        auto t = token_.lock();
        return t && t->alive;
    }
    explicit operator bool() const { return IsAlive(); }
    // Null when the object is dead.
    T* Get() const { return IsAlive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Identity comparisons stay valid after death.
    bool operator==(const Handle& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return ptr_ == other; }
    T* Raw() const { return ptr_; }
    const std::weak_ptr<LifeToken>& RawToken() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

// Casts by runtime type; null when `object` is null or not a T.
template <class T>
T* Cast(Object* object) {
    return object && object->IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* Cast(const Object* object) {
    return object && object->IsA(T::StaticType()) ? static_cast<const T*>(object) : nullptr;
}

namespace detail {
template <class T>
std::function<std::unique_ptr<Object>()> FactoryFor() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        return {};
    } else {
        return [] { return std::unique_ptr<Object>(new T()); };
    }
}
struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo& type) { TypeRegistry::Instance().Register(type); }
};
}  // namespace detail

}  // namespace engine

// Inside a class body: declares its runtime type with its base.
#define VIALMIX_TYPE(Class, Base)                                              \
public:                                                                        \
    using Super = Base;                                                        \
    static const ::engine::TypeInfo& StaticType() {                            \
        static const ::engine::TypeInfo info{#Class, &Base::StaticType(),      \
                                             ::engine::detail::FactoryFor<Class>()}; \
        return info;                                                           \
    }                                                                          \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }   \
                                                                               \
private:

// In one .cpp: makes the type findable and creatable by name.
#define VIALMIX_REGISTER_TYPE(Class)                                           \
    static const ::engine::detail::TypeRegistrar vialmix_registrar_##Class{Class::StaticType()}
