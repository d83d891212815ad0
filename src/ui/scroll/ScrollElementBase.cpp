/*
 * Only registers the row type; its behaviour is in the header.
 */
#include "ui/scroll/ScrollElementBase.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ScrollElementBase);

}  // namespace ui
