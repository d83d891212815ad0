/*
 * Registers the key-selection text, whose behaviour sits in the header.
 */
#include "services/localization/LocalizedTextWithKeySelection.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizedTextWithKeySelection);

}  // namespace services
