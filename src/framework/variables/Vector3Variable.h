#pragma once
// An unsaved 3D vector variable.

#include "framework/variables/ReactiveVariable.h"

namespace framework {

class Vector3Variable : public ReactiveVariable<engine::Vec3> {
    using Base = ReactiveVariable<engine::Vec3>;
    VIALMIX_TYPE(Vector3Variable, Base)
public:
    Vector3Variable() = default;
};

}  // namespace framework
