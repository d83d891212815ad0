#pragma once

#include "framework/variables/CustomSerializer.h"

namespace framework {

// "True" / "False"; reads either in any letter case with blanks around;
// anything else gives false.
class CustomSerializer_Bool : public CustomSerializer<bool> {
public:
    std::string Serialize(const bool& t) const override;
    bool Deserialize(const StoredText& data) const override;
};

}  // namespace framework
