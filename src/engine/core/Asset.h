#pragma once
// A data asset: created once (from a JSON file in the assets folder, or in code
// by tests and scene builders), registered by name and type in the
// AssetDatabase, and alive for the whole process. Components and other assets
// hold plain pointers to assets; the database outlives every scene.

#include <string>
#include <utility>
#include <vector>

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

    // Problems OnLoaded reported, taken by the load (which lists each one as
    // an error with the file, the asset and the field).
    struct LoadError {
        std::string field;
        std::string problem;
    };
    std::vector<LoadError> TakeLoadErrors() { return std::exchange(loadErrors_, {}); }

protected:
    // For OnLoaded: data that has the right shape but cannot be used.
    void ReportLoadError(std::string field, std::string problem) {
        loadErrors_.push_back({std::move(field), std::move(problem)});
    }

private:
    std::vector<LoadError> loadErrors_;
};

}  // namespace engine
