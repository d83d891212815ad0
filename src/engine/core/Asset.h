#pragma once
// A data asset: created once (from a JSON file in the assets folder, or in code
// by tests and scene builders), registered by name and type in the
// AssetDatabase, and alive for the whole process. Components and other assets
// hold plain pointers to assets; the database outlives every scene.

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
    VIALMIX_TYPE(Asset, Object)
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}

    // Lists every data field once; see FieldVisitor. Subclasses call
    // Super::Fields(v) first so inherited fields are listed too.
    virtual void Fields(FieldVisitor&) {}

    // Called once after a load that created this asset has set its fields and
    // resolved every reference in that load (not for assets made in code).
    virtual void OnLoaded() {}
};

}  // namespace engine
