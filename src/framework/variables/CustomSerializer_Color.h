#pragma once
#include "engine/core/Color.h"
#include "framework/variables/CustomSerializer.h"

namespace framework {

// "#RRGGBB" (alpha not written). Reads six hexadecimal digits (alpha 1) or
// eight (last pair alpha), every '#' ignored; anything else, a missing text
// included, throws std::invalid_argument.
class CustomSerializer_Color : public CustomSerializer<engine::Color> {
public:
    std::string Serialize(const engine::Color& t) const override;
    engine::Color Deserialize(const StoredText& data) const override;
};

}  // namespace framework
