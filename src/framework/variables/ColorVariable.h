#pragma once
// A persistent colour, stored as "#RRGGBB"; an empty stored text reads as transparent black.

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/CustomSerializer_Color.h"

namespace framework {

class ColorVariable : public ReactiveVariable_CustomSerialized<engine::Color, CustomSerializer_Color> {
    using Base = ReactiveVariable_CustomSerialized<engine::Color, CustomSerializer_Color>;
    VIALMIX_TYPE(ColorVariable, Base)
public:
    ColorVariable() = default;
};

}  // namespace framework
