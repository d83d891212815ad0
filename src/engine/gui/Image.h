#pragma once
// A sprite (or, without one, a plain rectangle of `color`) filling its
// RectTransform. Filled images show `fillAmount` (0..1) of the sprite: a bar
// for horizontal/vertical fills, a pie for the radial ones, starting at
// `fillOrigin` (for Radial360: 0 bottom, 1 right, 2 top, 3 left; for bars:
// 0 left/bottom, 1 right/top) and sweeping clockwise or not. The renderer cuts
// the quad; headless only records the values.

#include <string>

#include "engine/gui/Graphic.h"

namespace engine {

class Image : public Graphic {
    VIALMIX_TYPE(Image, Graphic)
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit;
    // other densities scale) and collapses the anchors to their minimum, as a
    // fixed-size element. Nothing happens without a known sprite.
    void SetNativeSize();

    void Populate(DrawList& list, const CanvasWalkState& state) override;

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
