/*
 * Keeps two widget pointers for the editor, while Initialize discards its three arguments, so the
 * private session fields stay at their defaults.
 */
#pragma once
// The runtime config editor's text editor for JSON-valued variables. A shell:
// its operations do nothing yet.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Text.h"

namespace framework {
// A declaration is enough here, because this header only handles pointers to the type.
class ISerialized;
}

namespace services {

class RCRE_JsonEditorController : public engine::Component {
    VIALMIX_TYPE(RCRE_JsonEditorController, engine::Component)
public:
    engine::InputField* inputField = nullptr;
    engine::Text* errorText = nullptr;

    // The casts to void mark the parameters as used, which keeps unused-parameter warnings quiet.
    void Initialize(framework::ISerialized* serializedData, const std::string& initialValue,
                    std::function<void()> onChangeMadeCallback) {
        (void)serializedData;
        (void)initialValue;
        (void)onChangeMadeCallback;
    }
    void CheckJson() {}
    void SaveChanges() {}
    void RevertChanges() {}

private:
    framework::ISerialized* serializedData_ = nullptr;
    std::string initialValue_;
    bool isJson_ = false;
    std::function<void()> onChangeMadeCallback_;
};

}  // namespace services
