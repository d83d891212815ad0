/*
 * Registers the configuration type; its fields and defaults are in the header.
 */
#include "services/assets/ZamrockGameConfig_AssetManagement.h"

namespace services {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_AssetManagement);

}  // namespace services
