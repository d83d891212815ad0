#pragma once
#include <vector>
#include "framework/variables/CustomSerializer.h"

namespace framework {

// Every element followed by "," ("1,2,3,"; empty array ""). Reading drops
// "[" and "]" and empty parts; an unreadable element becomes 0.
class CustomSerializer_IntArray : public CustomSerializer<std::vector<int>> {
public:
    std::string Serialize(const std::vector<int>& t) const override;
    std::vector<int> Deserialize(const StoredText& data) const override;
    std::vector<int> DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework
