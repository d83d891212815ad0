#pragma once

#include "framework/variables/CustomSerializer.h"

namespace framework {

// The general number text with at most seven significant digits ("1.5",
// "1E+20"), so a float may not read back to the same bits. Unreadable text gives 0.
class CustomSerializer_Float : public CustomSerializer<float> {
public:
    std::string Serialize(const float& t) const override;
    float Deserialize(const StoredText& data) const override;
    float DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework
