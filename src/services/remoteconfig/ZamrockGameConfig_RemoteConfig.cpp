/*
 * Registers the configuration asset's type; its fields are read in the header.
 */
#include "services/remoteconfig/ZamrockGameConfig_RemoteConfig.h"

namespace services {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_RemoteConfig);

}  // namespace services
