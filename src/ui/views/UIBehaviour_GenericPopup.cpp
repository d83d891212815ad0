/*
 * Fills a message popup with localized texts and freshly cloned buttons, then has the state system
 * show it. Opening and closing normally arrive as events, listened to only while the view is
 * enabled. Closing leaves the buttons in place and schedules their destruction for later, so the
 * open path has to cancel that routine before it builds new ones. Both paths share the button list
 * and the routine handle.
 */
#include "ui/views/UIBehaviour_GenericPopup.h"

#include "engine/gui/Button.h"
#include "engine/core/Engine.h"
#include "engine/gui/Image.h"
#include "ui/states/UIStatePassivePopup.h"
#include "ui/states/UISystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_GenericPopup);

namespace {
using OpenListener = framework::PopupEvent::ListenerType;

// Built anew for both subscribing and unsubscribing, so the two calls must bind the same object
// and method to refer to one listener.
OpenListener OpenOf(UIBehaviour_GenericPopup* self) {
    return OpenListener::Bind(self, &UIBehaviour_GenericPopup::Open);
}
framework::Listener<> CloseOf(UIBehaviour_GenericPopup* self) {
    return framework::Listener<>::Bind(self, &UIBehaviour_GenericPopup::Close);
}
}  // namespace

void UIBehaviour_GenericPopup::Awake() {
    UIBehaviour::Awake();
    // Taken before an opening replaces the fonts: each lookup must start from the original font,
    // not from a substitute set for an earlier language.
    if (title) defaultFontTitle_ = title->font;
    if (description) defaultFontDescription_ = description->font;
}

void UIBehaviour_GenericPopup::OnEnable() {
    UIBehaviour::OnEnable();
    if (popupEvent) popupEvent->Subscribe(OpenOf(this));
    if (popupCloseEvent) popupCloseEvent->Subscribe(CloseOf(this));
}

void UIBehaviour_GenericPopup::OnDisable() {
    UIBehaviour::OnDisable();
    if (popupEvent) popupEvent->Unsubscribe(OpenOf(this));
    if (popupCloseEvent) popupCloseEvent->Unsubscribe(CloseOf(this));
}

std::string UIBehaviour_GenericPopup::FontFor(const std::string& defaultFont) const {
    std::string substitute = locale ? locale->GetFont(defaultFont) : std::string();
    return substitute.empty() ? defaultFont : substitute;
}

void UIBehaviour_GenericPopup::DestroyButtons() {
    for (auto& b : buttons_)
        if (auto* o = b.Get()) o->Destroy();
    buttons_.clear();
}

void UIBehaviour_GenericPopup::Open(const std::string& titleKey, const std::string& descriptionKey,
                                    const std::vector<GenericPopupButton>& entries) {
    // A close leaves a delayed DestroyButtons pending, which clears whatever the list holds when
    // it runs. Without this stop, reopening within that delay would lose the new buttons.
    engine::RoutineScheduler::Main().Stop(cleanup_);
    DestroyButtons();
    auto localize = [this](const std::string& key, services::LocalizationSystem::TextCase textCase) {
        return locale ? locale->Localize(key, textCase) : key;
    };
    if (title) {
        title->font = FontFor(defaultFontTitle_);
        title->text = localize(titleKey, services::LocalizationSystem::TextCase::AsIs);
    }
    if (description) {
        description->font = FontFor(defaultFontDescription_);
        description->text = localize(descriptionKey, services::LocalizationSystem::TextCase::AsIs);
    }
    for (const GenericPopupButton& entry : entries) {
        if (!buttonTemplate) break;
        engine::SceneObject* clone = engine::Instantiate(buttonTemplate, buttonParent.Get());
        if (!clone) continue;
        clone->SetActive(true);
        if (auto* text = clone->GetComponentInChildren<engine::Text>(true)) {
            // Read from the first clone that has a text, before its font is replaced below, and
            // kept for later openings.
            if (!buttonFontKnown_) {
                defaultFontButton_ = text->font;
                buttonFontKnown_ = true;
            }
            // Capitals also for a key without a text, which shows as itself.
            text->text = services::LocalizationSystem::ApplyCase(
                localize(entry.text, services::LocalizationSystem::TextCase::AsIs),
                services::LocalizationSystem::TextCase::UPPERCASE);
            text->font = FontFor(defaultFontButton_);
        }
        // With None, or a colour missing from the map, the clone keeps the template's sprite.
        if (entry.color != GenericButtonColor::None) {
            auto it = buttonColors.find(entry.color);
            if (auto* image = clone->GetComponentInChildren<engine::Image>(true); image && it != buttonColors.end())
                image->sprite = it->second;
        }
        if (auto* button = clone->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.RemoveAllListeners();
            // Copied because the entry belongs to the caller's list, which may be gone by the time
            // of the tap. An empty action makes a button that does nothing here.
            std::function<void()> action = entry.action;
            button->onClick.AddListener([action] {
                if (action) action();
            });
        }
        buttons_.emplace_back(clone);
    }
    // Comes last, so texts and buttons are ready before the state changes.
    if (system && system->CurrentPopupState() != state) system->ChangeState(state);
}

void UIBehaviour_GenericPopup::Close() {
    if (!system || system->CurrentPopupState() != state) return;
    system->OnBack();
    // Only the first active state decides whether this counts as a passive view. If a passive
    // popup is current after OnBack, the content is deactivated and OnClosed run directly from
    // here.
    bool passiveView = !activeStates.empty() && activeStates.front() &&
                       activeStates.front()->IsA<UIStatePassivePopup>();
    UIStateBase* now = system->CurrentPopupState();
    if (passiveView && now && now->IsA<UIStatePassivePopup>()) {
        DeactivateContent();
        OnClosed();
    }
    // The routine holds a handle, not the bare pointer, as the view may be destroyed before the
    // delay ends.
    engine::Handle<UIBehaviour_GenericPopup> self(this);
    cleanup_ = engine::RoutineScheduler::Main().CallDelayed(time(), [self] {
        if (auto* s = self.Get()) s->DestroyButtons();
    });
}

}  // namespace ui
