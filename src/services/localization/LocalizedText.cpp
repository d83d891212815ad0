/*
 * Supplies the key, reading it from the text component before ApplyLocalization replaces that
 * text.
 */
#include "services/localization/LocalizedText.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizedText);

std::string LocalizedText::Key() {
    if (locale_key.empty())
        if (engine::Text* t = ThisText()) locale_key = t->text;
    return locale_key;
}

}  // namespace services
