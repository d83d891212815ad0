/*
 * Keeps a language entry's toggle, look and the shared language variable in step, with OnToggled
 * handling both taps and the initial setting on enable.
 */
#include "ui/views/LocalizationControl.h"

namespace ui {

VIALMIX_REGISTER_TYPE(LocalizationControl);

void LocalizationControl::OnEnable() {
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    engine::Handle<LocalizationControl> self(this);
    listenerId_ = t->onValueChanged.AddListener([self](bool on) {
        if (LocalizationControl* me = self.Get()) me->OnToggled(on);
    });
    const bool current = currentLang && currentLang->Value() == lang;
    // The listener is already attached, so a changed toggle updates the look through OnToggled; an
    // unchanged one raises nothing and needs ApplyVisuals directly.
    if (t->IsOn() != current) t->SetIsOn(current);
    else ApplyVisuals(current);
}

void LocalizationControl::OnDisable() {
    if (engine::Toggle* t = toggle.Get(); t && listenerId_) t->onValueChanged.RemoveListener(listenerId_);
    listenerId_ = 0;
}

void LocalizationControl::OnToggled(bool on) {
    ApplyVisuals(on);
    if (!on) return;
    if ((!audioReady || audioReady()) && playSelectSound) playSelectSound();
    if (currentLang) currentLang->SetValue(lang);
}

void LocalizationControl::ApplyVisuals(bool on) {
    // The two arrays are indexed in opposite ways: a selected entry uses backgrounds[1] but
    // textColors[0].
    if (engine::Image* image = backgroundImage.Get()) image->sprite = backgrounds[on ? 1 : 0];
    if (engine::Text* t = text.Get()) t->color = textColors[on ? 0 : 1];
}

}  // namespace ui
