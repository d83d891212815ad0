#include "ui/views/SwitchToggle.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SwitchToggle);

}  // namespace ui
