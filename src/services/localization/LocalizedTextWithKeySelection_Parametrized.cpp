/*
 * Fills the key's format with the fixed parameter: "Level {0}" with "7" shows "Level 7".
 */
#include "services/localization/LocalizedTextWithKeySelection_Parametrized.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizedTextWithKeySelection_Parametrized);

std::string LocalizedTextWithKeySelection_Parametrized::LocalizedString() {
    return LocalizedWith(parameter);
}

}  // namespace services
