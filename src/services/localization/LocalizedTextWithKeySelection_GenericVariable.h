#pragma once
// A key-selection text whose text is a composite format applied to a
// variable's display text ("Level {0}" over the playing level). It applies
// again on every enable and whenever the variable's display text changes
// while it is enabled.

#include "framework/variables/DisplayStringValueAsset.h"
#include "services/localization/LocalizedTextWithKeySelection.h"

namespace services {

class LocalizedTextWithKeySelection_GenericVariable : public LocalizedTextWithKeySelection {
    VIALMIX_TYPE(LocalizedTextWithKeySelection_GenericVariable, LocalizedTextWithKeySelection)
public:
    framework::DisplayStringValueAsset* parameter = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string LocalizedString() override;
    bool RecordsLanguage() const override { return false; }

private:
    framework::Listener<> ParameterListener();
};

}  // namespace services
