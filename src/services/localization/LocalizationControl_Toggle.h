#pragma once
// A language toggle with its own toggle graphic: turned on it makes its
// language current; in both directions its look follows (backgrounds and
// toggle sprites index 0 off, 1 on; text colours index 0 on, 1 off). Turned
// off by its group, only the look changes: the language stays.
// At start it shows the current language's toggle on.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "services/localization/LanguageVariable.h"

namespace services {

class LocalizationControl_Toggle : public engine::Component {
    VIALMIX_TYPE(LocalizationControl_Toggle, engine::Component)
public:
    LanguageVariable* currentLang = nullptr;
    framework::Language lang = framework::Language::English;
    std::string backgrounds[2];        // 0 off, 1 on
    std::string toggleBackgrounds[2];  // 0 off, 1 on
    engine::Color textColors[2];       // 0 on, 1 off
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Image> toggleImage;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Toggle> toggle;

    void OnToggled(bool on);
    void ApplyVisuals(bool on);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int listenerId_ = 0;
};

}  // namespace services
