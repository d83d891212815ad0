/*
 * Uses the fixed parameter as {0} in the text of the key.
 */
#include "services/localization/LocalizedText_Parametrized.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizedText_Parametrized);

std::string LocalizedText_Parametrized::LocalizedString() {
    return LocalizedWith(parameter);
}

}  // namespace services
