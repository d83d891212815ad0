#pragma once
// A persistent record kept whole as JSON without indentation (no record is
// written "null"). The record type R provides to_json / from_json; members
// absent from a text keep their defaults. Value() may be null before anything
// was stored. Taking a source (SetDefaultValue) copies its members into the
// held record, or into a fresh one when none is held.

#include "framework/variables/CustomSerializer_JSON_Full.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

#include <memory>

namespace framework {

template <class R>
class RecordVariable : public ReactiveVariable_CustomSerialized<std::shared_ptr<R>, CustomSerializer_JSON_Full<R>> {
    using Base = ReactiveVariable_CustomSerialized<std::shared_ptr<R>, CustomSerializer_JSON_Full<R>>;
    VIALMIX_TYPE(RecordVariable, Base)
protected:
    RecordVariable() = default;
};

}  // namespace framework
