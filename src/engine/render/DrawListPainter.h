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

#include "engine/render/DrawList.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawListPainter {
public:
    // `language` picks fonts for text whose command names no font file.
    void Paint(const DrawList& list, RenderDevice& device, double timeSeconds, std::string_view language = "en");

private:
    void Quad(const DrawCommand& c, RenderDevice& device, double time);
    void Text(const DrawCommand& c, RenderDevice& device, std::string_view language);
    struct Data {
        Mesh2D mesh;
        float height = 0.f;
        bool clipping = false;
        ScreenRect clip;
    } data;
};

}  // namespace engine
