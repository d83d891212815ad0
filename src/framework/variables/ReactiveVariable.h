#pragma once
// A variable asset that is never saved: no key, no text, no dirty flag. Setting
// Value stores it and calls onValueChanged at once, on the caller's thread
// (no equality test, no dispatcher). Converts to its value.
//
// Asset data: "val" (2D and 3D vectors as {"x":..,"y":..[,"z":..]}).

#include "engine/core/Asset.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Math.h"
#include "framework/events/Action.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/variables/VariableTraits.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {
inline void to_json(nlohmann::ordered_json& j, const Vec2& v) { j = {{"x", v.x}, {"y", v.y}}; }
inline void from_json(const nlohmann::ordered_json& j, Vec2& v) {
    v.x = j.value("x", 0.f);
    v.y = j.value("y", 0.f);
}
inline void to_json(nlohmann::ordered_json& j, const Vec3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
inline void from_json(const nlohmann::ordered_json& j, Vec3& v) {
    v.x = j.value("x", 0.f);
    v.y = j.value("y", 0.f);
    v.z = j.value("z", 0.f);
}
}  // namespace engine

namespace framework {

template <class T>
class ReactiveVariable : public engine::Asset {
    VIALMIX_TYPE(ReactiveVariable, engine::Asset)
public:
    using ValueType = T;

    Action<> onValueChanged;

    virtual T Value() const { return val_; }
    virtual void SetValue(T value) {
        val_ = std::move(value);
        ActionExtensions::Fire(onValueChanged);
    }
    operator T() const { return Value(); }

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        if constexpr (variable_traits::VisitorNative<T>) {
            v.Field("val", val_);
        } else {
            nlohmann::ordered_json current = val_;
            const nlohmann::ordered_json before = current;
            v.Field("val", current);
            if (current == before) return;
            try {
                val_ = current.template get<T>();
            } catch (const std::exception& e) {
                v.Invalid("val", e.what());
            }
        }
    }

protected:
    ReactiveVariable() = default;

private:
    T val_{};
};

}  // namespace framework
