/*
 * Opens the asset's link through PlatformLinks and returns that call's result.
 */
#include "services/localization/LinkOpener.h"

#include "ui/views/PlatformLinks.h"

namespace services {

VIALMIX_REGISTER_TYPE(LinkOpener);

bool LinkOpener::OpenLink() const { return ui::PlatformLinks::OpenURL(link); }

}  // namespace services
