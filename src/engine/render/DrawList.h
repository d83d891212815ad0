#pragma once
// engine/render: what a frame draws, as data (the draw list and material
// properties), the meshes built from it (liquid bands, nine-slices), the
// painter that turns it into triangles for a render device, and the sprite,
// font and text-measuring catalogues. Uses core only; it knows no component.
//
// One frame's drawing, as plain data, in paint order (first command at the
// back). The renderers and canvases fill it each frame; the SDL driver turns
// each command into textured triangles; headless keeps it for tests.
//
// All coordinates are screen pixels, origin bottom-left, y up (the Input
// space); the driver flips y for its window. World content has already gone
// through the camera. Colours already include every alpha that applies
// (renderer tint, canvas groups).
//
// Per kind, the fields that matter:
//   Sprite    texture, quad, color, material (world sprite renderers)
//   Image     texture (may be empty: a plain coloured rect), quad, color,
//             imageType / fill*, border, material   (UI images)
//   Text      font, fontSize, fontStyle, color, lines (each line's text is
//             text.substr(start, length) at `origin`, the left end of its
//             baseline box's bottom), quad (the text's rect)
//   Line      points (in order), width, color and endColor
//   Particles texture, particles
// `clipped` with `clip` asks the driver to scissor (UI rect masks); `layer`
// and `order` say where the command came from (world sorting order, or the
// canvas's sorting order) and are informative only: the list is already in
// order. A command never owns the object that produced it; `source` is for
// tests and may dangle after the frame.

#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Object;

enum class DrawKind { Sprite, Image, Text, Line, Particles };
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct DrawTextLine {
    int start = 0;    // byte offset into `text`
    int length = 0;   // bytes
    Vec2 origin;      // bottom-left of the line box, screen pixels
    float width = 0.f;
};

struct DrawParticle {
    Vec2 position;
    float size = 0.f;  // pixels, edge of the square
    float rotation = 0.f;
    Color color;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    const Object* source = nullptr;
    bool world = true;   // world layer (camera) or a canvas
    int order = 0;       // sorting order of the renderer or its canvas
    std::string texture;
    std::string material;  // material/shader name; empty for the default
    MaterialProperties properties;
    Color color;
    Color endColor;        // lines: colour at the last point
    Vec2 quad[4];          // bottom-left, bottom-right, top-right, top-left
    bool clipped = false;
    ScreenRect clip;
    // Images
    ImageType imageType = ImageType::Simple;
    Vec4 border;           // sliced: pixels left, bottom, right, top
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Text
    std::string text;
    std::string font;
    float fontSize = 0.f;
    FontStyle fontStyle = FontStyle::Normal;
    std::vector<DrawTextLine> lines;
    // Lines
    std::vector<Vec2> points;
    float width = 0.f;
    float endWidth = 0.f;
    // Particles
    std::vector<DrawParticle> particles;
};

// Commands are kept between frames and overwritten in place, so a steady
// frame reuses the strings and vectors it already has. Add resets every
// field but `properties`, which each producer assigns (AssignFrom) so its
// storage is reused too.
class DrawList {
public:
    void Clear() { size_ = 0; }
    // A fresh command at the end (fields reset, storage kept).
    DrawCommand& Add(DrawKind kind);
    std::size_t Size() const { return size_; }
    const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    const DrawCommand* begin() const { return commands_.data(); }
    const DrawCommand* end() const { return commands_.data() + size_; }
    // Commands whose source is `object`, in paint order.
    std::vector<const DrawCommand*> From(const Object* object) const;

private:
    std::vector<DrawCommand> commands_;
    std::size_t size_ = 0;
};

}  // namespace engine
