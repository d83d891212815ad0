#pragma once
// A localised text whose key is its own initial text: the scene writes the
// key ("menu_play") as the text, and the first time the key is needed it is
// taken from there and kept.

#include "services/localization/LocalizedTextBase.h"

namespace services {

class LocalizedText : public LocalizedTextBase {
    VIALMIX_TYPE(LocalizedText, LocalizedTextBase)
public:
    // "" until taken from the text (or set by the scene).
    std::string locale_key;

    std::string Key() override;
};

}  // namespace services
