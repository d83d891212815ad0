#pragma once
// The settings panel's part: binds the music, sound and haptics switches to
// their stored settings, shows the version and opens the support and privacy
// pages of the maker's site (its host is a setting).
//
// Contract: while the view is open the switches follow taps; each change
// writes the setting, sets the switch and moves its knob to (5, 0) when on and
// (-120, 0) when off. Opening the view applies the stored values (writing them
// again unchanged) without waiting for a tap.

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/StringVariable.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UIBehaviour_Settings : public UIBehaviour_Component {
    VIALMIX_TYPE(UIBehaviour_Settings, UIBehaviour_Component)
public:
    static constexpr const char* kSupportPath = "/contact.html";
    static constexpr const char* kPrivacyPolicyPath = "/privacy-policy.html";
    static constexpr engine::Vec2 kKnobOn{5.f, 0.f};
    static constexpr engine::Vec2 kKnobOff{-120.f, 0.f};

    struct Switch {
        engine::Handle<engine::RectTransform> handle;
        engine::Handle<engine::Toggle> toggle;
        framework::BoolVariable* variable = nullptr;
        int listenerId = 0;
    };
    Switch music, sound, haptics;
    engine::Handle<engine::Text> applicationVersion;
    framework::StringVariable* websiteHost = nullptr;

    void Activated() override;
    void Deactivated() override;
    void ChangeMusic(bool isOn) { Change(music, isOn); }
    void ChangeSound(bool isOn) { Change(sound, isOn); }
    void ChangeHaptics(bool isOn) { Change(haptics, isOn); }
    void SupportClick() { OpenPage(kSupportPath); }
    void PrivacyPolicyClick() { OpenPage(kPrivacyPolicyPath); }
    void ManageMyData() {}

private:
    static void Change(Switch& s, bool isOn);
    void Listen(Switch& s, void (UIBehaviour_Settings::*change)(bool));
    static void StopListening(Switch& s);
    void OpenPage(const char* path);
};

}  // namespace ui
