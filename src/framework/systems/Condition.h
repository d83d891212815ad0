#pragma once
// A yes/no test asset used by remote configuration and the ad show rules.

#include "engine/core/Asset.h"

namespace framework {

class Condition : public engine::Asset {
    VIALMIX_TYPE(Condition, engine::Asset)
public:
    virtual bool IsValid() const = 0;

protected:
    Condition() = default;
};

}  // namespace framework
