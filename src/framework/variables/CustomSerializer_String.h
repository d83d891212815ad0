#pragma once

#include "framework/variables/CustomSerializer.h"

namespace framework {

// The text itself; a missing text reads as the empty text.
class CustomSerializer_String : public CustomSerializer<std::string> {
public:
    std::string Serialize(const std::string& t) const override { return t; }
    std::string Deserialize(const StoredText& data) const override { return data.value_or(std::string()); }
};

}  // namespace framework
