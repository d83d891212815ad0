#pragma once
// Valid when the preference store holds entries of an older version (the
// key "Coins" marks them).

#include "framework/systems/Condition.h"

namespace framework {

class Condition_Migration : public Condition {
    VIALMIX_TYPE(Condition_Migration, Condition)
public:
    static constexpr std::string_view LEGACY_MARKER_KEY = "Coins";
    bool IsValid() const override;
};

}  // namespace framework
