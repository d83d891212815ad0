/*
 * Registers the reminder document's variable and the configuration asset that refers to it.
 */
#include "services/notifications/LocalNotifsVariable_Configurable.h"
#include "services/notifications/ZamrockGameConfig_LocalNotifications.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalNotifsVariable_Configurable);
VIALMIX_REGISTER_TYPE(ZamrockGameConfig_LocalNotifications);

}  // namespace services
