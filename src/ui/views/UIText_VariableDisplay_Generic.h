#pragma once
// Shows the display text of any variable asset, in a text case, optionally
// inside a format context ({0} is the cased text). Follows the variable's
// display-text changes while enabled. Never throws: an empty text stays
// empty under every case, a malformed context is shown as written.

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"
#include "framework/variables/DisplayStringValueAsset.h"
#include "services/localization/LocalizationSystem.h"

namespace ui {

class UIText_VariableDisplay_Generic : public engine::Component {
    VIALMIX_TYPE(UIText_VariableDisplay_Generic, engine::Component)
public:
    using TextCase = services::LocalizationSystem::TextCase;

    framework::DisplayStringValueAsset* variable = nullptr;
    std::string context;
    TextCase textCase = TextCase::AsIs;

    virtual void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> text_;
};

}  // namespace ui
