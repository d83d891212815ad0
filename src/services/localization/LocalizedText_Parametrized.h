#pragma once
// A LocalizedText whose text is a composite format ("{0}") applied to a fixed
// parameter. It records no language, so it applies again on every enable.

#include "services/localization/LocalizedText.h"

namespace services {

class LocalizedText_Parametrized : public LocalizedText {
    VIALMIX_TYPE(LocalizedText_Parametrized, LocalizedText)
public:
    std::string parameter;

protected:
    std::string LocalizedString() override;
    bool RecordsLanguage() const override { return false; }
};

}  // namespace services
