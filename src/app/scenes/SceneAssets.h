#pragma once
// Data-asset lookup for scene builders: by name and type, with a missing
// asset logged (name and type) so the scene goes on without it.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"

namespace app {

template <class T>
T* SceneAsset(const std::string& name) {
    T* asset = engine::Engine::Current().Assets().Find<T>(name);
    if (!asset) engine::LogError("Scene asset missing: '" + name + "' (" + std::string(T::StaticType().name) + ")");
    return asset;
}

}  // namespace app
