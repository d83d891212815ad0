/*
 * Ties the shared persistent-variable base to float and its serializer; nothing is overridden, so
 * storing, the dirty flag and notification all come from that base.
 */
#pragma once
// A persistent float (no legacy migration).

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/CustomSerializer_Float.h"

namespace framework {

class FloatVariable : public ReactiveVariable_CustomSerialized<float, CustomSerializer_Float> {
    using Base = ReactiveVariable_CustomSerialized<float, CustomSerializer_Float>;
    VIALMIX_TYPE(FloatVariable, Base)
public:
    FloatVariable() = default;
};

}  // namespace framework
