#pragma once
// Sprites that do not come from the sprites folder: pictures the game
// downloads or decodes while it runs. Registering one puts its size in the
// sprite catalogue (so layout and native sizes work headless) and keeps its
// RGBA pixels for the render device, which uploads them the first time the
// name is drawn. Releasing drops both; the device frees its texture at its
// next lookup (it watches Generation()).
//
// Pixels are decoded off the main thread (DecodedImage, ImageDecoder.h);
// Register and Release are called on the main thread, Pixels from the
// device's (the same) thread. The store itself is locked, so a decoder may
// hand its result over from anywhere.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteCatalog.h"

namespace engine {

// Straight RGBA, top row first, width * height * 4 bytes.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class RuntimeSprites {
public:
    static RuntimeSprites& Main();

    // Adds or replaces the sprite `name`; an empty image is refused (false).
    bool Register(const std::string& name, DecodedImage image, SpriteCatalog& catalog = SpriteCatalog::Main());
    // Forgets the sprite; false when it was not registered here.
    bool Release(const std::string& name, SpriteCatalog& catalog = SpriteCatalog::Main());
    bool Has(std::string_view name) const;
    // The pixels of a registered sprite, or null.
    std::shared_ptr<const DecodedImage> Pixels(std::string_view name) const;
    // Bumped by every Register and Release.
    std::uint64_t Generation() const;
    std::size_t Count() const;
    void Clear(SpriteCatalog& catalog = SpriteCatalog::Main());

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const DecodedImage>, std::less<>> images_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
