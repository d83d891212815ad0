#pragma once
// One row of the runtime config editor's list: the variable at its index in
// the referencer asset. A row is shown (canvas and raycaster on) only while
// its index names an entry of the list. Editing is not built yet.

#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "ui/scroll/ScrollElementBase.h"

namespace framework {
class ISerialized;
}

namespace services {

class RCRE_Controller;
class RCRE_ConfigurableVariablesReferencer;

class RCRE_Row : public ui::ScrollElementBase {
    VIALMIX_TYPE(RCRE_Row, ui::ScrollElementBase)
public:
    static constexpr const char* NOT_SERIALIZED_ERROR = "[RCRE_Row] serializedData is null";

    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* graphicRaycaster = nullptr;
    engine::Text* variableName = nullptr;
    engine::InputField* inputField = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Button* editJsonButton = nullptr;

    void SetIndex(int index) override;
    // The referencer's variable at this row's index as a persistent variable;
    // null without a referencer, outside the list, or (logged) when that
    // variable is not persistent.
    framework::ISerialized* SerializedData() const;

    void OnEditJsonButtonPressed() { SerializedData(); }
    void UpdateDisplayValue() {}
    void OnInputFieldEndEdit(const std::string&) {}
    void OnJsonEditorChange() {}
    void OnToggleValueChanged(bool) {}

    RCRE_Controller* Controller() const { return controller_; }
    RCRE_ConfigurableVariablesReferencer* Referencer() const { return referencer_; }

protected:
    void Awake() override;

private:
    RCRE_Controller* controller_ = nullptr;
    RCRE_ConfigurableVariablesReferencer* referencer_ = nullptr;
    std::string configName_;
    std::string initialValue_;
};

}  // namespace services
