/*
 * Labels the button, keeps its inner image in step with the language variable and turns clicks
 * into language changes. Opening the view finds the unset parts, paints the current state and
 * hooks both the variable and the button; closing it undoes both hooks.
 */
#include "services/localization/UI_LanguageButton.h"

namespace services {

VIALMIX_REGISTER_TYPE(UI_LanguageButton);

namespace {
constexpr char kChangeTag = 0;
}  // namespace

std::string UI_LanguageButton::LabelKey(framework::Language language) {
    return kLabelPrefix + LocalizationSystem::LanguageNameKey(language);
}

framework::Listener<> UI_LanguageButton::ChangeListener() {
    return framework::Listener<>::ForTarget(this, &kChangeTag, [this] { OnLangChanged(); });
}

void UI_LanguageButton::Activated() {
    ui::UIBehaviour_Component::Activated();
    if (!languageText && Owner()) languageText = Owner()->GetComponentInChildren<engine::Text>(true);
    if (!button && Owner()) button = Owner()->GetComponent<engine::Button>();
    if (engine::Text* t = languageText.Get(); t && localizationSystem)
        t->text = localizationSystem->Localize(LabelKey(localization), LocalizationSystem::TextCase::AsIs);
    // Paints the state at opening, without waiting for a change of language.
    OnLangChanged();
    if (language) language->Subscribe(ChangeListener());
    if (engine::Button* b = button.Get()) {
        // The click listener holds a handle instead of a bare pointer, so a click after this
        // component is gone does nothing.
        engine::Handle<UI_LanguageButton> self(this);
        b->onClick.AddListener([self] {
            if (UI_LanguageButton* me = self.Get()) me->OnButtonClick();
        });
    }
}

void UI_LanguageButton::Deactivated() {
    ui::UIBehaviour_Component::Deactivated();
    if (language) language->Unsubscribe(ChangeListener());
    // Clears every listener on the button, other code's included; without it each reopening would
    // add another click handler.
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void UI_LanguageButton::OnLangChanged() {
    if (engine::Image* image = inner.Get())
        image->color = language && language->Value() == localization ? selectedColor_inner : deselectedColor_inner;
}

void UI_LanguageButton::OnButtonClick() {
    if (language) language->SetValue(localization);
    if (uiSystem) uiSystem->ClearAllPopups();
}

}  // namespace services
