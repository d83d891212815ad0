#pragma once
// A variable the remote configuration may override: it follows the
// remote-configuration service's fetch event and reads the remote value named
// by ConfigName() (for most kinds its save key).

#include "framework/events/BoolEvent.h"

#include <string>

namespace framework {

class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual BoolEvent* OnFetch() const = 0;
    virtual void SetOnFetch(BoolEvent* fetchEvent) = 0;
    virtual const std::string& ConfigName() const = 0;
    virtual void SetDefaultValue() = 0;
};

}  // namespace framework
