#pragma once
// The one shared copy of a loaded asset (a sprite, named by `asset`) and the
// owners holding it. `objectChanged` is raised when the asset arrives and when
// it is released. `loaded` is set once the load has ended, successfully or
// not, so a second owner asking while the first load runs waits for the same
// load instead of starting another.

#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "framework/events/Action.h"
#include "platform/AddressableLoader.h"

namespace services {

class AssetInMemory {
public:
    framework::Action<> objectChanged;
    std::string path;
    // The sprite name of the loaded asset; empty until loaded, after a failed
    // load and after the release.
    std::string asset;
    std::set<const engine::Object*> references;
    int cacheTime = 0;
    float cacheTimeLeft = 0.f;
    // The loader's handle; null for built-in resources.
    platform::AddressableHandle handle;
    engine::Signal loaded;

    bool Loading() const { return !loaded.IsSet(); }
    // Releases the handle and forgets the asset and the listeners.
    void Dispose();
};

}  // namespace services
