#pragma once
// What a driver draws with: named textures, triangle meshes, a clip rectangle
// and text. Screen pixels, origin top-left, y down. The SDL backend
// implements it; drawing code (the draw list walker) builds meshes with
// Mesh2D's builders and hands them here.

#include <string>
#include <string_view>

#include "engine/render/FontTable.h"
#include "engine/render/LiquidMesh.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh2D.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string language = "en";   // picks the font through the font table
    std::string fontFile;          // when set, this file instead of the table's
    FontFace face = FontFace::Regular;
    float sizePixels = 32.f;
    Color color{1.f, 1.f, 1.f, 1.f};
    TextAlign align = TextAlign::Centre;
    bool wrap = false;  // break lines to fit the box width
};

class RenderDevice {
public:
    using TextureId = int;  // 0 is "no texture"

    virtual ~RenderDevice() = default;

    // The sprite `name` from the sprites folder (name + ".png"), loaded once.
    // A missing or unreadable file logs an error naming the file (once) and
    // gives 0, which draws untextured.
    virtual TextureId Texture(std::string_view name) = 0;
    virtual Vec2 TextureSize(TextureId texture) const = 0;
    // The covered rows of a mask texture, for AddLiquid. Empty for 0.
    virtual const InteriorProfile& MaskProfile(TextureId texture) = 0;
    // Whether every pixel of the texture is fully opaque, so that drawing it
    // untinted over the whole window hides all drawn before. False when not
    // known.
    virtual bool TextureOpaque(TextureId texture) const {
        (void)texture;
        return false;
    }

    // Frees the pixels of a texture loaded from a file. Its id stays valid:
    // drawing with it, or asking for it by name, loads it again.
    virtual void Unload(TextureId texture) { (void)texture; }

    virtual void Clear(Color color) = 0;
    // The next drawing covers the whole window with opaque pixels, so the
    // pending clear would only be painted over.
    virtual void SkipPendingClear() {}
    virtual void DrawMesh(const Mesh2D& mesh, TextureId texture) = 0;
    // Drawing outside `rect` is discarded until the next call; null clears it.
    virtual void SetClip(const PixelRect* rect) = 0;
    // Text laid out in a box of `box` local pixels whose top-left corner is
    // the placement's origin: aligned horizontally by the style, centred
    // vertically. A font that can't be opened skips the text (logged once).
    virtual void DrawText(std::string_view utf8, const TextStyle& style, const Placement2D& place, Vec2 box) = 0;
    // Width and height the text would take unwrapped; zero when its font is missing.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
    virtual Vec2 OutputSize() const = 0;

    // Layers: pictures of parts of the window kept between frames, so
    // drawing that did not change is painted once and then copied.
    // BeginLayer sends drawing into layer `slot`, made to hold the window's
    // `area` (what falls outside is lost), and clears it: an opaque layer to
    // the colour of the last Clear (it stands for the whole frame from the
    // clear on), any other to transparent. False when the device keeps no
    // layers of that kind; drawing then stays on the window. DrawLayer puts
    // the `area` (within the one it was made for) of a layer on the window,
    // at the same place, as if what was drawn into it had been drawn there.
    virtual bool BeginLayer(int slot, bool opaque, const PixelRect& area) {
        (void)slot, (void)opaque, (void)area;
        return false;
    }
    virtual void EndLayer() {}
    virtual void DrawLayer(int slot, const PixelRect& area) { (void)slot, (void)area; }
};

}  // namespace engine
