#pragma once
#include "engine/io/DateTime.h"
#include "framework/variables/CustomSerializer.h"

namespace framework {

// "MM/dd/yyyy HH:mm:ss" (03/18/2020 12:12:12); sub-second time and the kind
// are not written. Reading is lenient (single digits, ISO dates); text that is
// not a date, a missing one included, throws std::invalid_argument.
class CustomSerializer_DateTime : public CustomSerializer<engine::DateTime> {
public:
    std::string Serialize(const engine::DateTime& t) const override;
    engine::DateTime Deserialize(const StoredText& data) const override;
    engine::DateTime DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework
