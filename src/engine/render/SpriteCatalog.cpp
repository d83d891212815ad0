/*
 * Keeps sprite data in a hash map by name, where registering a name again replaces its entry.
 */
#include "engine/render/SpriteCatalog.h"

namespace engine {

SpriteCatalog& SpriteCatalog::Main() {
    static SpriteCatalog catalog;
    return catalog;
}

void SpriteCatalog::Register(std::string name, SpriteInfo info) {
    // WorldSize divides by this value, so zero or less becomes 100 here.
    if (info.pixelsPerUnit <= 0.f) info.pixelsPerUnit = 100.f;
    sprites_[std::move(name)] = info;
}

void SpriteCatalog::Unregister(std::string_view name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) sprites_.erase(it);
}

// The pointer leads into the map: it survives other insertions but not the removal of this sprite
// or a Clear.
const SpriteInfo* SpriteCatalog::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

Vec2 SpriteCatalog::WorldSize(std::string_view name) const {
    const SpriteInfo* s = Find(name);
    if (!s) return {};
    return {s->width / s->pixelsPerUnit, s->height / s->pixelsPerUnit};
}

}  // namespace engine
