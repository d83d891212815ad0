#pragma once
// Provides a 3D position (the floating reward bubble's start).

#include "engine/core/Math.h"
#include "framework/runtime/GenericPromise.h"

namespace framework {

class Vector3Promise : public GenericPromise<engine::Vec3> {
    using Base = GenericPromise<engine::Vec3>;
    VIALMIX_TYPE(Vector3Promise, Base)
public:
    Vector3Promise() = default;
};

}  // namespace framework
