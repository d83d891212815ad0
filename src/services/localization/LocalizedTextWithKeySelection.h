#pragma once
// A localised text whose key is chosen in the scene (LocalizationKey). No key
// chosen shows the empty text. Setting the key only stores it; the next
// application shows it.

#include "services/localization/LocalizedTextBase.h"

namespace services {

class LocalizedTextWithKeySelection : public LocalizedTextBase {
    VIALMIX_TYPE(LocalizedTextWithKeySelection, LocalizedTextBase)
public:
    const std::string& LocalizationKey() const { return localizationKey_; }
    void SetLocalizationKey(std::string key) { localizationKey_ = std::move(key); }
    std::string Key() override { return localizationKey_; }
    // Nothing: the text follows the language, not calls.
    void UpdateText() {}

private:
    std::string localizationKey_;
};

}  // namespace services
