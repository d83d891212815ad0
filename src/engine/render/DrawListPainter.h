#pragma once
// Walks a frame's draw list and paints it through a RenderDevice: sprites and
// images (simple, nine-sliced, filled), text lines, lines and particles, with
// UI rect masks as clip rectangles. Materials are interpreted by name:
//   "Liquid"      liquid bands in a bottle (see LiquidMesh.h): "_Color1".."_Color4",
//                 "_Float0".."_Float2", "_FillAmount", "_ScaleMultiplier",
//                 "_Alpha", "_Wave"; a sprite whose properties hold
//                 "_FillAmount" is drawn as liquid whatever its material name
//   "Gradient"    two colours "_Color1" (top or left) and "_Color2", and
//                 "_Float0" 0 for vertical, 1 for horizontal
//   "RadialFill"  "_FillAmount" of a turn from "_Float0" degrees (0 = up),
//                 clockwise unless "_Float1" is 0
// Anything else draws as a plain textured, tinted quad. Command colours
// multiply every material's colours.
//
// Retained drawing: a run of commands that are the same as in the frame
// before (backgrounds, panels, texts that did not change) is painted once
// into one of the device's layers and copied from there while it stays the
// same; what moves is painted every frame between them. A run starting at
// the first command takes an opaque layer (the whole frame up to its end);
// later runs take transparent layers copied only over the area they cover,
// and only when they save more drawing than the copy costs. A layer the
// device has not made yet is made for a transparent run only once it has
// held still for half a second, not just while a screen fades in.
//
// Commands painted fully transparent leave no mark: they are not painted,
// take no part in layers and their changes repaint none.
//
// Commands under the last one that covers the whole window with an opaque
// texture, untinted and unclipped, cannot be seen: they are not painted,
// and the textures only they use are never loaded (a screen's backdrop over
// the screens behind it, a loading picture over the scene starting under it).
// Painted on the window, such a picture stands for the window's clear.
//
// Pictures (textures of a quarter of the window or more) the list no longer
// names are unloaded before anything else is painted, so a picture taking
// another's place reuses its memory; named again, they load again.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawListPainter {
public:
    // `language` picks fonts for text whose command names no font file.
    void Paint(const DrawList& list, RenderDevice& device, double timeSeconds, std::string_view language = "en");
    // On by default. Off, every command is painted every frame: the picture
    // the retained one must match.
    void SetRetained(bool on) { data.retained = on; }

private:
    // A run of commands unchanged since the frame before, kept in a layer.
    static constexpr int kMaxAreas = 6;
    struct Run {
        std::size_t begin = 0, end = 0;
        PixelRect areas[kMaxAreas];  // window pixels it covers, apart
        int areaCount = 0;
        float cost = 0.f;    // pixels of those areas
        float saved = 0.f;   // pixels its commands cover, summed
        std::uint64_t key = 0;
        bool held = false;  // transparent, and still for long enough to earn a new layer
        int slot = -1;      // its layer
    };
    struct Layer {
        std::uint64_t key = 0;  // 0: holds nothing
        bool claimed = false;
        bool made = false;  // the device holds a texture for it
    };

    void PaintCommand(const DrawCommand& c, RenderDevice& device, double time, std::string_view language);
    void ResetClip(RenderDevice& device);
    // The first command that can be seen (the last that hides all before
    // it, else the first) and whether it covers the window.
    void FindFirstVisible(const DrawList& list, RenderDevice& device);
    // The command's texture, loaded; pictures are noted for unloading.
    RenderDevice::TextureId TextureOf(const DrawCommand& c, RenderDevice& device);
    void UnloadDepartedPictures(const DrawList& list, RenderDevice& device);
    bool CoversTheWindow(const DrawCommand& c) const;
    void FindRuns(const DrawList& list, std::uint64_t frameKey, double time);
    // Whether the transparent run of `key` has held still long enough to
    // earn a new layer; notes since when it has.
    bool HeldStill(std::uint64_t key, double time);
    // Gives every run a layer, or drops it to be painted on the window.
    void AssignLayers();
    // Gathers the run's command bounds into at most kMaxAreas rectangles
    // that do not overlap (a pixel copied twice would blend twice).
    void Gather(const DrawList& list, Run& run) const;
    void PaintRun(const DrawList& list, const Run& run, RenderDevice& device, double time, std::string_view language);
    PixelRect Bounds(const DrawCommand& c) const;
    static PixelRect Enclosing(const Run& run);
    void Quad(const DrawCommand& c, RenderDevice& device, double time);
    void Text(const DrawCommand& c, RenderDevice& device, std::string_view language);
    struct Data {
        Mesh2D mesh;
        std::vector<Vec2> points;
        TextStyle style;
        float width = 0.f;
        float height = 0.f;
        bool clipping = false;
        ScreenRect clip;
        bool retained = true;
        std::size_t first = 0;  // this frame's first visible command
        bool firstCovers = false;  // it is an opaque picture over the whole window
        bool overlays = true;  // the device keeps transparent layers
        std::vector<std::uint64_t> hashes;    // this frame's, per command; 0 never repeats
        std::vector<std::uint64_t> previous;  // the frame before's, sorted
        std::vector<char> same;
        std::vector<Run> runs;
        std::vector<Layer> layers;
        // Transparent runs of the frame before and of this one, with the
        // time each has held still since.
        std::vector<std::pair<std::uint64_t, double>> held, holding;
        double previousTime = 0.0;
        struct Picture {
            RenderDevice::TextureId id = 0;
            std::string name;
        };
        std::vector<Picture> pictures;  // loaded through this painter
    } data;
};

}  // namespace engine
