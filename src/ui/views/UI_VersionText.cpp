/*
 * Builds the label from PlatformLinks once, in Start.
 */
#include "ui/views/UI_VersionText.h"

#include "ui/views/PlatformLinks.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_VersionText);

void UI_VersionText::Start() { SetText("v" + PlatformLinks::ApplicationVersion()); }

}  // namespace ui
