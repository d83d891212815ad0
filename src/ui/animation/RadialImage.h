#pragma once
// An image drawn by the radial shader of its material, which needs the
// rectangle's size: each enable writes the material floats "_Width" and
// "_Height" with the width and height of its rectangle.

#include "engine/gui/Image.h"

namespace ui {

class RadialImage : public engine::Image {
    VIALMIX_TYPE(RadialImage, engine::Image)
public:
    static constexpr const char* Width = "_Width";
    static constexpr const char* Height = "_Height";

protected:
    void OnEnable() override;
};

}  // namespace ui
