#pragma once
// Liquid in a bottle, drawn as coloured bands inside the bottle's liquid mask
// with the surface kept level however the bottle is tilted.
//
// Heights are "levels": 0 at the bottom centre of the mask's interior, 1 at
// its top, measured straight up on screen and multiplied by the scale
// multiplier. At rest (multiplier 1) a level of 0.5 fills half the interior.
// Band i (colour slot i, from the bottom) lies between range[i-1] (or the
// bottom) and range[i] (or no limit for the highest coloured band), and nothing lies above
// the fill amount. A wave (x density in waves per interior height, y
// amplitude, z direction +1/-1) ripples the surface: amplitude y lifts it by
// up to y/4 of the interior height.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh2D.h"

namespace engine {

struct LiquidProperties {
    Color colors[4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};  // "_Color1".."_Color4"
    float ranges[3] = {0.25f, 0.5f, 0.75f};  // "_Float0".."_Float2"
    float fillAmount = 1.f;                  // "_FillAmount"
    float scaleMultiplier = 1.f;             // "_ScaleMultiplier"
    float alpha = 1.f;                       // "_Alpha"
    float wave[4] = {0.f, 0.f, 1.f, 0.f};    // "_Wave"
};

// Where liquid may be: for a set of rows of the mask image, the covered span.
class InteriorProfile {
public:
    struct Row {
        float y, left, right;  // mask pixels
    };

    // Reads the alpha of a mask image (`alpha` points at the first pixel's
    // alpha byte; `rowStride` and `pixelStride` in bytes). Every covered row
    // between the first and the last is a span; rows are kept every `step`
    // pixels and at both ends.
    static InteriorProfile FromAlpha(int width, int height, const std::uint8_t* alpha, int rowStride,
                                     int pixelStride, int step = 6);
    // The same read a row at a time, top first, as a picture is decoded.
    class Builder;
    // A straight-sided rectangle (tests, and masks that are plain boxes).
    static InteriorProfile Box(float width, float height);

    bool Empty() const { return rows_.size() < 2; }
    const std::vector<Row>& Rows() const { return rows_; }
    float Top() const { return rows_.empty() ? 0.f : rows_.front().y; }
    float Bottom() const { return rows_.empty() ? 0.f : rows_.back().y; }
    float CentreX() const { return centreX_; }
    Vec2 TextureSize() const { return size_; }

private:
    std::vector<Row> rows_;  // top to bottom
    float centreX_ = 0.f;
    Vec2 size_;
};

class InteriorProfile::Builder {
public:
    Builder(int width, int height, int step = 6);
    void AddRow(const std::uint8_t* alpha, int pixelStride);
    InteriorProfile Finish();

private:
    InteriorProfile profile_;
    std::vector<Row> all_;  // every covered row
    int width_ = 0, y_ = 0, step_ = 1;
};

// Appends the liquid's triangles, textured by the mask (uv over the mask) so
// its anti-aliased edge survives. `place` maps mask pixels to the screen.
// `timeSeconds` moves the wave. Colours are multiplied by `tint` and alpha.
void AddLiquid(Mesh2D& out, const InteriorProfile& profile, const Placement2D& place, const LiquidProperties& liquid,
               double timeSeconds, Color tint = {1, 1, 1, 1});

}  // namespace engine
