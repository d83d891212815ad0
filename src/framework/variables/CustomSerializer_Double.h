#pragma once

#include "framework/variables/CustomSerializer.h"

namespace framework {

// As the float kind with at most fifteen significant digits.
class CustomSerializer_Double : public CustomSerializer<double> {
public:
    std::string Serialize(const double& t) const override;
    double Deserialize(const StoredText& data) const override;
    double DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework
