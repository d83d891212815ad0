#pragma once
// Every data asset of the process, by name and type.
//
// Data: each *.json file under the assets folder holds one asset (a JSON
// object) or several (an array of objects). Each object has "type" (a
// registered Asset subclass, see VIALMIX_REGISTER_TYPE), "name", and any of
// the fields the type lists in Fields(); absent fields keep their C++
// defaults. A reference to another asset is its name; references resolve
// after every file of the load is read, against the whole database.
//
// Errors never abort a load: each bad entry or field is reported (and logged)
// with the file, the asset's name and the field, and everything else still
// loads. An asset with a bad field is still registered with that field left
// at its default; an entry without a usable type or name is skipped. What an
// asset's own checks find (FieldVisitor::Invalid while its fields are read,
// Asset::ReportLoadError in OnLoaded) is reported the same way.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

struct AssetLoadResult {
    std::vector<std::string> errors;    // "<file>: asset '<name>' field '<field>': <problem>"
    std::vector<std::string> warnings;  // e.g. a JSON member no field of the type reads
    int loaded = 0;                     // assets created by this load
    bool Ok() const { return errors.empty(); }
};

// One JSON document and the name it is reported under (a file path).
struct AssetSource {
    std::string file;
    std::string text;
};

class AssetDatabase {
public:
    AssetDatabase();
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Loads every *.json under `folder` (recursively, in path order). Files
    // are reported relative to `folder`. A missing folder is an error.
    AssetLoadResult LoadFolder(const std::filesystem::path& folder);
    // Same, from documents in memory, in the given order.
    AssetLoadResult LoadDocuments(const std::vector<AssetSource>& sources);

    // Registers an asset made in code. Returns it, or null (and logs) when an
    // asset of the same name and exact type exists; the newcomer is dropped.
    Asset* Add(std::unique_ptr<Asset> asset);
    template <class T>
    T* Create(std::string name) {
        auto asset = std::make_unique<T>();
        asset->SetName(std::move(name));
        return static_cast<T*>(Add(std::move(asset)));
    }

    // The first registered asset with this name whose type is (or derives
    // from) `type`; null when none.
    Asset* Find(std::string_view name, const TypeInfo& type) const;
    template <class T>
    T* Find(std::string_view name) const {
        return static_cast<T*>(Find(name, T::StaticType()));
    }
    // Every asset of type T (or derived), in registration order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (auto& a : data_.assets)
            if (a->template IsA<T>()) out.push_back(static_cast<T*>(a.get()));
        return out;
    }
    std::size_t Count() const { return data_.assets.size(); }

    // Destroys every asset (handles read dead). Tests and shutdown only.
    void Clear();

private:
    struct Data {
        std::vector<std::unique_ptr<Asset>> assets;
        std::multimap<std::string, Asset*, std::less<>> byName;
    } data_;
};

}  // namespace engine
