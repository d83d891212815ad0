#pragma once
// A key-selection text whose text is a composite format applied to a fixed
// parameter; it applies again on every enable.

#include "services/localization/LocalizedTextWithKeySelection.h"

namespace services {

class LocalizedTextWithKeySelection_Parametrized : public LocalizedTextWithKeySelection {
    VIALMIX_TYPE(LocalizedTextWithKeySelection_Parametrized, LocalizedTextWithKeySelection)
public:
    std::string parameter;

protected:
    std::string LocalizedString() override;
    bool RecordsLanguage() const override { return false; }
};

}  // namespace services
