/*
 * Empties an entry without raising `objectChanged`; the handle is null afterwards, so a second
 * call releases nothing.
 */
#include "services/assets/AssetInMemory.h"

namespace services {

void AssetInMemory::Dispose() {
    if (handle) platform::AddressableLoader::Instance().Release(handle);
    handle.reset();
    asset.clear();
    objectChanged = {};
}

}  // namespace services
