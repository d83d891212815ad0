#pragma once
// The reminder document held as its JSON text (persisted) and read into
// objectValue whenever the text changes through remote configuration; an
// empty remote text keeps it, an unreadable one is logged and kept.

#include "framework/variables/JSONVariable_Configurable.h"
#include "services/notifications/LocalNotifData.h"

namespace services {

class LocalNotifsVariable_Configurable : public framework::JSONVariable_Configurable<LocalNotifData> {
    using Base = framework::JSONVariable_Configurable<LocalNotifData>;
    VIALMIX_TYPE(LocalNotifsVariable_Configurable, Base)
public:
    LocalNotifsVariable_Configurable() = default;
};

}  // namespace services
