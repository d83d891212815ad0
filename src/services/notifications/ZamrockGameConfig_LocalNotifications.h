#pragma once
// The notification service's configuration (asset
// "GameConfig_LocalNotifications"): "localNotifs", the reminder document.

#include "engine/core/Asset.h"
#include "services/notifications/LocalNotifsVariable_Configurable.h"

namespace services {

class ZamrockGameConfig_LocalNotifications : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_LocalNotifications, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("localNotifs", localNotifs);
    }
    LocalNotifsVariable_Configurable* localNotifs = nullptr;
};

}  // namespace services
