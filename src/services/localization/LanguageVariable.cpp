/*
 * Registers the language variable type; its migration code is in the header.
 */
#include "services/localization/LanguageVariable.h"

namespace services {

VIALMIX_REGISTER_TYPE(LanguageVariable);

}  // namespace services
