#pragma once
// The look of a tab button bound to a switch: on (the switch's value, turned
// over by `invert`) fades the image in and gives it the selected sprite and
// the text the selected colour; off fades the image out with the deselected
// sprite and colour. So one switch drives a pair of tabs, one of them
// inverted. Main thread only.

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/VariableBehaviour.h"

namespace economy {

class ButtonSelector : public framework::VariableBehaviour<framework::BoolVariable, bool> {
    using Base = framework::VariableBehaviour<framework::BoolVariable, bool>;
    VIALMIX_TYPE(ButtonSelector, Base)
public:
    static constexpr float kFadeDuration = 0.25f;

    // Scene data.
    std::string selectedSprite, deselectedSprite;
    engine::Color selectedColor, deselectedColor;
    bool invert = false;
    engine::Handle<engine::Image> targetImage;
    engine::Handle<engine::Text> text;

    void Behave() override;
    bool On() const { return variable && (variable->Value() != invert); }
};

}  // namespace economy
