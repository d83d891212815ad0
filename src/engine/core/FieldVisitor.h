#pragma once
// The one list of an asset's fields. An asset type writes
//     void Fields(FieldVisitor& v) override { v.Field("_speed", speed_); ... }
// once, and every reader of data (the JSON loader today) walks that list.
// A visitor may read or write the member it is handed; a field it has no data
// for is left alone, so the C++ member initialiser is the default.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class Asset;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, std::int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<double>& value) = 0;
    virtual void Field(std::string_view name, std::vector<bool>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    // Free-form data (polymorphic or dictionary-shaped fields): any JSON value.
    virtual void Field(std::string_view name, nlohmann::ordered_json& value) = 0;

    // The value just given for `name` has a shape the field takes but a
    // content the asset cannot use; the asset keeps what it held. A loader
    // reports it like a value of the wrong type (with the file); the default
    // logs it.
    virtual void Invalid(std::string_view name, const std::string& problem);

    // Enums travel as their integer value.
    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }

    // A reference to another asset, written in data as its name (null or ""
    // for none). The loader may assign it later, once every file is read.
    template <class T>
        requires std::is_base_of_v<Asset, T>
    void Field(std::string_view name, T*& ref) {
        Reference(name, T::StaticType(), static_cast<Asset*>(ref),
                  [&ref](Asset* a) { ref = static_cast<T*>(a); });
    }
    // A list of references, written as an array of names.
    template <class T>
        requires std::is_base_of_v<Asset, T>
    void Field(std::string_view name, std::vector<T*>& refs) {
        std::vector<Asset*> current(refs.begin(), refs.end());
        ReferenceList(name, T::StaticType(), current, [&refs](std::vector<Asset*> all) {
            refs.clear();
            for (Asset* a : all) refs.push_back(static_cast<T*>(a));
        });
    }

protected:
    // `assign` stays valid as long as the asset does. Values assigned are
    // always of `type` (or null for a single reference).
    virtual void Reference(std::string_view name, const TypeInfo& type, Asset* current,
                           std::function<void(Asset*)> assign) = 0;
    virtual void ReferenceList(std::string_view name, const TypeInfo& type,
                               const std::vector<Asset*>& current,
                               std::function<void(std::vector<Asset*>)> assign) = 0;
};

}  // namespace engine
