#pragma once
// Data-asset lookup for scene builders: by name and type, with a missing
// asset logged (name and type) so the scene goes on without it. Every miss
// is also kept for TakeMissingSceneAssets: the game stops its start-up on any.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace app {

inline std::vector<std::string>& MissingSceneAssets() {
    static std::vector<std::string> missing;
    return missing;
}

// The lookups since the last call that found no asset, one text each.
inline std::vector<std::string> TakeMissingSceneAssets() { return std::exchange(MissingSceneAssets(), {}); }

template <class T>
T* SceneAsset(const std::string& name) {
    T* asset = engine::Engine::Current().Assets().Find<T>(name);
    if (!asset) {
        MissingSceneAssets().push_back("Scene asset missing: '" + name + "' (" + std::string(T::StaticType().name) +
                                       "): no data asset of that name and type");
        engine::LogError(MissingSceneAssets().back());
    }
    return asset;
}

}  // namespace app
