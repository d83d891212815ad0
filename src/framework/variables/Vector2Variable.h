#pragma once
// An unsaved 2D vector variable.

#include "framework/variables/ReactiveVariable.h"

namespace framework {

class Vector2Variable : public ReactiveVariable<engine::Vec2> {
    using Base = ReactiveVariable<engine::Vec2>;
    VIALMIX_TYPE(Vector2Variable, Base)
public:
    Vector2Variable() = default;
};

}  // namespace framework
