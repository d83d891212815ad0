#pragma once
// What the engine knows about each sprite by name: its size in pixels, its
// pixels per world unit, its pivot and its nine-slice border. The renderer
// looks the texture up by the same name; sizes drive native sizes, sprite
// bounds and layout. An unknown sprite reads as 0 x 0 pixels.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

struct SpriteInfo {
    float width = 0.f;           // pixels
    float height = 0.f;
    float pixelsPerUnit = 100.f;
    Vec2 pivot{0.5f, 0.5f};      // fraction of the size
    Vec4 border;                 // left, bottom, right, top in pixels
};

class SpriteCatalog {
public:
    static SpriteCatalog& Main();

    void Register(std::string name, SpriteInfo info);
    // Forgets one sprite (a run-time sprite released); unknown names are ignored.
    void Unregister(std::string_view name);
    const SpriteInfo* Find(std::string_view name) const;
    // Size in world units (pixels / pixels per unit); zero when unknown.
    Vec2 WorldSize(std::string_view name) const;
    void Clear() { sprites_.clear(); }
    // Every registered name, in no particular order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, info] : sprites_) names.push_back(name);
        return names;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteInfo, Hash, std::equal_to<>> sprites_;
};

}  // namespace engine
