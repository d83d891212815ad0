#pragma once
// One entry of the language list: a toggle that selects its language.
//
// Contract: while enabled it follows its toggle; enabling sets the toggle to
// whether the current language is this entry's (a change of the toggle runs
// OnToggled as a tap would). Turning on shows the selected look, plays the
// select sound once audio is ready, then makes this the current language.
// Turning an entry on that is already on changes nothing.

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "services/localization/LanguageVariable.h"

namespace ui {

class LocalizationControl : public engine::Component {
    VIALMIX_TYPE(LocalizationControl, engine::Component)
public:
    services::LanguageVariable* currentLang = nullptr;
    framework::Language lang = framework::Language::English;
    std::string backgrounds[2];     // 0 unselected, 1 selected
    engine::Color textColors[2];    // 0 selected, 1 unselected
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Toggle> toggle;
    // The audio pool is ready; unset means ready.
    std::function<bool()> audioReady;
    std::function<void()> playSelectSound;

    engine::Toggle* Toggle() const { return toggle.Get(); }
    framework::Language Language() const { return lang; }

    void OnToggled(bool on);
    void ApplyVisuals(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listenerId_ = 0;
};

}  // namespace ui
