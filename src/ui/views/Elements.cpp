// Registration of the header-only element kinds.
#include "ui/states/UIStateButton.h"
#include "ui/views/UIButton_Back.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIStateButton);
VIALMIX_REGISTER_TYPE(UIButton_Back);

}  // namespace ui
