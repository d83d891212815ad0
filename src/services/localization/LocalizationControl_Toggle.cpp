/*
 * Ties a toggle to one language. Start shows whether that language is the current one, OnEnable
 * listens to the toggle, and each reported change goes through OnToggled, which stores the
 * language when turned on and then updates the graphics.
 */
#include "services/localization/LocalizationControl_Toggle.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizationControl_Toggle);

void LocalizationControl_Toggle::Start() {
    const bool current = currentLang && currentLang->Value() == lang;
    // Set without notification, so showing the stored language does not write it back through
    // OnToggled.
    if (current)
        if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(true);
    ApplyVisuals(current);
}

void LocalizationControl_Toggle::OnEnable() {
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    // The callback holds a handle, not `this`, so it does nothing once the component is gone.
    engine::Handle<LocalizationControl_Toggle> self(this);
    listenerId_ = t->onValueChanged.AddListener([self](bool on) {
        if (LocalizationControl_Toggle* me = self.Get()) me->OnToggled(on);
    });
}

void LocalizationControl_Toggle::OnDisable() {
    if (engine::Toggle* t = toggle.Get(); t && listenerId_) t->onValueChanged.RemoveListener(listenerId_);
    listenerId_ = 0;
}

void LocalizationControl_Toggle::OnToggled(bool on) {
    if (on && currentLang) currentLang->SetValue(lang);
    ApplyVisuals(on);
}

void LocalizationControl_Toggle::ApplyVisuals(bool on) {
    if (engine::Image* image = backgroundImage.Get()) image->sprite = backgrounds[on ? 1 : 0];
    if (engine::Image* image = toggleImage.Get()) image->sprite = toggleBackgrounds[on ? 1 : 0];
    if (engine::Text* t = text.Get()) t->color = textColors[on ? 0 : 1];
}

}  // namespace services
