#pragma once
// The one general-purpose message popup: opened by PopupEvent (title key,
// description key, buttons) from any screen, closed by its close event.
// Texts are looked up in the current language (an unknown key shows as
// itself); one button is made per entry from the template, in entry order.
// Opening again while open rebuilds texts and buttons in place without a new
// state switch. The close acts only while the generic popup is the current
// popup, so a stray close event never closes some other popup.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Text.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/views/GenericPopupButton.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

class UIBehaviour_GenericPopup : public UIBehaviour {
    VIALMIX_TYPE(UIBehaviour_GenericPopup, UIBehaviour)
public:
    services::LocalizationSystem* locale = nullptr;
    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* popupCloseEvent = nullptr;
    UISystem* system = nullptr;
    UIStateBase* state = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    // The button template (made under `buttonParent`, which holds the row).
    engine::Template buttonTemplate;
    engine::Handle<engine::SceneObject> buttonParent;
    std::map<GenericButtonColor, std::string> buttonColors;

    void Open(const std::string& titleKey, const std::string& descriptionKey,
              const std::vector<GenericPopupButton>& buttons);
    void Close();

    const std::vector<engine::Handle<engine::SceneObject>>& Buttons() const { return buttons_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string FontFor(const std::string& defaultFont) const;
    void DestroyButtons();

    std::vector<engine::Handle<engine::SceneObject>> buttons_;
    std::string defaultFontTitle_, defaultFontDescription_, defaultFontButton_;
    bool buttonFontKnown_ = false;
    engine::RoutineHandle cleanup_;
};

}  // namespace ui
