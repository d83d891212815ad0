/*
 * Stores decoded pictures by name behind a mutex and mirrors their sizes in the sprite catalogue.
 * Changes raise a counter, so a reader can compare Generation with the value it last saw. Pixels
 * are shared read-only, so a picture handed out outlives its removal here.
 */
#include "engine/render/RuntimeSprites.h"

namespace engine {

RuntimeSprites& RuntimeSprites::Main() {
    static RuntimeSprites instance;
    return instance;
}

bool RuntimeSprites::Register(const std::string& name, DecodedImage image, SpriteCatalog& catalog) {
    // Four bytes per pixel: a 2 x 3 image must bring exactly 24. The cast comes first so the
    // product is not computed in int.
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
    SpriteInfo info;
    info.width = static_cast<float>(image.width);
    info.height = static_cast<float>(image.height);
    catalog.Register(name, info);
    std::lock_guard lock(mutex_);
    images_[name] = std::make_shared<const DecodedImage>(std::move(image));
    ++generation_;
    return true;
}

bool RuntimeSprites::Release(const std::string& name, SpriteCatalog& catalog) {
    std::lock_guard lock(mutex_);
    auto it = images_.find(name);
    // Returning here leaves the catalogue alone, so a sprite registered there by another route
    // keeps its entry.
    if (it == images_.end()) return false;
    images_.erase(it);
    catalog.Unregister(name);
    ++generation_;
    return true;
}

bool RuntimeSprites::Has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return images_.find(name) != images_.end();
}

std::shared_ptr<const DecodedImage> RuntimeSprites::Pixels(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second;
}

std::uint64_t RuntimeSprites::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

std::size_t RuntimeSprites::Count() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

void RuntimeSprites::Clear(SpriteCatalog& catalog) {
    std::lock_guard lock(mutex_);
    for (const auto& [name, image] : images_) catalog.Unregister(name);
    images_.clear();
    ++generation_;
}

}  // namespace engine
