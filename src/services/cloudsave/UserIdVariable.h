#pragma once
// The player's backend user id, kept by whatever performs sign-in.

#include "framework/variables/StringVariable.h"

namespace services {

class UserIdVariable : public framework::StringVariable {
    VIALMIX_TYPE(UserIdVariable, framework::StringVariable)
public:
    UserIdVariable() = default;
};

}  // namespace services
