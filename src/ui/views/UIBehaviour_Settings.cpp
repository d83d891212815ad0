/*
 * Ties three toggles to stored settings while the view is active, and opens web pages built from a
 * configurable host. Activation registers the toggle listeners and then applies the stored values;
 * a tap takes the same Change path, which updates the variable, the toggle and the knob together.
 * Deactivation removes the listeners.
 */
#include "ui/views/UIBehaviour_Settings.h"

#include "engine/core/EngineLog.h"
#include "ui/views/PlatformLinks.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_Settings);

void UIBehaviour_Settings::Activated() {
    UIBehaviour_Component::Activated();
    if (engine::Text* t = applicationVersion.Get()) t->text = PlatformLinks::ApplicationVersion();
    Listen(music, &UIBehaviour_Settings::ChangeMusic);
    Listen(sound, &UIBehaviour_Settings::ChangeSound);
    Listen(haptics, &UIBehaviour_Settings::ChangeHaptics);
    // Applying a value does not set off the listeners just added, since Change sets the toggle
    // without notifying. A switch with no variable keeps the look it has.
    if (music.variable) ChangeMusic(music.variable->Value());
    if (sound.variable) ChangeSound(sound.variable->Value());
    if (haptics.variable) ChangeHaptics(haptics.variable->Value());
}

void UIBehaviour_Settings::Deactivated() {
    UIBehaviour_Component::Deactivated();
    StopListening(music);
    StopListening(sound);
    StopListening(haptics);
}

void UIBehaviour_Settings::Listen(Switch& s, void (UIBehaviour_Settings::*change)(bool)) {
    engine::Toggle* toggle = s.toggle.Get();
    // A nonzero id means a listener is already registered, so activating twice does not make one
    // tap report twice.
    if (!toggle || s.listenerId) return;
    engine::Handle<UIBehaviour_Settings> self(this);
    s.listenerId = toggle->onValueChanged.AddListener([self, change](bool on) {
        if (UIBehaviour_Settings* me = self.Get()) (me->*change)(on);
    });
}

void UIBehaviour_Settings::StopListening(Switch& s) {
    if (engine::Toggle* toggle = s.toggle.Get(); toggle && s.listenerId) toggle->onValueChanged.RemoveListener(s.listenerId);
    // Cleared even when the toggle is gone, so that a later Listen is not turned away by a stale
    // id.
    s.listenerId = 0;
}

void UIBehaviour_Settings::Change(Switch& s, bool isOn) {
    if (s.variable) s.variable->SetValue(isOn);
    // Without notification: the toggle's own report would come straight back here.
    if (engine::Toggle* toggle = s.toggle.Get()) toggle->SetIsOnWithoutNotify(isOn);
    if (engine::RectTransform* knob = s.handle.Get()) knob->SetAnchoredPosition(isOn ? kKnobOn : kKnobOff);
}

void UIBehaviour_Settings::OpenPage(const char* path) {
    const std::string host = websiteHost ? websiteHost->Value() : std::string();
    const std::string address = PlatformLinks::PageAddress(host, path);
    // An empty address means none could be built from the host; the log quotes the host as it was
    // set.
    if (address.empty()) {
        engine::LogError("The web site host setting \"" + host + "\" is not a host name; no page opened");
        return;
    }
    PlatformLinks::OpenURL(address);
}

}  // namespace ui
