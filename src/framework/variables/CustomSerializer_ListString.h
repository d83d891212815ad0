#pragma once
#include <vector>
#include "framework/variables/CustomSerializer.h"

namespace framework {

// Every element followed by ",", not escaped: an element holding a comma
// reads back as two. Empty elements are dropped on reading.
class CustomSerializer_ListString : public CustomSerializer<std::vector<std::string>> {
public:
    std::string Serialize(const std::vector<std::string>& t) const override;
    std::vector<std::string> Deserialize(const StoredText& data) const override;
};

}  // namespace framework
